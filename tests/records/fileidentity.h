#pragma once

// Who a file belongs to and how new files are made, for the tests that run the game as players.

#include <QFile>
#include <QString>
#include <sys/stat.h>
#include <unistd.h>

// Owner, group and permission bits, as one comparable text: "1:60 664".
inline QString identity(const QString& path)
{
    struct stat info{};
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("<none>");
    return QStringLiteral("%1:%2 %3")
        .arg(info.st_uid)
        .arg(info.st_gid)
        .arg(info.st_mode & 07777, 0, 8);
}

inline bool setIdentity(const QString& path, uid_t uid, gid_t gid, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return chown(name.constData(), uid, gid) == 0 && chmod(name.constData(), mode) == 0;
}

// The umask of the test and of the processes it starts, while in scope.
class Umask {
public:
    explicit Umask(mode_t mask) : m_old(umask(mask)) {}
    ~Umask() { umask(m_old); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_old;
};
