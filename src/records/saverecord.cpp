#include "records/saverecord.h"

#include "newfile.h"
#include "platform/dialogs.h"
#include "platform/textnumber.h"
#include "records/recordline.h"
#include "records/recordsfile.h"
#include "records/recordsfolder.h"
#include "records/recordslock.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype TooLong = 15;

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

bool beatsEveryLine(const ScoreText& score, const QStringList& lines)
{
    std::int32_t best = 0;
    for (const QString& line : lines)
        best = std::max(best, scoreReading(line));
    return numericValue(score.text) > best;
}

// A new file with the bytes takes the open file's place in one step, so nothing is lost if the
// program dies meanwhile. It is given the old file's owner, group and permission bits first.
// False, and the old file as it was, when the folder takes no new file, when the new file
// cannot be given them (a player may give a file neither to another player nor to a group the
// player is not in), when the disk has no room for it, or when it cannot be moved into place (a
// folder with the sticky bit).
bool replaceByNewFile(const QFile& open, const QByteArray& bytes)
{
    struct stat old {};
    if (fstat(open.handle(), &old) != 0)
        return false;
    QSaveFile replacement(open.fileName());
    if (!replacement.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // The owner first: a change of owner clears the set-id bits that the mode then puts back.
    if (fchown(replacement.handle(), old.st_uid, old.st_gid) != 0 ||
        fchmod(replacement.handle(), old.st_mode & 07777) != 0) {
        replacement.cancelWriting();
        return false;
    }
    return writeAll(replacement, bytes) && replacement.commit();
}

// Writes the bytes over the old ones of the open file, opened unbuffered. Those already there
// are written unchanged, so an interruption leaves at most an unfinished last line, which no
// reader takes for a line; a write that fails takes the file back to its old length.
bool writeOver(QFile& open, const QByteArray& bytes)
{
    const qint64 oldSize = open.size();
    if (open.seek(0) && open.write(bytes) == bytes.size() && open.resize(bytes.size()))
        return true;
    if (open.size() > oldSize)
        open.resize(oldSize);
    return false;
}

// Replaces the content of the open records file by `bytes`, which begin with the lines already
// in it, by a new file where one can take its place and over the old bytes where not. On a full
// disk the new file needs room for the whole text, the old one for the new line only, which
// nearly always fits in its last block. The file keeps its owner, group and mode either way.
bool replaceContent(QFile& open, const QByteArray& bytes)
{
    return replaceByNewFile(open, bytes) || writeOver(open, bytes);
}

enum class Stored { Yes, NoLongerARecord, NotCreated, NotWritten };

// Reads the file again and stores the line if the score still beats every stored one, keeping
// whatever another game stored since the first read. Runs under the lock when there is one.
Stored storeLine(const QString& path, const ScoreText& score, const QString& line)
{
    if (!recordsPresent(path))
        return createRecordsFile(path, scrambledText(line)) ? Stored::Yes : Stored::NotCreated;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return Stored::NotWritten;
    const std::optional<QString> plain = readWhole(file);
    if (!plain)
        return Stored::NotWritten;
    const QStringList lines = splitLines(*plain);
    if (!beatsEveryLine(score, lines))
        return Stored::NoLongerARecord;
    // Every line read goes back in its place, however many there are.
    QString text;
    for (const QString& stored : lines)
        text += stored + u'\n';
    text += line;
    return replaceContent(file, scrambledText(text)) ? Stored::Yes : Stored::NotWritten;
}

// Another game may store a record between our first read and our write. The lock beside the
// file keeps two writers apart for the final read and the write, never while a dialog is open.
// Where it cannot be had, the game writes without it: the final read still comes just before
// the write, and a record lost for want of a lock would be a sure loss.
Stored storeLocked(const QString& path, const ScoreText& score, const QString& line)
{
    const RecordsLock lock(path);
    return storeLine(path, score, line);
}

} // namespace

SaveResult SaveRecord(const QString& folder, const ScoreText& score, Dialogs& dialogs)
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
        if (!plain || !beatsEveryLine(score, splitLines(*plain)))
            return SaveResult::Done;
    }

    const QString answer = askName(dialogs);
    if (answer.isEmpty())
        return SaveResult::Done;

    // A player's data folder may not be there before the first record; when it cannot be
    // made, the file cannot be created and the message says so.
    makeRecordsFolder(folder);
    switch (storeLocked(path, score, recordLine(answer, score))) {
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
