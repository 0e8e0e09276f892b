#include "records/saverecord.h"

#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/textnumber.h"
#include "records/recordline.h"
#include "records/recordsfile.h"
#include "records/recordsfolder.h"
#include "records/recordslock.h"
#include "recordsplace.h"

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype TooLong = 15;

// In the player's language, as it is shown: translated when read, once the language is chosen.
const struct {
    operator QString() const
    {
        return QCoreApplication::translate("NameEntry", "Не могу записать файл рекордов!");
    }
} CannotWriteMessage;

// The accepted answer; empty when the player gave no name or cancelled. The records file holds
// Windows-1251 alone: a letter it lacks is stored in its plain form, which the player is shown
// first, and a name with a letter that has none is asked again, naming it.
QString askName(Dialogs& dialogs)
{
    for (;;) {
        const QString answer =
            dialogs.askText(QCoreApplication::translate("NameEntry", "Как Вас зовут?"));
        const Windows1251Form name = windows1251Form(answer);
        if (name.text.contains(u"=="))
            dialogs.showMessage(QCoreApplication::translate("NameEntry", "Так нельзя..."));
        else if (name.text.toUcs4().size() >= TooLong) // characters, not UTF-16 halves
            dialogs.showMessage(QCoreApplication::translate("NameEntry", "Слишком длинно!"));
        else if (!name.unkept.isEmpty())
            //: %1: the characters of the name that the records file cannot hold in any form.
            dialogs.showMessage(QCoreApplication::translate(
                                    "NameEntry", "Таблица рекордов не может хранить эти знаки: %1")
                                    .arg(name.unkept));
        else if (name.text == answer.normalized(QString::NormalizationForm_C))
            return answer;
        else {
            //: %1: the name as the records file holds it, shown before it is stored.
            dialogs.showMessage(
                QCoreApplication::translate("NameEntry", "Имя будет записано так: %1")
                    .arg(trimSpaces(name.text)));
            return name.text;
        }
    }
}

bool beatsEveryLine(const ScoreText& score, const QStringList& lines)
{
    std::int32_t best = 0;
    for (const QString& line : lines)
        best = std::max(best, scoreReading(line));
    return numericValue(score.text) > best;
}

// Writes the bytes over the old ones of the open file. Those already there are written
// unchanged, so an interruption leaves at most an unfinished last line, which no reader takes
// for a line; a write that fails takes the file back to its old length.
bool writeOver(int file, const QByteArray& bytes)
{
    struct stat old{};
    if (fstat(file, &old) != 0)
        return false;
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
    if (done == bytes.size() && ftruncate(file, bytes.size()) == 0)
        return true;
    if (done > old.st_size)
        ftruncate(file, old.st_size);
    return false;
}

// Replaces the content of the open records file by `bytes`, which begin with the lines already
// in it, by a new file where one can take its place and over the old bytes where not. On a full
// disk the new file needs room for the whole text, the old one for the new line only, which
// nearly always fits in its last block. The file keeps its owner, group and mode either way.
bool replaceContent(const RecordsPlace& place, int file, const QByteArray& bytes)
{
    return place.replace(file, bytes) || writeOver(file, bytes);
}

enum class Stored { Yes, NoLongerARecord, NotCreated, NotWritten };

// Reads the file again and stores the line if the score still beats every stored one, keeping
// whatever another game stored since the first read. Runs under the lock when there is one.
Stored storeLine(const RecordsPlace& place, const ScoreText& score, const QString& line)
{
    if (place.state() == RecordsPlace::State::Absent) {
        switch (place.create(scrambledText(line))) {
        case RecordsPlace::Created::Yes:
            return Stored::Yes;
        case RecordsPlace::Created::Failed:
            return Stored::NotCreated;
        case RecordsPlace::Created::Exists: // another game's first record, read below
            if (place.state() != RecordsPlace::State::Present) // a folder of that name
                return Stored::NotCreated;
            break;
        }
    }
    const Descriptor file = place.open(RecordsPlace::Access::ReadWrite);
    if (!file)
        return Stored::NotWritten;
    const std::optional<QString> plain = readWhole(file.get());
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
    return replaceContent(place, file.get(), scrambledText(text)) ? Stored::Yes
                                                                  : Stored::NotWritten;
}

// Another game may store a record between our first read and our write. The folder's lock keeps
// two writers apart for the final read and the write, never while a dialog is open. Where it
// cannot be had, the game writes without it: the final read still comes just before the write,
// and a record lost for want of a lock would be a sure loss.
Stored storeLocked(const RecordsPlace& place, const ScoreText& score, const QString& line)
{
    const RecordsLock lock(place.folder());
    return storeLine(place, score, line);
}

} // namespace

SaveResult SaveRecord(const QString& folder, const ScoreText& score, Dialogs& dialogs)
{
    if (const RecordsPlace place(folder); place.state() != RecordsPlace::State::Absent) {
        // A present file that cannot be opened for writing ends the game, record or not; so
        // does anything at the name that no records file is.
        const Descriptor file = place.open(RecordsPlace::Access::ReadWrite);
        if (!file) {
            dialogs.showMessage(CannotWriteMessage);
            return SaveResult::CannotWrite;
        }
        // A read that fails is not reported: the file stays as it was and the game goes on.
        const std::optional<QString> plain = readWhole(file.get());
        if (!plain || !beatsEveryLine(score, splitLines(*plain)))
            return SaveResult::Done;
    }

    const QString answer = askName(dialogs);
    if (answer.isEmpty())
        return SaveResult::Done;

    // A player's data folder may not be there before the first record; when it cannot be
    // made, the file cannot be created and the message says so.
    makeRecordsFolder(folder);
    switch (storeLocked(RecordsPlace(folder), score, recordLine(answer, score))) {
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
