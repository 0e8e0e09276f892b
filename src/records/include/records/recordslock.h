#pragma once

// The lock of a records folder, held for the last read and the write of one record, so that two
// games that end at once keep each other's records. It is a lock on the open folder itself, not
// a file of its own: nobody can plant anything in its place, a replaced records file does not
// take it along, and it goes with the game that held it, however that game ends. A game holds it
// for a few milliseconds, and the window does not answer while a game waits for it: the wait is
// short, and a lock that cannot be had is written past rather than lose the record.
class RecordsLock {
public:
    enum class Way {
        Held,       // taken, at once or when the game holding it let it go
        NoLock,     // none can be had here: a folder that cannot be opened, a network folder
        PastHolder, // a game held it through the short wait: written past
    };

    // Takes the lock of the open folder `folder`, or finds out why it cannot.
    explicit RecordsLock(int folder);
    ~RecordsLock();
    RecordsLock(const RecordsLock&) = delete;
    RecordsLock& operator=(const RecordsLock&) = delete;

    Way way() const { return m_way; }

private:
    int m_folder;
    Way m_way = Way::NoLock;
};
