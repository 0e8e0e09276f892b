#include "newfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder shared by a group (a family's games folder, root:games 2775): the first records file
// made there, 0644 under the usual umask, would shut the group's other players out, and every
// game of theirs would end with the message. Only the folder's own group is given the file.
void shareWithTheFoldersGroup(int handle, const QString& folder)
{
    struct stat dir {};
    struct stat file {};
    if (stat(QFile::encodeName(folder).constData(), &dir) != 0 || (dir.st_mode & S_IWGRP) == 0 ||
        fstat(handle, &file) != 0)
        return;
    // Without the set-group-id bit on the folder the file has the player's own group; a member
    // of the folder's group may give it that one, anyone else keeps the file to themselves.
    if (file.st_gid != dir.st_gid && fchown(handle, static_cast<uid_t>(-1), dir.st_gid) != 0)
        return;
    fchmod(handle, (file.st_mode & 07777) | S_IRGRP | S_IWGRP);
}

} // namespace

bool writeAll(QSaveFile& file, const QByteArray& bytes)
{
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return true;
}

bool createRecordsFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    shareWithTheFoldersGroup(file.handle(), QFileInfo(path).absolutePath());
    return writeAll(file, bytes) && file.commit();
}
