#include "records/saverecord.h"

#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/textnumber.h"
#include "records/recordline.h"
#include "records/recordsfile.h"
#include "records/recordsfolder.h"
#include "recordsplace.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

constexpr qsizetype TooLong = 15;

// Translated when shown, in the language chosen by then.
QString cannotWriteMessage()
{
    return QCoreApplication::translate("NameEntry", "Не могу записать файл рекордов!");
}

// The accepted answer; empty when the player gave no name or cancelled. The records file holds
// Windows-1251 alone: a letter it lacks is stored in its plain form, which the player is shown
// first, and a name with a letter that has none is asked again, naming it.
QString askName(Dialogs& dialogs)
{
    for (;;) {
        QString answer =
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

enum class Stored { Yes, NoLongerARecord, NotCreated, NotWritten };

// A name that another writer moves on to another file while ours writes (a game that writes
// without the lock: an older one, one on a file system without locks) is read again and decided
// again, this many times at most.
constexpr int MaxReads = 4;

// Reads the file again and stores the line if the score still beats every stored one, keeping
// whatever another game stored since the first read. Runs under the lock when there is one.
Stored storeLine(const RecordsPlace& place, const ScoreText& score, const QString& line)
{
    for (int read = 0; read < MaxReads; ++read) {
        switch (place.state()) {
        case RecordsPlace::State::Absent:
            switch (place.create(scrambledText(line))) {
            case RecordsPlace::Created::Yes:
                return Stored::Yes;
            case RecordsPlace::Created::Failed:
                return Stored::NotCreated;
            case RecordsPlace::Created::Exists: // another game's first record: read it
                continue;
            }
            break;
        case RecordsPlace::State::Refused: // something that no records file is came meanwhile
            return Stored::NotWritten;
        case RecordsPlace::State::Present:
            break;
        }
        const OpenRecords file = place.open(RecordsPlace::Access::ReadWrite);
        if (!file)
            return Stored::NotWritten;
        const std::optional<QByteArray> bytesRead = place.read(file);
        if (!bytesRead)
            return Stored::NotWritten;
        const QStringList lines = splitLines(plainTextOf(*bytesRead));
        if (!beatsEveryLine(score, lines))
            return Stored::NoLongerARecord;
        // Every line read goes back in its place, however many there are.
        QString text;
        for (const QString& stored : lines)
            text += stored + u'\n';
        text += line;
        const QByteArray bytes = scrambledText(text);
        // What the game writes it reads again: the file stays within the longest one read.
        if (bytes.size() > MaxRecordsFileBytes)
            return Stored::NotWritten;
        // By a new file where one can take its place, over the old bytes where not. On a full
        // disk the new file needs room for the whole text, the old one for the new line only,
        // which nearly always fits in its last block. The file keeps its owner, group and mode
        // either way.
        RecordsPlace::Written written = place.replace(file, bytes);
        if (written == RecordsPlace::Written::Failed)
            written = place.writeOver(file, bytes);
        switch (written) {
        case RecordsPlace::Written::Yes:
            return Stored::Yes;
        case RecordsPlace::Written::Moved:
            continue;
        case RecordsPlace::Written::Failed:
            return Stored::NotWritten;
        }
    }
    return Stored::NotWritten;
}

// Another game may store a record between our first read and our write. The folder's lock keeps
// two writers apart for the final read and the write, never while a dialog is open. A game that
// holds it is waited for a few seconds; one that holds it longer (or anyone who may read the
// folder and locks it) costs this record and a message, where writing past it could silently
// cost either game's. Where no lock can be had at all, the final read still comes just before
// the write.
Stored storeLocked(const RecordsPlace& place, const ScoreText& score, const QString& line,
                   Waiter& waiter)
{
    const RecordsPlace::Lock lock = place.lock(waiter);
    if (lock.way() == RecordsPlace::Lock::Way::Busy)
        return Stored::NotWritten;
    return storeLine(place, score, line);
}

} // namespace

SaveResult SaveRecord(const QString& folder, const ScoreText& score, Dialogs& dialogs,
                      Waiter& waiter)
{
    if (const RecordsPlace place(folder); place.state() != RecordsPlace::State::Absent) {
        // A present file that cannot be opened for writing ends the game, record or not; so
        // does anything at the name that no records file is.
        const OpenRecords file = place.open(RecordsPlace::Access::ReadWrite);
        if (!file) {
            dialogs.showMessage(cannotWriteMessage());
            return SaveResult::CannotWrite;
        }
        // A read that fails is not reported: the file stays as it was and the game goes on.
        const std::optional<QByteArray> bytes = place.read(file);
        if (!bytes || !beatsEveryLine(score, splitLines(plainTextOf(*bytes))))
            return SaveResult::Done;
    }

    const QString answer = askName(dialogs);
    if (answer.isEmpty())
        return SaveResult::Done;

    // A player's data folder may not be there before the first record; when it cannot be
    // made, the file cannot be created and the message says so.
    makeRecordsFolder(folder);
    switch (storeLocked(RecordsPlace(folder), score, recordLine(answer, score), waiter)) {
    case Stored::Yes:
    case Stored::NoLongerARecord:
        return SaveResult::Done;
    case Stored::NotCreated:
        dialogs.showMessage(cannotWriteMessage());
        return SaveResult::CannotWrite;
    case Stored::NotWritten: // the stored records are whole: the game goes on
        dialogs.showMessage(cannotWriteMessage());
        return SaveResult::Done;
    }
    return SaveResult::Done;
}
