#include "records/recordslock.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <csignal>

namespace {

// A game holds the lock for one read and one write, a few milliseconds. A lock older than this
// was left by a game that died or hangs; Qt takes it over at once when its process is gone or
// when it is old, wherever this player may remove it.
constexpr int StaleLockMs = 3000;
// How long a game waits for another game that is writing.
constexpr int HolderWaitMs = 1000;

// The lock's game is known to be gone (its process number is free).
bool holderIsGone(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0)
        return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return false;
    return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// A lock that no game is writing under any more. Its process number alone cannot tell: after
// the game died it may belong to any live process, so a lock older than any write is stale too.
bool isStale(const QLockFile& lock)
{
    if (holderIsGone(lock))
        return true;
    const QDateTime made = QFileInfo(lock.fileName()).lastModified();
    return made.isValid() && qAbs(made.msecsTo(QDateTime::currentDateTimeUtc())) > StaleLockMs;
}

} // namespace

RecordsLock::RecordsLock(const QString& recordsPath) : m_lock(recordsPath + QStringLiteral(".lock"))
{
    m_lock.setStaleLockTime(StaleLockMs);
    if (m_lock.tryLock(0)) {
        m_way = Way::Held;
        return;
    }
    if (m_lock.error() != QLockFile::LockFailedError) {
        m_way = Way::NoLock;
        return;
    }
    // Still there after Qt's attempt to take over a stale lock: this player may not remove it
    // (another player's, in a folder with the sticky bit or in a file only its owner may open).
    // Waiting would gain nothing, at every record, until its owner plays again.
    if (isStale(m_lock)) {
        m_way = Way::PastStale;
        return;
    }
    if (m_lock.tryLock(HolderWaitMs))
        m_way = Way::Held;
    else
        m_way = m_lock.error() == QLockFile::LockFailedError ? Way::PastHolder : Way::NoLock;
}
