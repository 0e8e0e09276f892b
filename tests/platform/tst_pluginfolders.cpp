// What Qt takes from the folder that holds the program: nothing. A copy of this test program is
// run in a folder of its own, where others have put a qt.conf, a pipe or a plugin folder, and
// says which plugin folders and paths its Qt was given.

#include "platform/qt/pluginfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The paths that Qt's own qtpaths names, as QT_INSTALL_<name>.
struct NamedPath {
    QLibraryInfo::LibraryPath path;
    const char* name;
};
constexpr NamedPath QtPaths[] = {
    {QLibraryInfo::PrefixPath, "PREFIX"},
    {QLibraryInfo::DocumentationPath, "DOCS"},
    {QLibraryInfo::HeadersPath, "HEADERS"},
    {QLibraryInfo::LibrariesPath, "LIBS"},
    {QLibraryInfo::LibraryExecutablesPath, "LIBEXECS"},
    {QLibraryInfo::BinariesPath, "BINS"},
    {QLibraryInfo::PluginsPath, "PLUGINS"},
    {QLibraryInfo::QmlImportsPath, "QML"},
    {QLibraryInfo::ArchDataPath, "ARCHDATA"},
    {QLibraryInfo::DataPath, "DATA"},
    {QLibraryInfo::TranslationsPath, "TRANSLATIONS"},
    {QLibraryInfo::ExamplesPath, "EXAMPLES"},
    {QLibraryInfo::TestsPath, "TESTS"},
};

constexpr char PrintOption[] = "--print-folders";

// The copy's answer: what it was given, as the game is at its start.
int printFolders(int argc, char* argv[])
{
    keepPluginsOutOfTheProgramsFolder();
    QCoreApplication app(argc, argv);
    for (const QString& folder : QCoreApplication::libraryPaths())
        std::printf("plugins: %s\n", qPrintable(folder));
    for (const NamedPath& path : QtPaths)
        std::printf("%s: %s\n", path.name, qPrintable(QLibraryInfo::path(path.path)));
    return 0;
}

// What another user may put beside the program.
enum class Plant { Nothing, QtConf, FifoQtConf, FifoQt6Conf, ZerosQtConf, PluginFolders };

} // namespace

class TestPluginFolders : public QObject {
    Q_OBJECT
private slots:
    void qtTakesNothingFromTheProgramsFolder_data();
    void qtTakesNothingFromTheProgramsFolder();
};

void TestPluginFolders::qtTakesNothingFromTheProgramsFolder_data()
{
    QTest::addColumn<int>("plant");
    // The player's own plugin folders: none, one of the player's, the program's own folder.
    QTest::addColumn<QString>("playersFolders");
    QTest::newRow("nothing beside the program") << int(Plant::Nothing) << "";
    QTest::newRow("a qt.conf naming other folders") << int(Plant::QtConf) << "";
    QTest::newRow("a pipe at qt.conf") << int(Plant::FifoQtConf) << "";
    QTest::newRow("a pipe at qt6.conf") << int(Plant::FifoQt6Conf) << "";
    QTest::newRow("a link to /dev/zero at qt.conf") << int(Plant::ZerosQtConf) << "";
    QTest::newRow("plugin folders") << int(Plant::PluginFolders) << "";
    QTest::newRow("the player's QT_PLUGIN_PATH is kept") << int(Plant::PluginFolders) << "player";
    QTest::newRow("but never as the program's folder") << int(Plant::PluginFolders) << "program";
}

void TestPluginFolders::qtTakesNothingFromTheProgramsFolder()
{
    QFETCH(int, plant);
    QFETCH(QString, playersFolders);
    QTemporaryDir folder;
    QTemporaryDir players;
    QVERIFY(folder.isValid() && players.isValid());
    const QString program = folder.filePath(QStringLiteral("game"));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    const auto planted = [&](const char* name) {
        return QFile::encodeName(folder.filePath(QString::fromLatin1(name)));
    };
    switch (Plant(plant)) {
    case Plant::Nothing:
        break;
    case Plant::QtConf: {
        QFile conf(folder.filePath(QStringLiteral("qt.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        QVERIFY(conf.write("[Paths]\nPrefix=/planted\nPlugins=/planted/plugins\n") > 0);
        break;
    }
    case Plant::FifoQtConf:
        QVERIFY(mkfifo(planted("qt.conf").constData(), 0666) == 0);
        break;
    case Plant::FifoQt6Conf:
        QVERIFY(mkfifo(planted("qt6.conf").constData(), 0666) == 0);
        break;
    case Plant::ZerosQtConf:
        QVERIFY(symlink("/dev/zero", planted("qt.conf").constData()) == 0);
        break;
    case Plant::PluginFolders:
        for (const char* kind : {"platforms", "platformthemes", "imageformats", "styles"})
            QVERIFY(QDir(folder.path()).mkdir(QString::fromLatin1(kind)));
        break;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_PLUGIN_PATH"));
    if (playersFolders == u"player")
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), players.path());
    else if (playersFolders == u"program")
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), folder.path());
    QProcess copy;
    copy.setProcessEnvironment(environment);
    copy.start(program, {QString::fromLatin1(PrintOption)});
    // A copy that reads a pipe waits for good; a minute is a hang.
    if (!copy.waitForFinished(60000)) {
        copy.kill();
        copy.waitForFinished();
        QFAIL("the program's start hung");
    }
    QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy.exitCode(), 0);

    QStringList plugins;
    QHash<QString, QString> paths;
    for (const QString& line : QString::fromLocal8Bit(copy.readAllStandardOutput()).split(u'\n')) {
        const qsizetype colon = line.indexOf(u": ");
        if (colon < 0)
            continue;
        if (line.startsWith(u"plugins: "))
            plugins << line.mid(colon + 2);
        else
            paths.insert(line.left(colon), line.mid(colon + 2));
    }

    // Qt's own paths, as its own tool gives them.
    for (const NamedPath& path : QtPaths) {
        QProcess qtpaths;
        qtpaths.start(QStringLiteral(QTPATHS),
                      {"--query", QStringLiteral("QT_INSTALL_") + QString::fromLatin1(path.name)});
        QVERIFY(qtpaths.waitForFinished(60000));
        const QString own = QString::fromLocal8Bit(qtpaths.readAllStandardOutput()).trimmed();
        QVERIFY2(!own.isEmpty(), path.name);
        QCOMPARE(paths.value(QString::fromLatin1(path.name)), own);
    }
    QStringList expected{QDir(paths.value(QStringLiteral("PLUGINS"))).canonicalPath()};
    if (playersFolders == u"player")
        expected.prepend(QDir(players.path()).canonicalPath());
    QCOMPARE(plugins, expected);
}

int main(int argc, char* argv[])
{
    if (argc == 2 && qstrcmp(argv[1], PrintOption) == 0)
        return printFolders(argc, argv);
    QCoreApplication app(argc, argv);
    TestPluginFolders test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pluginfolders.moc"
