#pragma once

#include <QLockFile>
#include <QString>

// The lock beside the records file ("zembrit.rec.lock"), held for the last read and the write of
// one record, so that two games that end at once keep each other's records. A game holds it for
// a few milliseconds, and the window does not answer while a game waits for it: the wait is
// short, and a lock that cannot be had is written past rather than lose the record.
class RecordsLock {
public:
    enum class Way {
        Held,       // taken, at once or when the game holding it let it go
        NoLock,     // none can be made here: a folder that takes no new file, a full disk
        PastStale,  // an old lock that this player may not remove: written past at once
        PastHolder, // a game held it through the short wait: written past
    };

    // Takes the lock of the records file at `recordsPath`, or finds out why it cannot.
    explicit RecordsLock(const QString& recordsPath);
    Way way() const { return m_way; }

private:
    QLockFile m_lock;
    Way m_way = Way::NoLock;
};
