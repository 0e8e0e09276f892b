#pragma once

// The records file as a name in a folder held open: every system call on the records file, and
// every one in its folder, is made by this module, and nowhere else. Every access goes through
// the folder's descriptor and that name, never through a path looked up again, and opens nothing
// but a regular file: a link, a pipe, a device, a folder or a second name of another file that
// someone else leaves at the name is neither opened nor written, and nothing there can make the
// game wait. A folder that others may write is hostile ground. Outside it, recordsfolder.cpp
// looks through Qt, by path, at what is around the program (whether it is installed, whether
// the player may write its folder) and makes the player's missing data folders (mode 0700): it
// opens, reads and writes no file.

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/types.h>

class Waiter;

// An open file or folder, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : m_fd(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd = -1;
};

// The records file held open, and which file it is.
class OpenRecords {
public:
    explicit operator bool() const { return bool(m_file); }

private:
    friend class RecordsPlace;
    Descriptor m_file;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    bool m_severalNames = false; // a backup's second name: never written in place
};

class RecordsPlace {
public:
    enum class State {
        Absent,  // nothing there
        Present, // a regular file
        Refused, // a link, a pipe, a device, a folder: what no records file is
    };
    enum class Access { Read, ReadWrite };
    enum class Created { Yes, Exists, Failed };
    enum class Written {
        Yes,
        Moved,  // the name holds another file than the one read: nothing written
        Failed, // nothing written
    };

    // The records file of `folder`. A link at its name is followed only where the folder is the
    // player's alone (nobody else may write it) and the link is the player's own: only the
    // player can have made it. The file it names is then taken by the same rules in its own
    // folder. Anywhere else a link is refused, and what it names is never touched.
    explicit RecordsPlace(const QString& folder);

    // Looked up anew at each call.
    State state() const;

    // The records file opened without following a link and without waiting; nothing unless it
    // is a regular file with one name, or with more in a folder of the player's alone (a
    // backup's), which only a new file takes the place of.
    OpenRecords open(Access access) const;

    // The bytes of the open records file, from its first byte to its end; nothing when a read
    // fails or the file is longer than MaxRecordsFileBytes.
    std::optional<QByteArray> read(const OpenRecords& file) const;

    // A new records file holding `bytes`, whole or not at all, where there is none. Its mode is
    // the player's umask's; in a folder its group may write, it is the folder's group's to read
    // and write too. Exists: something took the name first, and is left as it is.
    Created create(const QByteArray& bytes) const;

    // Puts a new file holding `bytes` in the place of the open records file in one step, with
    // its owner, group and read and write bits. Failed, and nothing changed, when the folder
    // takes no new file, when the new file cannot be given them (a player may give a file
    // neither to another player nor to a group the player is not in), when the disk has no room
    // for it, or when it cannot take the old one's place (a folder with the sticky bit).
    Written replace(const OpenRecords& file, const QByteArray& bytes) const;

    // Writes `bytes`, which begin with the bytes of the open records file, over them. Those
    // already there are written unchanged, so an interruption leaves at most an unfinished last
    // line, which no reader takes for a line; a write that fails takes the file back to its old
    // length. Never through a second name.
    Written writeOver(const OpenRecords& file, const QByteArray& bytes) const;

    // The folder's lock, held for the last read and the write of a record so that two games
    // that end at once keep each other's records. It is a lock on the open folder itself, not a
    // file of its own: nobody can plant anything in its place, a replaced records file does not
    // take it along, and it goes with the game that held it, however that game ends.
    class Lock {
    public:
        enum class Way {
            Held,   // taken, at once or when the game holding it let it go
            NoLock, // none can be had here: a folder that cannot be opened, a network folder
            Busy,   // someone held it through the whole wait
        };
        Lock(Lock&& other) noexcept : m_folder(other.m_folder), m_way(other.m_way)
        {
            other.m_way = Way::NoLock;
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        Lock& operator=(Lock&&) = delete;
        ~Lock();
        Way way() const { return m_way; }

    private:
        friend class RecordsPlace;
        Lock(int folder, Way way) : m_folder(folder), m_way(way) {}
        int m_folder;
        Way m_way;
    };

    // Takes the lock, or finds out why it cannot. A game holds it for a few milliseconds; one
    // that is writing (on a busy disk, for seconds) is waited for a few seconds through
    // `waiter`.
    Lock lock(Waiter& waiter) const;

private:
    // Still the file at the name.
    bool holds(const OpenRecords& file) const;

    Descriptor m_folder;
    QByteArray m_name;
};
