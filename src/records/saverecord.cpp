#include "records/saverecord.h"

#include "platform/dialogs.h"
#include "platform/textnumber.h"
#include "records/recordline.h"
#include "records/recordsfile.h"
#include "records/recordsfolder.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype TooLong = 15;

// A game holds the lock only for one read and one write, a few milliseconds. A lock older than
// this is left by a game that died or hangs; Qt takes it over at once when its process is gone.
constexpr int StaleLockMs = 3000;
// How long a game waits for the lock before it writes without it: longer than the stale time,
// so that an old lock that can be removed is taken over within the wait.
constexpr int LockWaitMs = 5000;

const QString CannotWriteMessage = QStringLiteral("Не могу записать файл рекордов!");

// The accepted answer; empty when the player gave no name or cancelled.
QString askName(Dialogs& dialogs)
{
    for (;;) {
        const QString answer = dialogs.askText(QStringLiteral("Как Вас зовут?"));
        if (answer.contains(u"=="))
            dialogs.showMessage(QStringLiteral("Так нельзя..."));
        else if (answer.toUcs4().size() >= TooLong) // characters, not UTF-16 halves
            dialogs.showMessage(QStringLiteral("Слишком длинно!"));
        else
            return answer;
    }
}

bool beatsEveryLine(const QString& scoreText, const QStringList& lines)
{
    std::int32_t best = 0;
    for (const QString& line : lines)
        best = std::max(best, scoreReading(line));
    return numericValue(scoreText) > best;
}

// QSaveFile::commit() puts the new file in place even after a failed or short write (Qt 6.4),
// so the file is opened unbuffered, every byte's write is checked, and an incomplete file is
// discarded instead.
bool writeAll(QSaveFile& file, const QByteArray& bytes)
{
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return true;
}

// The first record: the file is created holding its line alone.
bool createRecords(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(file, bytes) &&
           file.commit();
}

enum class Replaced { Yes, NotPossible, WriteFailed };

// A new file with the bytes takes the open file's place in one step, so nothing is lost if the
// program dies or the disk fills meanwhile. It is given the old file's owner, group and
// permission bits first. NotPossible when the folder takes no new file, when the new file
// cannot be given them (a player may give a file neither to another player nor to a group the
// player is not in), or when it cannot be moved into place (a folder with the sticky bit).
Replaced replaceByNewFile(const QFile& open, const QByteArray& bytes)
{
    struct stat old {};
    if (fstat(open.handle(), &old) != 0)
        return Replaced::NotPossible;
    QSaveFile replacement(open.fileName());
    if (!replacement.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Replaced::NotPossible;
    // The owner first: a change of owner clears the set-id bits that the mode then puts back.
    if (fchown(replacement.handle(), old.st_uid, old.st_gid) != 0 ||
        fchmod(replacement.handle(), old.st_mode & 07777) != 0) {
        replacement.cancelWriting();
        return Replaced::NotPossible;
    }
    if (!writeAll(replacement, bytes))
        return Replaced::WriteFailed;
    return replacement.commit() ? Replaced::Yes : Replaced::NotPossible;
}

// Replaces the content of the open records file by `bytes`, which begin with the lines already
// in it. Where no new file can take its place, the bytes are written over the old ones: those
// that are already there are written unchanged, so an interrupted write leaves at most an
// unfinished last line, which no reader takes for a line. The file keeps its owner, group and
// mode either way.
bool replaceContent(QFile& open, const QByteArray& bytes)
{
    switch (replaceByNewFile(open, bytes)) {
    case Replaced::Yes:
        return true;
    case Replaced::WriteFailed: // the disk is full: writing over the old bytes would fail too
        return false;
    case Replaced::NotPossible:
        break;
    }
    return open.seek(0) && open.write(bytes) == bytes.size() && open.flush() &&
           open.resize(bytes.size());
}

enum class Stored { Yes, NoLongerARecord, NotCreated, NotWritten };

// Reads the file again and stores the line if the score still beats every stored one, keeping
// whatever another game stored since the first read. Runs under the lock when there is one.
Stored storeLine(const QString& path, const QString& scoreText, const QString& line)
{
    if (!recordsPresent(path))
        return createRecords(path, scrambledText(line)) ? Stored::Yes : Stored::NotCreated;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return Stored::NotWritten;
    const std::optional<QString> plain = readWhole(file);
    if (!plain)
        return Stored::NotWritten;
    const QStringList lines = splitLines(*plain);
    if (!beatsEveryLine(scoreText, lines))
        return Stored::NoLongerARecord;
    // Every line read goes back in its place, however many there are.
    QString text;
    for (const QString& stored : lines)
        text += stored + u'\n';
    text += line;
    return replaceContent(file, scrambledText(text)) ? Stored::Yes : Stored::NotWritten;
}

// A lock whose game is known to be gone but which is still there after an attempt to take it:
// Qt could not remove it (another player's lock in a folder with the sticky bit).
bool heldByAGameThatIsGone(const QLockFile& lock)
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

// Another game may store a record between our first read and our write. The lock beside the
// file keeps two writers apart; it is held for the final read and write only, never while a
// dialog is open. Where no lock can be had (the folder takes no new file, or an old lock that
// this player may not remove lies there), the game writes without it: the final read still
// comes just before the write, and a record lost for want of a lock would be a sure loss.
Stored storeLocked(const QString& path, const QString& scoreText, const QString& line)
{
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(StaleLockMs);
    if (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError &&
        !heldByAGameThatIsGone(lock))
        lock.tryLock(LockWaitMs);
    return storeLine(path, scoreText, line);
}

} // namespace

SaveResult SaveRecord(const QString& folder, const QString& scoreText, Dialogs& dialogs)
{
    const QString path = recordsPath(folder);
    if (recordsPresent(path)) {
        // A present file that cannot be opened for writing ends the game, record or not.
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
            dialogs.showMessage(CannotWriteMessage);
            return SaveResult::CannotWrite;
        }
        // A read that fails is not reported: the file stays as it was and the game goes on.
        const std::optional<QString> plain = readWhole(file);
        if (!plain || !beatsEveryLine(scoreText, splitLines(*plain)))
            return SaveResult::Done;
    }

    const QString answer = askName(dialogs);
    if (answer.isEmpty())
        return SaveResult::Done;

    // A player's data folder may not be there before the first record; when it cannot be
    // made, the file cannot be created and the message says so.
    makeRecordsFolder(folder);
    switch (storeLocked(path, scoreText, recordLine(answer, scoreText))) {
    case Stored::Yes:
    case Stored::NoLongerARecord:
        return SaveResult::Done;
    case Stored::NotCreated:
        dialogs.showMessage(CannotWriteMessage);
        return SaveResult::CannotWrite;
    case Stored::NotWritten: // the stored records are whole: the game goes on
        dialogs.showMessage(CannotWriteMessage);
        return SaveResult::Done;
    }
    return SaveResult::Done;
}
