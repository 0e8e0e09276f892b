#include "recordsplace.h"

#include "platform/waiter.h"
#include "records/recordsfile.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A chain of links is followed this far at most, as the system follows its own.
constexpr int MaxLinks = 8;

// How long a game waits for another one that holds the lock, and how often it looks. A game
// holds it for milliseconds, one on a busy disk for a second or two.
constexpr int HolderWaitMs = 5000;
constexpr int LookEveryMs = 50;

bool playersAlone(int folder)
{
    struct stat info{};
    return fstat(folder, &info) == 0 && info.st_uid == geteuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The target of the player's own link at `name` in `folder`, when the player alone may write
// the folder; empty otherwise.
QByteArray playersLink(int folder, const QByteArray& name)
{
    struct stat link{};
    if (fstatat(folder, name.constData(), &link, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISLNK(link.st_mode) || link.st_uid != geteuid() || !playersAlone(folder))
        return {};
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = readlinkat(folder, name.constData(), target.data(), target.size());
    if (length <= 0 || length >= target.size())
        return {};
    target.truncate(length);
    return target;
}

// Writes the bytes from the file's first byte on; how many were written.
qsizetype writeFromTheStart(int file, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = pwrite(file, bytes.constData() + done,
                                       static_cast<std::size_t>(bytes.size() - done), done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        done += written;
    }
    return done;
}

// A folder shared by a group (a family's games folder, root:games 2775): the first records file
// made there, 0644 under the usual umask, would shut the group's other players out, and every
// game of theirs would end with the message. Only the folder's own group is given the file.
void shareWithTheFoldersGroup(int file, int folder)
{
    struct stat dir{};
    struct stat info{};
    if (fstat(folder, &dir) != 0 || (dir.st_mode & S_IWGRP) == 0 || fstat(file, &info) != 0)
        return;
    // Without the set-group-id bit on the folder the file has the player's own group; a member
    // of the folder's group may give it that one, anyone else keeps the file to themselves.
    if (info.st_gid != dir.st_gid && fchown(file, static_cast<uid_t>(-1), dir.st_gid) != 0)
        return;
    fchmod(file, (info.st_mode & 0666) | S_IRGRP | S_IWGRP);
}

// A new file in the records' folder. It has no name until it is whole (O_TMPFILE), so that a
// game killed meanwhile leaves nothing behind; where the file system cannot make a file without
// a name, it has a fresh name of its own beside the records file from the start.
class NewFile {
public:
    enum class Kind { Nameless, Named };

    NewFile(int folder, const QByteArray& recordsName, mode_t mode, Kind kind)
        : m_folder(folder), m_recordsName(recordsName)
    {
        if (kind == Kind::Nameless)
            m_file = Descriptor(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        else
            makeNamed(mode);
    }
    ~NewFile()
    {
        if (!m_name.isEmpty())
            unlinkat(m_folder, m_name.constData(), 0);
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    explicit operator bool() const { return bool(m_file); }
    int get() const { return m_file.get(); }

    // All of `bytes`, on the disk.
    bool write(const QByteArray& bytes) const
    {
        return writeFromTheStart(m_file.get(), bytes) == bytes.size() && fsync(m_file.get()) == 0;
    }

    // Gives the whole file the name `name`, where nothing has it: 0, or why not (EEXIST:
    // something has the name).
    int link(const QByteArray& name)
    {
        if (!m_name.isEmpty()) {
            if (linkat(m_folder, m_name.constData(), m_folder, name.constData(), 0) == 0)
                return 0;
            return errno;
        }
        // Through the process's own view of its open files; without it (no /proc), by the
        // descriptor itself, which the system allows to some users only.
        char path[64];
        std::snprintf(path, sizeof path, "/proc/self/fd/%d", m_file.get());
        if (linkat(AT_FDCWD, path, m_folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno == EEXIST)
            return EEXIST;
        if (linkat(m_file.get(), "", m_folder, name.constData(), AT_EMPTY_PATH) == 0)
            return 0;
        return errno;
    }

    // A fresh name of its own beside the records file, which it keeps until it goes or is moved
    // into the records' place; false when none can be given.
    bool name()
    {
        if (!m_name.isEmpty())
            return true;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = freshName();
            const int error = link(name);
            if (error == 0) {
                m_name = name;
                return true;
            }
            if (error != EEXIST)
                return false;
        }
        return false;
    }

    // Moves the file, named, into the place of the records file.
    bool moveTo(const QByteArray& name)
    {
        if (renameat(m_folder, m_name.constData(), m_folder, name.constData()) != 0)
            return false;
        m_name.clear();
        return true;
    }

    // Moves the file, named, to `name` where nothing has that name: 0, or why not.
    int moveToFree(const QByteArray& name)
    {
        if (renameat2(m_folder, m_name.constData(), m_folder, name.constData(), RENAME_NOREPLACE) ==
            0) {
            m_name.clear();
            return 0;
        }
        const int error = errno;
        // A file system without it, as NFS: a second name, and the first one goes with this.
        return error == EINVAL || error == ENOSYS ? link(name) : error;
    }

private:
    QByteArray freshName() const
    {
        static constexpr char Letters[] =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        QByteArray name = m_recordsName + '.';
        for (int i = 0; i < 6; ++i)
            name += Letters[QRandomGenerator::system()->bounded(int(sizeof Letters) - 1)];
        return name;
    }

    void makeNamed(mode_t mode)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = freshName();
            m_file = Descriptor(
                openat(m_folder, name.constData(),
                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode));
            if (m_file) {
                m_name = name;
                return;
            }
            if (errno != EEXIST)
                return;
        }
    }

    int m_folder;
    QByteArray m_recordsName;
    Descriptor m_file;
    QByteArray m_name; // empty while it has none of its own
};

constexpr NewFile::Kind NewFileKinds[] = {NewFile::Kind::Nameless, NewFile::Kind::Named};

// Shows the player that the game waits, from the first pause to the end of the wait.
class BusyWhileWaiting {
public:
    explicit BusyWhileWaiting(Waiter& waiter) : m_waiter(waiter) {}
    ~BusyWhileWaiting()
    {
        if (m_shown)
            m_waiter.end();
    }
    BusyWhileWaiting(const BusyWhileWaiting&) = delete;
    BusyWhileWaiting& operator=(const BusyWhileWaiting&) = delete;
    void pause(int milliseconds)
    {
        if (!m_shown)
            m_waiter.begin();
        m_shown = true;
        m_waiter.pause(milliseconds);
    }

private:
    Waiter& m_waiter;
    bool m_shown = false;
};

} // namespace

Descriptor::~Descriptor()
{
    if (m_fd >= 0)
        close(m_fd);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = other.release();
    }
    return *this;
}

RecordsPlace::RecordsPlace(const QString& folder)
    : m_folder(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      m_name(RecordsFileName)
{
    for (int links = 0; m_folder && links < MaxLinks; ++links) {
        const QByteArray target = playersLink(m_folder.get(), m_name);
        if (target.isEmpty())
            return;
        const qsizetype slash = target.lastIndexOf('/');
        const QByteArray name = target.mid(slash + 1);
        if (name.isEmpty() || name == "." || name == "..")
            return;
        const QByteArray where = slash < 0    ? QByteArrayLiteral(".")
                                 : slash == 0 ? QByteArrayLiteral("/")
                                              : target.left(slash);
        // A relative target is read from the link's folder, as the system reads it.
        Descriptor next(
            openat(m_folder.get(), where.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!next)
            return;
        m_folder = std::move(next);
        m_name = name;
    }
}

RecordsPlace::State RecordsPlace::state() const
{
    struct stat info{};
    if (!m_folder || fstatat(m_folder.get(), m_name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return State::Absent;
    return S_ISREG(info.st_mode) ? State::Present : State::Refused;
}

OpenRecords RecordsPlace::open(Access access) const
{
    OpenRecords file;
    if (!m_folder)
        return file;
    const int mode = access == Access::ReadWrite ? O_RDWR : O_RDONLY;
    // Without O_NONBLOCK, opening a pipe would wait for a writer that never comes.
    file.m_file = Descriptor(openat(m_folder.get(), m_name.constData(),
                                    mode | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info{};
    if (!file || fstat(file.m_file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    // A second name where others may write may be theirs, of any file of the player's; in a
    // folder of the player's alone only the player can have made it.
    file.m_severalNames = info.st_nlink != 1;
    if (file.m_severalNames && !playersAlone(m_folder.get()))
        return {};
    fcntl(file.m_file.get(), F_SETFL, fcntl(file.m_file.get(), F_GETFL) & ~O_NONBLOCK);
    file.m_device = info.st_dev;
    file.m_inode = info.st_ino;
    return file;
}

std::optional<QByteArray> RecordsPlace::read(const OpenRecords& file) const
{
    const int descriptor = file.m_file.get();
    // Read in steps rather than by the size the file claims, up to one byte past the limit.
    constexpr qsizetype Step = 64 * 1024;
    QByteArray bytes;
    for (;;) {
        const qsizetype start = bytes.size();
        const qsizetype wanted = std::min(Step, MaxRecordsFileBytes + 1 - start);
        bytes.resize(start + wanted);
        const ssize_t got =
            pread(descriptor, bytes.data() + start, static_cast<std::size_t>(wanted), start);
        if (got < 0 && errno == EINTR) {
            bytes.resize(start);
            continue;
        }
        if (got < 0)
            return std::nullopt;
        bytes.resize(start + got);
        if (got == 0)
            break;
        if (bytes.size() > MaxRecordsFileBytes)
            return std::nullopt;
    }
    return bytes;
}

bool RecordsPlace::holds(const OpenRecords& file) const
{
    struct stat now{};
    return fstatat(m_folder.get(), m_name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
           now.st_dev == file.m_device && now.st_ino == file.m_inode;
}

RecordsPlace::Created RecordsPlace::create(const QByteArray& bytes) const
{
    if (!m_folder)
        return Created::Failed;
    for (const NewFile::Kind kind : NewFileKinds) {
        NewFile file(m_folder.get(), m_name, 0666, kind);
        if (!file)
            continue;
        shareWithTheFoldersGroup(file.get(), m_folder.get());
        if (!file.write(bytes))
            return Created::Failed;
        // Never in the place of anything: what took the name meanwhile stays.
        const int error =
            kind == NewFile::Kind::Nameless ? file.link(m_name) : file.moveToFree(m_name);
        if (error == 0)
            return Created::Yes;
        if (error == EEXIST)
            return Created::Exists;
    }
    return Created::Failed;
}

RecordsPlace::Written RecordsPlace::replace(const OpenRecords& file, const QByteArray& bytes) const
{
    struct stat old{};
    if (!m_folder || fstat(file.m_file.get(), &old) != 0)
        return Written::Failed;
    for (const NewFile::Kind kind : NewFileKinds) {
        NewFile replacement(m_folder.get(), m_name, 0600, kind);
        if (!replacement)
            continue;
        if (fchown(replacement.get(), old.st_uid, old.st_gid) != 0 ||
            fchmod(replacement.get(), old.st_mode & 0666) != 0 || !replacement.write(bytes))
            return Written::Failed;
        // Named only now that it is whole, for the moment before it takes the records' place.
        if (!replacement.name())
            continue;
        // Still the file that was read: whatever else came to the name is not swept away.
        if (!holds(file))
            return Written::Moved;
        return replacement.moveTo(m_name) ? Written::Yes : Written::Failed;
    }
    return Written::Failed;
}

RecordsPlace::Written RecordsPlace::writeOver(const OpenRecords& file,
                                              const QByteArray& bytes) const
{
    if (file.m_severalNames)
        return Written::Failed;
    if (!holds(file))
        return Written::Moved;
    struct stat old{};
    const int descriptor = file.m_file.get();
    if (fstat(descriptor, &old) != 0)
        return Written::Failed;
    const qsizetype done = writeFromTheStart(descriptor, bytes);
    // Stored only once on the disk, as the new file is before it takes the name.
    if (done == bytes.size() && ftruncate(descriptor, bytes.size()) == 0 && fsync(descriptor) == 0)
        return Written::Yes;
    if (done > old.st_size && ftruncate(descriptor, old.st_size) != 0) {
        // The old length could not be had back: what was written of the new line stays after
        // the last line feed, where no reader takes it for a line and the next record writes
        // over it. The stored lines are whole either way.
    }
    return Written::Failed;
}

RecordsPlace::Lock RecordsPlace::lock(Waiter& waiter) const
{
    if (!m_folder)
        return Lock(-1, Lock::Way::NoLock);
    const int folder = m_folder.get();
    BusyWhileWaiting busy(waiter);
    for (int waited = 0;;) {
        if (flock(folder, LOCK_EX | LOCK_NB) == 0)
            return Lock(folder, Lock::Way::Held);
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return Lock(folder, Lock::Way::NoLock);
        if (waited >= HolderWaitMs)
            return Lock(folder, Lock::Way::Busy);
        busy.pause(LookEveryMs);
        waited += LookEveryMs;
    }
}

RecordsPlace::Lock::~Lock()
{
    if (m_way == Way::Held)
        flock(m_folder, LOCK_UN);
}
