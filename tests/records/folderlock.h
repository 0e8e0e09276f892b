#pragma once

// The records lock of a folder taken as another game takes it: a lock on the open folder.

#include <QFile>
#include <QString>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

class FolderLock {
public:
    // Tries once; held() tells whether it was had.
    explicit FolderLock(const QString& folder)
        : m_fd(open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        m_held = m_fd >= 0 && flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~FolderLock() { unlock(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return m_held; }
    void unlock()
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
        m_held = false;
    }

private:
    int m_fd;
    bool m_held;
};

// No game holds the lock of `folder` now.
inline bool folderLockIsFree(const QString& folder)
{
    return FolderLock(folder).held();
}
