#include "records/recordsfolder.h"

#include "newfile.h"
#include "platform/appid.h"
#include "records/recordsfile.h"
#include "records/recordslock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// The same binary is installed and built by the portable script, so the layout around it tells
// them apart: an installation puts the desktop entry, named by the application id, under
// share/ beside the program's folder (/usr/games and /usr/share); a build folder has none.
bool isInstalled(const QString& programFolder)
{
    return QFileInfo::exists(QDir(programFolder)
                                 .filePath(QStringLiteral("../share/applications/%1.desktop")
                                               .arg(QLatin1String(applicationId))));
}

} // namespace

QString recordsFolder(const QString& programFolder, const QString& dataFolder)
{
    if (dataFolder.isEmpty())
        return programFolder;
    // Not even root's records go beside the installed program, where no package owns them.
    if (isInstalled(programFolder))
        return dataFolder;
    // QFileInfo asks the system for this user's access, so root, ACLs and read-only mounts
    // count as they do for the write itself.
    const QFileInfo folder(programFolder);
    if (folder.isWritable() && folder.isExecutable())
        return programFolder;
    const QString path = recordsPath(programFolder);
    if (recordsPresent(path) && QFileInfo(path).isWritable())
        return programFolder;
    return dataFolder;
}

QString playerDataFolder(const QString& xdgDataHome, const QString& home)
{
    const QString base = QDir::isAbsolutePath(xdgDataHome)
                             ? xdgDataHome
                             : QDir(home).filePath(QStringLiteral(".local/share"));
    return QDir::cleanPath(QDir(base).filePath(QStringLiteral("zembrit")));
}

bool carryRecordsOver(const QString& programFolder, const QString& folder)
{
    const QString from = recordsPath(programFolder);
    const QString to = recordsPath(folder);
    if (!recordsPresent(from) || QFileInfo::exists(to))
        return false;
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError || !makeRecordsFolder(folder))
        return false;
    // Byte for byte, scrambled as it is. Two games started at once make it once.
    const RecordsLock lock(to);
    return !QFileInfo::exists(to) && createRecordsFile(to, bytes);
}

bool makeRecordsFolder(const QString& folder)
{
    // Missing folders are made with mode 0700, as the XDG base directory rules ask of a
    // program that writes below a data folder that is not there yet.
    QStringList missing;
    for (QString path = QDir::cleanPath(QDir(folder).absolutePath()); !QFileInfo::exists(path);
         path = QFileInfo(path).path()) {
        missing.prepend(path);
        if (QDir(path).isRoot())
            break;
    }
    constexpr auto Private = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ExeOwner | QFileDevice::ReadUser |
                             QFileDevice::WriteUser | QFileDevice::ExeUser;
    for (const QString& path : missing)
        if (!QDir().mkdir(path, Private) && !QFileInfo(path).isDir())
            return false;
    return QFileInfo(folder).isDir();
}
