#include "platform/qt/pluginfolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

constexpr char PluginPathVariable[] = "QT_PLUGIN_PATH";

// The folder of the running program, every link resolved, as Qt finds it.
QString programFolder()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return program.isEmpty() ? QString() : QFileInfo(program).canonicalPath();
}

} // namespace

void keepPluginsOutOfTheProgramsFolder()
{
    const QString folder = programFolder();
    // The construction of the application adds the program's folder to the plugin folders,
    // and keeps out of them only those that were among them before it and that
    // setLibraryPaths() left out. So the folder is made one of them for a moment, through the
    // variable Qt reads them from, and left out. The player's own folders in the variable come
    // back at the construction, when Qt reads it again.
    std::optional<QByteArray> players;
    if (qEnvironmentVariableIsSet(PluginPathVariable))
        players = qgetenv(PluginPathVariable);
    qputenv(PluginPathVariable, QFile::encodeName(folder));
    QStringList folders = QCoreApplication::libraryPaths();
    if (players)
        qputenv(PluginPathVariable, *players);
    else
        qunsetenv(PluginPathVariable);
    if (!folder.isEmpty())
        folders.removeAll(folder);
    QCoreApplication::setLibraryPaths(folders);
}
