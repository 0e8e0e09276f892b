#pragma once

// The records file as a name in a folder held open. Every access goes through the folder's
// descriptor and that name, never through a path looked up again, and opens nothing but a
// regular file of one link: a link, a pipe, a device or a second name of another file that
// someone else leaves at the name is neither opened nor written, and nothing there can make the
// game wait. A folder that others may write is hostile ground.

#include <QByteArray>
#include <QString>
#include <sys/types.h>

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

class RecordsPlace {
public:
    enum class State {
        Absent,  // nothing there, or a folder of that name
        Present, // a regular file
        Refused, // a link, a pipe, a device: what no records file is
    };
    enum class Access { Read, ReadWrite };
    enum class Created { Yes, Exists, Failed };

    // The records file of `folder`. A link at its name is followed only where the folder is the
    // player's alone (nobody else may write it) and the link is the player's own: only the
    // player can have made it. The file it names is then taken by the same rules in its own
    // folder. Anywhere else a link is refused, and what it names is never touched.
    explicit RecordsPlace(const QString& folder);

    // Looked up anew at each call.
    State state() const;

    // The records file opened without following a link and without waiting; nothing unless it
    // is a regular file with one link.
    Descriptor open(Access access) const;

    // A new records file holding `bytes`, whole or not at all, where there is none. Its mode is
    // the player's umask's; in a folder its group may write, it is the folder's group's to read
    // and write too. Exists: something took the name first, and is left as it is.
    Created create(const QByteArray& bytes) const;

    // Puts a new file holding `bytes` in the place of the open records file `file` in one step,
    // with its owner, group and read and write bits. False, and nothing changed, when the
    // folder takes no new file, when the new file cannot be given them (a player may give a file
    // neither to another player nor to a group the player is not in), when the disk has no room
    // for it, or when it cannot take the old one's place (a folder with the sticky bit).
    bool replace(int file, const QByteArray& bytes) const;

    // The folder that holds the file, open; invalid when it cannot be opened.
    int folder() const { return m_folder.get(); }

private:
    // A new file of a name of its own beside the records file, or invalid.
    Descriptor newFile(QByteArray& name, mode_t mode) const;

    Descriptor m_folder;
    QByteArray m_name;
};
