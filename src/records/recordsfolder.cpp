#include "records/recordsfolder.h"

#include "platform/appid.h"
#include "records/recordsfile.h"
#include "recordsplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <pwd.h>
#include <unistd.h>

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
    if (RecordsPlace(programFolder).open(RecordsPlace::Access::ReadWrite))
        return programFolder;
    return dataFolder;
}

QString playerDataFolder(const QString& xdgDataHome, const QString& home)
{
    const QString base = QDir::isAbsolutePath(xdgDataHome)
                             ? xdgDataHome
                             : QDir(home).filePath(QStringLiteral(".local/share"));
    if (!QDir::isAbsolutePath(base)) // no home: beside the program, never a relative folder
        return {};
    return QDir::cleanPath(QDir(base).filePath(QStringLiteral("zembrit")));
}

QString playerHome(const QString& homeVariable)
{
    if (QDir::isAbsolutePath(homeVariable))
        return homeVariable;
    const passwd* account = getpwuid(getuid());
    const QString home = account ? QFile::decodeName(account->pw_dir) : QString();
    return QDir::isAbsolutePath(home) ? home : QString();
}

bool carryRecordsOver(const QString& programFolder, const QString& folder)
{
    if (RecordsPlace(folder).state() != RecordsPlace::State::Absent)
        return false;
    const RecordsPlace beside(programFolder);
    const OpenRecords source = beside.open(RecordsPlace::Access::Read);
    const std::optional<QByteArray> bytes = source ? beside.read(source) : std::nullopt;
    if (!bytes || !makeRecordsFolder(folder))
        return false;
    // Byte for byte, scrambled as it is. Two games started at once make it once: the copy never
    // takes the place of anything, another game's copy or first record included.
    return RecordsPlace(folder).create(*bytes) == RecordsPlace::Created::Yes;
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
