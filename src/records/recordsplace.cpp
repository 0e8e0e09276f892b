#include "recordsplace.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray RecordsName = QByteArrayLiteral("zembrit.rec");

// A chain of links is followed this far at most, as the system follows its own.
constexpr int MaxLinks = 8;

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

bool writeAll(int file, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            write(file, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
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
      m_name(RecordsName)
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
    if (S_ISREG(info.st_mode))
        return State::Present;
    return S_ISDIR(info.st_mode) ? State::Absent : State::Refused;
}

Descriptor RecordsPlace::open(Access access) const
{
    if (!m_folder)
        return {};
    const int mode = access == Access::ReadWrite ? O_RDWR : O_RDONLY;
    // Without O_NONBLOCK, opening a pipe would wait for a writer that never comes.
    Descriptor file(openat(m_folder.get(), m_name.constData(),
                           mode | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info{};
    if (!file || fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1)
        return {};
    fcntl(file.get(), F_SETFL, fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    return file;
}

Descriptor RecordsPlace::newFile(QByteArray& name, mode_t mode) const
{
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = m_name + '.';
        for (int i = 0; i < 6; ++i)
            name += Letters[QRandomGenerator::system()->bounded(int(sizeof Letters) - 1)];
        Descriptor file(openat(m_folder.get(), name.constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                               mode));
        if (file || errno != EEXIST)
            return file;
    }
    return {};
}

RecordsPlace::Created RecordsPlace::create(const QByteArray& bytes) const
{
    if (!m_folder)
        return Created::Failed;
    QByteArray name;
    const Descriptor file = newFile(name, 0666);
    if (!file)
        return Created::Failed;
    shareWithTheFoldersGroup(file.get(), m_folder.get());
    const int folder = m_folder.get();
    Created created = Created::Failed;
    if (writeAll(file.get(), bytes) && fsync(file.get()) == 0) {
        // Never in the place of anything: what took the name meanwhile stays.
        if (renameat2(folder, name.constData(), folder, m_name.constData(), RENAME_NOREPLACE) == 0)
            return Created::Yes;
        if (errno == EEXIST) {
            created = Created::Exists;
        } else if (errno == EINVAL || errno == ENOSYS) { // a file system without it, as NFS
            if (linkat(folder, name.constData(), folder, m_name.constData(), 0) == 0)
                created = Created::Yes;
            else if (errno == EEXIST)
                created = Created::Exists;
        }
    }
    unlinkat(folder, name.constData(), 0);
    return created;
}

bool RecordsPlace::replace(int file, const QByteArray& bytes) const
{
    struct stat old{};
    if (!m_folder || fstat(file, &old) != 0)
        return false;
    QByteArray name;
    const Descriptor replacement = newFile(name, 0600);
    if (!replacement)
        return false;
    const int folder = m_folder.get();
    struct stat now{};
    const bool replaced =
        fchown(replacement.get(), old.st_uid, old.st_gid) == 0 &&
        fchmod(replacement.get(), old.st_mode & 0666) == 0 && writeAll(replacement.get(), bytes) &&
        fsync(replacement.get()) == 0 &&
        // Still the file that was read: whatever else came to the name is not swept away.
        fstatat(folder, m_name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        now.st_dev == old.st_dev && now.st_ino == old.st_ino &&
        renameat(folder, name.constData(), folder, m_name.constData()) == 0;
    if (!replaced)
        unlinkat(folder, name.constData(), 0);
    return replaced;
}
