#include "records/saverecord.h"

#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/textnumber.h"
#include "records/recordline.h"
#include "records/recordsfile.h"
#include "records/recordsfolder.h"
#include "recordsplace.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {

// The texts of the name entry, translated when shown, in the language chosen by then.
class NameEntry {
    Q_DECLARE_TR_FUNCTIONS(NameEntry)
};

constexpr qsizetype TooLong = 15;

QString cannotWriteMessage()
{
    return NameEntry::tr("Не могу записать файл рекордов!");
}

qsizetype characterCount(const QString& text)
{
    return text.toUcs4().size(); // characters, not UTF-16 halves
}

// A name is one line: control characters (C0, DEL, C1 with its next-line character) and the
// line and paragraph separators are taken out, so a pasted line end splits no record.
QString oneLine(const QString& text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0x2028 || code == 0x2029)
            continue;
        line += c;
    }
    return line;
}

// Characters that show nothing, or nothing a player could name: told by their code.
bool invisible(char32_t character)
{
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// The characters the records file cannot hold, as the refusal names them: each visible one as
// it is, each invisible one by its code (U+200D).
QString named(const QString& characters)
{
    QStringList names;
    for (const char32_t character : characters.toUcs4())
        names << (invisible(character) ? QStringLiteral("U+%1")
                                             .arg(quint32(character), 4, 16, QLatin1Char('0'))
                                             .toUpper()
                                       : QString::fromUcs4(&character, 1));
    return names.join(u' ');
}

// Nothing of the name can be stored: it held only characters taken out, lone accents or
// invisible characters the file cannot hold.
bool nothingToStore(const Windows1251Form& name)
{
    const auto unkept = name.unkept.toUcs4();
    for (const char32_t character : name.text.toUcs4())
        if (!unkept.contains(character) || !invisible(character))
            return false;
    return true;
}

// The accepted answer; empty when the player gave no name or cancelled. The records file holds
// Windows-1251 alone: a name it cannot hold as typed is offered in the entry in the form it can
// (a letter's plain form, other scripts in Latin letters, without control characters), which
// the player keeps or changes, and which is checked again. After a refusal the entry opens with
// what was typed, or with the plain form when that alone is too long.
QString askName(Dialogs& dialogs, const ScoreText& score)
{
    const double points = std::clamp(numericValue(score.text), 0.0, 2147483647.0);
    //: Said to a screen reader as the name entry opens, and its description.
    const QString newRecord =
        NameEntry::tr("Новый рекорд: %n очков!", nullptr, static_cast<int>(points));
    // Told at once the first time the entry opens; its description each time.
    Dialogs::Question question(NameEntry::tr("Как Вас зовут?"), QString(), newRecord, newRecord);
    for (;;) {
        const QString answer = dialogs.askText(question);
        if (answer.isEmpty())
            return answer;
        question = Dialogs::Question(NameEntry::tr("Как Вас зовут?"), answer, newRecord);
        const QString typed = oneLine(answer);
        const Windows1251Form name = windows1251Form(typed);
        const qsizetype length = characterCount(name.text);
        if (name.text.contains(u"==")) {
            //: The answer to a name containing "==", which the records file uses between the
            //: name and the score.
            dialogs.showMessage(NameEntry::tr("Так нельзя..."));
        } else if (characterCount(typed) >= TooLong) {
            dialogs.showMessage(NameEntry::tr("Слишком длинно!"));
        } else if (length >= TooLong) {
            //: %n: the characters of the name in the form the records file holds it.
            dialogs.showMessage(NameEntry::tr("Слишком длинно: в таблице рекордов это имя займёт "
                                              "%n знаков, а можно не больше 14.",
                                              nullptr, static_cast<int>(length)));
            question.text = trimSpaces(name.text);
        } else if (nothingToStore(name)) {
            dialogs.showMessage(
                NameEntry::tr("В этом имени нет ни одного знака, который можно записать."));
        } else if (!name.unkept.isEmpty()) {
            const qsizetype count = characterCount(name.unkept);
            //: %1: the characters of the name that the records file cannot hold in any form,
            //: an invisible one by its code (U+200D).
            dialogs.showMessage(NameEntry::tr("Таблица рекордов не может хранить эти знаки: %1",
                                              nullptr, static_cast<int>(count))
                                    .arg(named(name.unkept)));
        } else if (name.text == answer.normalized(QString::NormalizationForm_C)) {
            return answer;
        } else {
            // Without the outer spaces, which are not stored, unless it is spaces alone.
            const QString trimmed = trimSpaces(name.text);
            question = Dialogs::Question(
                //: Prompt of the name entry when it opens with the name as the records file
                //: holds it, which the player may keep or change.
                NameEntry::tr("Таблица рекордов запишет имя так. Оставьте его или исправьте:"),
                trimmed.isEmpty() ? name.text : trimmed, newRecord);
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

    const QString answer = askName(dialogs, score);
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
