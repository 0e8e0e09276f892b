#include "records/recordsfolder.h"

#include "records/recordsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString recordsFolder(const QString& programFolder, const QString& dataFolder)
{
    // QFileInfo asks the system for this user's access, so root, ACLs and read-only mounts
    // count as they do for the write itself.
    const QFileInfo folder(programFolder);
    if (dataFolder.isEmpty() || (folder.isWritable() && folder.isExecutable()))
        return programFolder;
    const QString path = recordsPath(programFolder);
    if (recordsPresent(path) && QFileInfo(path).isWritable())
        return programFolder;
    return dataFolder;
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
