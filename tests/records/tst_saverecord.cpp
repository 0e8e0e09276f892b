/*
 * Checks SaveRecord from end to end against a temporary folder: each case lays out a records file,
 * calls SaveRecord with a ScoreText, a scripted Dialogs fake and a counting Waiter, then compares
 * the questions asked, the messages shown and the file's exact text and bytes. Data-driven cases
 * pair an X_data slot that fills a table with an X slot that fetches one row's columns. Helpers in
 * the anonymous namespace rebuild, from prompt and offered text, the exact form in which the fake
 * records each question. Later cases run a second SaveRecord from inside the name prompt, or hold
 * a FolderLock on the folder, to check that concurrent games lose no record.
 */
#include "fakes/fakes.h"
#include "fixtures/folderlock.h"
#include "fixtures/recordsfixture.h"
#include "records/saverecord.h"
#include "records/showrecords.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <type_traits>

using namespace recordsfixture;

namespace {

// With no translator installed, SaveRecord is expected to produce these texts verbatim, so any
// change to the source texts must be mirrored here or the message comparisons fail.
const QString Prompt = QStringLiteral("Как Вас зовут?");
const QString NotAllowed = QStringLiteral("Так нельзя...");
const QString TooLong = QStringLiteral("Слишком длинно!");
const QString CannotWrite = QStringLiteral("Не могу записать файл рекордов!");
const QString PlainFormPrompt =
    QStringLiteral("Таблица рекордов запишет имя так. Оставьте его или исправьте:");
const QString NothingToStore =
    QStringLiteral("В этом имени нет ни одного знака, который можно записать.");
// The characters are passed already joined: visible ones appear as themselves and invisible ones
// by code, space separated, e.g. cannotHold(smile + " U+200F").
QString cannotHold(const QString& characters)
{
    return QStringLiteral("Таблица рекордов не может хранить эти знаки: ") + characters;
}
// The count is the length of the plain form that would be stored, e.g. "Großglockner-ß" becomes
// "Grossglockner-ss", 13 + 1 + 2 = 16 characters, so storedTooLong(16).
QString storedTooLong(int characters)
{
    return QStringLiteral(
               "Слишком длинно: в таблице рекордов это имя займёт %1 знаков, а можно не больше 14.")
        .arg(characters);
}
// A question as the name entry showed it: its prompt, and the text it opened with.
QString asked(const QString& prompt, const QString& text = {})
{
    // Builds "prompt [text]"; ask() gives the name prompt followed by " []", and offer("Jose")
    // gives the plain-form prompt followed by " [Jose]".
    return prompt + QStringLiteral(" [") + text + u']';
}
QString ask(const QString& text = {})
{
    return asked(Prompt, text);
}
QString offer(const QString& plainForm)
{
    return asked(PlainFormPrompt, plainForm);
}
// Pairs each recorded prompt with the text offered at the same index, so the fake must record one
// offered text per prompt; a shorter offered list would index past its end.
QStringList questionsOf(const ScriptedDialogs& dialogs)
{
    QStringList questions;
    for (qsizetype i = 0; i < dialogs.prompts.size(); ++i)
        questions << asked(dialogs.prompts[i], dialogs.offered[i]);
    return questions;
}

// The score box's text is no folder and no name: passed in their place, it does not compile.
static_assert(!std::is_convertible_v<QString, ScoreText>);
// SaveRecord must take the folder as QString and the score as ScoreText; passing the score as a
// plain QString is rejected at compile time, as the previous line requires no implicit conversion.
static_assert(!std::is_invocable_v<decltype(&SaveRecord), QString, QString, Dialogs&, Waiter&>);
// The well-formed call compiles, so the two negative checks above fail for the intended reason and
// not because of a changed signature.
static_assert(std::is_invocable_v<decltype(&SaveRecord), QString, ScoreText, Dialogs&, Waiter&>);

// A file that is not there, as opposed to a present file of length 0.
const QString NoFile = QStringLiteral("<no file>");

// The records file of `folder` holding the plain text `before`; none for NoFile.
bool layOut(const QString& folder, const QString& before)
{
    // Short-circuits for NoFile, returning true without touching the folder, which therefore stays
    // empty.
    return before == NoFile || writePlainText(folder, before);
}

// Returns `times` copies; zero or a negative count gives an empty list, as used for cases that
// expect no questions.
QStringList repeated(const QString& text, int times)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list << text;
    return list;
}

} // namespace

// Each private slot is a QtTest case; QtTest runs X_data first and then runs X once per row it
// added.
class TestSaveRecord : public QObject {
    Q_OBJECT
private slots:
    void recordEntryAtGameOver_data();
    void recordEntryAtGameOver();
    void nameEntryOffersWhatTheFileCanHold_data();
    void nameEntryOffersWhatTheFileCanHold();
    void nameEntryDescribesTheNewRecord();
    void pluralForms_data();
    void pluralForms();
    void noRecordLeavesTheFileByteForByte_data();
    void noRecordLeavesTheFileByteForByte();
    void everyRecordAddsOneLine();
    void folderNamedLikeTheFileCannotBeWritten();
    void damagedFileLosesNoLineOnTheNextRecord();
    void hugeStoredNumberIsClampedNotWrapped();
    void noTemporaryFileIsLeftBehind();
    void recordStoredByAnotherGameMeanwhileIsKept_data();
    void recordStoredByAnotherGameMeanwhileIsKept();
    void lockOfAnotherGameIsWaitedFor_data();
    void lockOfAnotherGameIsWaitedFor();
};

void TestSaveRecord::recordEntryAtGameOver_data()
{
    // before is the file's plain text or NoFile, score is the score box text ("" means no points
    // yet), answers are the scripted replies in order, after is the expected text, prompts is the
    // number of name questions and messages are the refusals in order.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    // With no file at all even a game without points is a record; the line then has nothing after
    // " == ".
    QTest::newRow("first record without points")
        << NoFile << "" << QStringList{"Вася"} << "Вася == \n"
        << 1 << none;
    // No scripted answer is given, so the only question is left unanswered and the game ends as
    // cancelled; SaveRecord still reports Done and creates no file.
    QTest::newRow("first record, cancelled: no file")
        << NoFile << "120" << none << NoFile << 1 << none;
    QTest::newRow("outer spaces trimmed")
        << NoFile << "120" << QStringList{"  Вася  "} << "Вася == 120\n"
        << 1 << none;
    QTest::newRow("14 characters accepted")
        << NoFile << "5" << QStringList{"Абвгдежзийклмн"} << "Абвгдежзийклмн == 5\n"
        << 1 << none;
    QTest::newRow("15 characters asked again")
        << NoFile << "5" << QStringList{"Абвгдежзийклмно", "Оля"} << "Оля == 5\n"
        << 2 << QStringList{TooLong};
    // The 14-character limit applies before trimming: " Абвгдежзийклм " is 13 letters plus 2
    // spaces, 15 in all, so it is refused although trimmed it would fit.
    QTest::newRow("outer spaces count towards the length")
        << NoFile << "5" << QStringList{" Абвгдежзийклм ", "Оля"} << "Оля == 5\n"
        << 2 << QStringList{TooLong};
    QTest::newRow("== refused") << NoFile << "5" << QStringList{"а==б", "Оля"} << "Оля == 5\n"
                                << 2 << QStringList{NotAllowed};
    // The separator check comes first: this 19-character name is refused with NotAllowed, not
    // TooLong.
    QTest::newRow("== refused before the length")
        << NoFile << "5" << QStringList{"Абвгдежзийклмноп==р", "Оля"} << "Оля == 5\n"
        << 2 << QStringList{NotAllowed};
    QTest::newRow("asked until accepted")
        << NoFile << "5" << QStringList{"==", "Абвгдежзийклмноп", "==", "Оля"} << "Оля == 5\n"
        << 4 << QStringList{NotAllowed, TooLong, NotAllowed};
    // Only the two-character separator is refused; a lone "=" or a trailing "=" is stored as
    // typed, e.g. "Петя= == 40".
    QTest::newRow("single = accepted") << NoFile << "5" << QStringList{"="} << "= == 5\n"
                                       << 1 << none;
    QTest::newRow("name ending in =") << NoFile << "40" << QStringList{"Петя="} << "Петя= == 40\n"
                                      << 1 << none;
    // Spaces only trim to an empty name, which is still accepted rather than asked again.
    QTest::newRow("spaces only stored with an empty name")
        << NoFile << "120" << QStringList{"   "} << " == 120\n"
        << 1 << none;
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Fourteen copies of one character outside the basic plane: the message names that character
    // once, and the entry is opened again.
    QTest::newRow("character outside the basic plane: not held, asked again")
        << NoFile << "5" << QStringList{smile.repeated(14), "Оля"} << "Оля == 5\n"
        << 2 << QStringList{cannotHold(smile)};
    // Only the character with no plain form is named; é has one and is not listed, and no plain
    // form is offered while any character cannot be held at all.
    QTest::newRow("a character without a plain form named alone")
        << NoFile << "5" << QStringList{"José " + smile, "Jose"} << "Jose == 5\n"
        << 2 << QStringList{cannotHold(smile)};

    const QString twoLines = QStringLiteral("Вася == 50\nПетя == 80\n");
    QTest::newRow("higher score appended")
        << twoLines << "81" << QStringList{"Оля"} << twoLines + "Оля == 81\n"
        << 1 << none;
    QTest::newRow("higher score, cancelled") << twoLines << "81" << none << twoLines << 1 << none;
    // Empty lines are neither dropped nor merged; the new line goes after the last line feed.
    QTest::newRow("empty lines kept in place")
        << "\nВася == 50\n\n"
        << "60" << QStringList{"Оля"} << "\nВася == 50\n\nОля == 60\n"
        << 1 << none;
    // When a line is written, text after the last line feed is dropped; contrast the no-record row
    // that keeps it untouched.
    QTest::newRow("text after the last line feed dropped")
        << "Вася == 50\nмусор"
        << "60" << QStringList{"Оля"} << "Вася == 50\nОля == 60\n"
        << 1 << none;
    // A file of length 0 is not the same as no file: here a score must be above 0 to count, while
    // with NoFile a game without points is asked too.
    QTest::newRow("file of length 0, score above 0") << ""
                                                     << "1" << QStringList{"Оля"} << "Оля == 1\n"
                                                     << 1 << none;
    QTest::newRow("name entry rules hold for later records too")
        << twoLines << "90" << QStringList{"а==б", "Оля"} << twoLines + "Оля == 90\n"
        << 2 << QStringList{NotAllowed};
}

// Every row, cancelled ones included, expects SaveResult::Done; the prompt list must be the name
// prompt repeated exactly `prompts` times.
void TestSaveRecord::recordEntryAtGameOver()
{
    QFETCH(QString, before);
    QFETCH(QString, score);
    QFETCH(QStringList, answers);
    QFETCH(QString, after);
    QFETCH(int, prompts);
    QFETCH(QStringList, messages);

    // QTemporaryDir removes the folder and the records file when the case returns, so rows never
    // see each other's files.
    QTemporaryDir dir;
    QVERIFY(layOut(dir.path(), before));
    ScriptedDialogs dialogs;
    CountingWaiter waiter;
    dialogs.answers = answers;
    QCOMPARE(SaveRecord(dir.path(), ScoreText(score), dialogs, waiter), SaveResult::Done);
    QCOMPARE(dialogs.prompts, repeated(Prompt, prompts));
    QCOMPARE(dialogs.messages, messages);
    if (after == NoFile) {
        QVERIFY(!QFile::exists(recordsPath(dir.path())));
    } else {
        QCOMPARE(plainText(dir.path()), after);
        // The bytes on disk must equal the scrambled form of the expected text, so the file is
        // never stored as plain text.
        QCOMPARE(fileBytes(dir.path()), scrambledText(after));
    }
}

// A name is never stored changed without a word: what the file cannot hold as typed is offered
// in the entry in the form it can, which the player keeps or changes and which is checked again.
// A refusal opens the entry again with what was typed.
void TestSaveRecord::nameEntryOffersWhatTheFileCanHold_data()
{
    // questions holds each expected question as ask/offer build it, compared against questionsOf,
    // so both the prompt used and the text it opened with are checked.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("stored");

    // Rows use Keep as the answer that accepts the text the entry opened with, unchanged.
    const QString keep = ScriptedDialogs::Keep;
    const QStringList none;
    QTest::newRow("a name that fits: asked once")
        << QStringList{"Вася"} << QStringList{ask()} << none << "Вася";
    QTest::newRow("letter outside the code page: its plain form offered and kept")
        << QStringList{"José", keep} << QStringList{ask(), offer("Jose")} << none << "Jose";
    // The plain form is derived after trimming and ß becomes two letters: " Jürgen Weiß " is
    // offered as "Jurgen Weiss".
    QTest::newRow("plain forms of several letters, offered without the outer spaces")
        << QStringList{" Jürgen Weiß ", keep} << QStringList{ask(), offer("Jurgen Weiss")} << none
        << "Jurgen Weiss";
    QTest::newRow("Müller: the player writes Mueller instead")
        << QStringList{"Müller", "Mueller"} << QStringList{ask(), offer("Muller")} << none
        << "Mueller";
    // A changed plain form goes through every rule again: "Jo==sé" is refused and the entry
    // reopens with it, Keep answers that same text and it is refused again, and only "Jose" is
    // stored.
    QTest::newRow("the changed plain form is checked again")
        << QStringList{"José", "Jo==sé", keep, "Jose"}
        << QStringList{ask(), offer("Jose"), ask("Jo==sé"), ask("Jo==sé")}
        << QStringList{NotAllowed, NotAllowed} << "Jose";
    // Only one answer is scripted, so the offer is left unanswered and no file is written.
    QTest::newRow("cancelled at the plain form: no record")
        << QStringList{"José"} << QStringList{ask(), offer("Jose")} << none << NoFile;

    // One line of printable characters.
    QTest::newRow("a pasted two-line name: one line")
        << QStringList{"ab32767\nX", keep} << QStringList{ask(), offer("ab32767X")} << none
        << "ab32767X";
    QTest::newRow("a name copied with its line end")
        << QStringList{"Вася\r\n", keep} << QStringList{ask(), offer("Вася")} << none << "Вася";
    QTest::newRow("a name with a tab")
        << QStringList{"Вася\tП", keep} << QStringList{ask(), offer("ВасяП")} << none << "ВасяП";
    QTest::newRow("NUL, DEL, next line and the Unicode separators taken out")
        << QStringList{QStringLiteral("a") + QChar(0) + u'b' + QChar(0x7f) + u'c' + QChar(0x85) +
                           u'd' + QChar(0x2028) + u'e' + QChar(0x2029) + u'f',
                       keep}
        << QStringList{ask(), offer("abcdef")} << none << "abcdef";
    // Control characters are taken out before the length check: 14 letters plus a line feed is 15,
    // yet the offered 14 fit.
    QTest::newRow("a line end makes the name fit: 14 characters after it")
        << QStringList{"Абвгдежзийклмн\n", keep} << QStringList{ask(), offer("Абвгдежзийклмн")}
        << none << "Абвгдежзийклмн";
    // Removing the line feed leaves "  ", offered as is; keeping it trims to an empty name, stored
    // as " == 5".
    QTest::newRow("spaces and a line end: the spaces offered, stored with an empty name")
        << QStringList{"  \n", keep} << QStringList{ask(), offer("  ")} << none << "";
    QTest::newRow("control characters only: asked again with a word")
        << QStringList{"\n\t", "Оля"} << QStringList{ask(), ask("\n\t")}
        << QStringList{NothingToStore} << "Оля";
    QTest::newRow("combining marks only: asked again with a word")
        << QStringList{"\u0301\u0308", "Оля"} << QStringList{ask(), ask("\u0301\u0308")}
        << QStringList{NothingToStore} << "Оля";
    QTest::newRow("invisible characters only: asked again with a word")
        << QStringList{"\u200D\u200E", "Оля"} << QStringList{ask(), ask("\u200D\u200E")}
        << QStringList{NothingToStore} << "Оля";

    // What the file cannot hold is named; what cannot be seen, by its code.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("a zero-width joiner named by its code")
        << QStringList{"a\u200Db", "ab"} << QStringList{ask(), ask("a\u200Db")}
        << QStringList{cannotHold("U+200D")} << "ab";
    QTest::newRow("a direction mark and an emoji, each named")
        << QStringList{smile + "a\u200F", "a"} << QStringList{ask(), ask(smile + "a\u200F")}
        << QStringList{cannotHold(smile + " U+200F")} << "a";
    QTest::newRow("an emoji alone: asked again")
        << QStringList{smile, "Оля"} << QStringList{ask(), ask(smile)}
        << QStringList{cannotHold(smile)} << "Оля";

    // Names in any script: in Latin letters where the code page has not got theirs.
    const struct {
        const char* row;
        const char16_t* name;
        const char* plain;
    } scripts[] = {{"Chinese", u"李雷", "Li Lei"},     {"Japanese", u"やまだ", "Yamada"},
                   {"Korean", u"김민준", "Gimminjun"}, {"Arabic", u"محمد", "Mhmd"},
                   {"Hebrew", u"דוד", "Dwd"},          {"Greek", u"Ελένη", "Elene"}};
    // Each script gets a row whose plain form must match the Latin text in the table exactly;
    // addRow formats the row's name.
    for (const auto& [row, name, plain] : scripts)
        QTest::addRow("%s: offered in Latin letters and kept", row)
            << QStringList{QString::fromUtf16(name), keep}
            << QStringList{ask(), offer(QString::fromUtf8(plain))} << none
            << QString::fromUtf8(plain);
    // Letters the records file can hold need no plain form, so only one question is asked.
    QTest::newRow("Юлія keeps her letters")
        << QStringList{"Юлія"} << QStringList{ask()} << none << "Юлія";

    // The text typed comes back after every refusal.
    QTest::newRow("kept after ==") << QStringList{"а==б", "аб"} << QStringList{ask(), ask("а==б")}
                                   << QStringList{NotAllowed} << "аб";
    QTest::newRow("kept after too long")
        << QStringList{"Абвгдежзийклмно", "Абвгдежзийклмн"}
        << QStringList{ask(), ask("Абвгдежзийклмно")} << QStringList{TooLong} << "Абвгдежзийклмн";
    QTest::newRow("only the plain form too long: why, and the plain form to shorten")
        << QStringList{"Großglockner-ß", "Grossglockner"}
        << QStringList{ask(), ask("Grossglockner-ss")} << QStringList{storedTooLong(16)}
        << "Grossglockner";
    QTest::newRow("14 letters with ß make 15") << QStringList{"Абвгдежзийклмß", "Абвгдежзийклм"}
                                               << QStringList{ask(), ask("Абвгдежзийклмss")}
                                               << QStringList{storedTooLong(15)} << "Абвгдежзийклм";
    QTest::newRow("a transliteration too long")
        << QStringList{"山田太郎", "Yamada Taro"} << QStringList{ask(), ask("Shan Tian Tai Lang")}
        << QStringList{storedTooLong(18)} << "Yamada Taro";
    QTest::newRow("the plain form kept when too long: too long")
        << QStringList{"Абвгдежзийклмß", keep, "Оля"}
        << QStringList{ask(), ask("Абвгдежзийклмss"), ask("Абвгдежзийклмss")}
        << QStringList{storedTooLong(15), TooLong} << "Оля";
}

void TestSaveRecord::nameEntryOffersWhatTheFileCanHold()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, messages);
    QFETCH(QString, stored);

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    CountingWaiter waiter;
    dialogs.answers = answers;
    // Every row starts without a records file and scores 5, so the expected file is the one line
    // stored + " == 5\n".
    QCOMPARE(SaveRecord(dir.path(), ScoreText(QStringLiteral("5")), dialogs, waiter),
             SaveResult::Done);
    QCOMPARE(questionsOf(dialogs), questions);
    QCOMPARE(dialogs.messages, messages);
    if (stored == NoFile) {
        QVERIFY(!QFile::exists(recordsPath(dir.path())));
    } else {
        const QString line = stored + QStringLiteral(" == 5\n");
        QCOMPARE(plainText(dir.path()), line);
        QCOMPARE(fileBytes(dir.path()), scrambledText(line));
    }
}

// A screen reader hears of the record as the name entry first opens, and reads it with the entry
// each time it opens.
void TestSaveRecord::nameEntryDescribesTheNewRecord()
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    CountingWaiter waiter;
    dialogs.answers = QStringList{"а==б", "Оля"};
    // The answers force two openings of the entry: the first refused for "==", the second
    // accepted.
    QCOMPARE(SaveRecord(dir.path(), ScoreText(QStringLiteral("120")), dialogs, waiter),
             SaveResult::Done);
    // The description is attached to every opening, while the announcement is made only at the
    // first; the second opening records an empty announcement.
    QCOMPARE(dialogs.descriptions, repeated(QStringLiteral("Новый рекорд: 120 очков!"), 2));
    QCOMPARE(dialogs.announcements, (QStringList{"Новый рекорд: 120 очков!", ""}));
}

// The texts that count something take the form the count asks for in each language; the
// Russian catalogue holds those forms alone.
void TestSaveRecord::pluralForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("messages");

    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString zwj = QStringLiteral("\u200D");
    const QString fifteen = QStringLiteral("Абвгдежзийклмß");
    // Each ß becomes two letters in the plain form: ten ß and "a" give 21 characters, eleven ß
    // give 22, and the 13 letters plus ß above give 15.
    const QString twentyOne = QStringLiteral("ßßßßßßßßßßa");
    const QString twentyTwo = QStringLiteral("ßßßßßßßßßßß");
    QTest::newRow("ru: 1 point, one character")
        << "ru" << "1" << QStringList{smile, "Оля"} << "Новый рекорд: 1 очко!"
        << QStringList{"Таблица рекордов не может хранить этот знак: " + smile};
    QTest::newRow("ru: 2 points, two characters")
        << "ru" << "2" << QStringList{smile + zwj, "Оля"} << "Новый рекорд: 2 очка!"
        << QStringList{"Таблица рекордов не может хранить эти знаки: " + smile + " U+200D"};
    QTest::newRow("ru: 5 points, 15 characters")
        << "ru" << "5" << QStringList{fifteen, "Оля"} << "Новый рекорд: 5 очков!"
        << QStringList{"Слишком длинно: в таблице рекордов это имя займёт 15 знаков, а можно не "
                       "больше 14."};
    QTest::newRow("ru: 21 points, 21 characters")
        << "ru" << "21" << QStringList{twentyOne, "Оля"} << "Новый рекорд: 21 очко!"
        << QStringList{"Слишком длинно: в таблице рекордов это имя займёт 21 знак, а можно не "
                       "больше 14."};
    QTest::newRow("ru: 22 points, 22 characters")
        << "ru" << "22" << QStringList{twentyTwo, "Оля"} << "Новый рекорд: 22 очка!"
        << QStringList{"Слишком длинно: в таблице рекордов это имя займёт 22 знака, а можно не "
                       "больше 14."};
    // 11 takes the same Russian form as 5, unlike 21, which takes the form of 1.
    QTest::newRow("ru: 11 points")
        << "ru" << "11" << QStringList{"Оля"} << "Новый рекорд: 11 очков!" << QStringList{};
    QTest::newRow("en: 1 point, one character")
        << "en" << "1" << QStringList{smile, "Оля"} << "New high score: 1 point!"
        << QStringList{"The high score table cannot store this character: " + smile};
    QTest::newRow("en: 2 points, two characters")
        << "en" << "2" << QStringList{smile + zwj, "Оля"} << "New high score: 2 points!"
        << QStringList{"The high score table cannot store these characters: " + smile + " U+200D"};
    QTest::newRow("en: 21 points, 21 characters")
        << "en" << "21" << QStringList{twentyOne, "Оля"} << "New high score: 21 points!"
        << QStringList{"That name is too long: stored in the high score table it has 21 "
                       "characters, and at most 14 fit."};
    // An empty score box is described as 0 points.
    QTest::newRow("en: no points yet")
        << "en" << "" << QStringList{"Оля"} << "New high score: 0 points!" << QStringList{};
}

void TestSaveRecord::pluralForms()
{
    QFETCH(QString, language);
    QFETCH(QString, score);
    QFETCH(QStringList, answers);
    QFETCH(QString, description);
    QFETCH(QStringList, messages);

    QTranslator catalogue;
    // The catalogue is loaded from the Qt resource system; a missing file fails the load check
    // before SaveRecord runs.
    QVERIFY(catalogue.load(QStringLiteral(":/plurals/zembrit_%1.qm").arg(language)));
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    CountingWaiter waiter;
    dialogs.answers = answers;
    const SaveResult result = SaveRecord(dir.path(), ScoreText(score), dialogs, waiter);
    // The translator is removed before any comparison, so a failing QCOMPARE, which returns at
    // once, cannot leave it installed for later cases.
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(result, SaveResult::Done);
    // value(0) yields an empty string when no description was recorded, so a missing description
    // fails the comparison instead of reading past the list.
    QCOMPARE(dialogs.descriptions.value(0), description);
    QCOMPARE(dialogs.messages, messages);
}

void TestSaveRecord::noRecordLeavesTheFileByteForByte_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("score");
    const QString twoLines = QStringLiteral("Вася == 50\nПетя == 80\n");
    // Equal to the best is no record; the score must be strictly higher.
    QTest::newRow("equal to the best") << twoLines << "80";
    QTest::newRow("below the best") << twoLines << "79";
    // The best line is found wherever it is in the file, not only at the end.
    QTest::newRow("best is not the last line") << "Петя == 80\nВася == 50\n"
                                               << "70";
    QTest::newRow("no points") << twoLines << "";
    QTest::newRow("no points, file of length 0") << ""
                                                 << "";
    QTest::newRow("zero, file of length 0") << ""
                                            << "0";
    // With no separator the number is read from the third character on, giving 500 here, which
    // beats 400.
    QTest::newRow("line without separator read from its third character") << "ab500\n"
                                                                          << "400";
    // No record means no rewrite, so even an unfinished last line stays as it was.
    QTest::newRow("unfinished last line kept when nothing is written") << "Вася == 50\nмусор"
                                                                       << "20";
}

void TestSaveRecord::noRecordLeavesTheFileByteForByte()
{
    QFETCH(QString, before);
    QFETCH(QString, score);
    QTemporaryDir dir;
    QVERIFY(writePlainText(dir.path(), before));
    // The scrambled bytes are captured before the call, so the comparison at the end proves the
    // file was not rewritten at all.
    const QByteArray bytes = fileBytes(dir.path());
    ScriptedDialogs dialogs;
    CountingWaiter waiter;
    dialogs.answers = {"Оля"};
    QCOMPARE(SaveRecord(dir.path(), ScoreText(score), dialogs, waiter), SaveResult::Done);
    QVERIFY(dialogs.prompts.isEmpty());
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(fileBytes(dir.path()), bytes);
}

void TestSaveRecord::everyRecordAddsOneLine()
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    CountingWaiter waiter;
    // Three answers for four games: the game scoring 40 is no record and must consume none.
    dialogs.answers = {"Вася", "Петя", "Оля"};
    QCOMPARE(SaveRecord(dir.path(), ScoreText(QStringLiteral("50")), dialogs, waiter),
             SaveResult::Done);
    // No record: not asked.
    QCOMPARE(SaveRecord(dir.path(), ScoreText(QStringLiteral("40")), dialogs, waiter),
             SaveResult::Done);
    QCOMPARE(SaveRecord(dir.path(), ScoreText(QStringLiteral("80")), dialogs, waiter),
             SaveResult::Done);
    QCOMPARE(SaveRecord(dir.path(), ScoreText(QStringLiteral("81")), dialogs, waiter),
             SaveResult::Done);
    // Three prompts and three lines show that each record adds exactly one line after the others.
    QCOMPARE(dialogs.prompts.size(), 3);
    QCOMPARE(plainText(dir.path()), QStringLiteral("Вася == 50\nПетя == 80\nОля == 81\n"));
}

void TestSaveRecord::folderNamedLikeTheFileCannotBeWritten()
{
    // A folder of that name is no records file, and none can be made: as for any records file
    // the player cannot write, the game ends without asking a name it could not store.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("zembrit.rec")));
    ScriptedDialogs dialogs;
    CountingWaiter waiter;
    dialogs.answers = {"Оля"};
    // An empty score is used so that, with no readable file, the game would otherwise be asked for
    // a name; CannotWrite must be found first.
    QCOMPARE(SaveRecord(dir.path(), ScoreText(QStringLiteral("")), dialogs, waiter),
             SaveResult::CannotWrite);
    QVERIFY(dialogs.prompts.isEmpty());
    QCOMPARE(dialogs.messages, QStringList{CannotWrite});
    // The folder is left in place, not removed or replaced.
    QVERIFY(QFileInfo(recordsPath(dir.path())).isDir());
}

void TestSaveRecord::damagedFileLosesNoLineOnTheNextRecord()
{
    // Random bytes, about 2,000 lines and 100 KB (far past 1000 lines and 32,767 characters),
    // numbers too large for any width, lines with several separators, an unfinished last line.
    QRandomGenerator random(1251);
    QByteArray plainBytes;
    int recordLines = 0;
    for (int line = 0; line < 2000; ++line) {
        const int length = int(random.bounded(100));
        for (int i = 0; i < length; ++i) {
            char byte = static_cast<char>(random.bounded(256));
            // A random line feed is replaced so that the loop makes exactly 2000 lines, followed
            // by the unfinished tail.
            plainBytes.append(byte == '\n' ? 'x' : byte);
        }
        // Every fourth line gets no separator; the other three carry a huge negative number,
        // several separators, or a plain eight-digit number.
        switch (line % 4) {
        case 0:
            plainBytes += " == -99999999999999999999";
            break;
        case 1:
            plainBytes += "== 9 == 1e400";
            break;
        case 2:
            plainBytes += " == 12345678";
            break;
        default:
            break;
        }
        plainBytes += '\n';
    }
    plainBytes += "unfinished == 5";
    const QString before = fromWindows1251(plainBytes);
    const QStringList beforeLines = splitLines(before);
    // Only complete lines are counted, so the unfinished tail is not among the 2000.
    QCOMPARE(beforeLines.size(), 2000);
    for (const QString& line : beforeLines)
        recordLines += line.contains(u"==") ? 1 : 0;
    QVERIFY(plainBytes.size() > 100000);

    QTemporaryDir dir;
    // Scramble turns plain bytes into file bytes here and file bytes back into plain bytes further
    // on, so it is applied the same way in both directions.
    QVERIFY(writeFileBytes(dir.path(), Scramble(plainBytes)));
    QCOMPARE(ShowRecords(dir.path()).lines.size(), recordLines);

    ScriptedDialogs dialogs;
    CountingWaiter waiter;
    dialogs.answers = {"Оля"};
    QCOMPARE(SaveRecord(dir.path(), ScoreText(QStringLiteral("2000000000")), dialogs, waiter),
             SaveResult::Done);
    // One prompt shows that none of the stored numbers counts as at least 2000000000.
    QCOMPARE(dialogs.prompts.size(), 1);
    const QStringList afterLines = splitLines(plainText(dir.path()));
    QCOMPARE(afterLines.size(), 2001);
    QCOMPARE(afterLines.first(2000), beforeLines);
    QCOMPARE(afterLines.last(), QStringLiteral("Оля == 2000000000"));
    // Every byte of the old lines is written back as it was.
    QVERIFY(Scramble(fileBytes(dir.path()))
                .startsWith(plainBytes.first(plainBytes.lastIndexOf('\n') + 1)));
    QCOMPARE(ShowRecords(dir.path()).lines.size(), recordLines + 1);
}

void TestSaveRecord::hugeStoredNumberIsClampedNotWrapped()
{
    // 4294967376 would wrap to 80 in 32 bits; clamped it is above every possible score.
    QTemporaryDir dir;
    // 4294967376 is 2^32 + 80; if it wrapped, a score of 32767 would beat it and ask a name.
    QVERIFY(writePlainText(dir.path(), QStringLiteral("Вася == 4294967376\n")));
    const QByteArray bytes = fileBytes(dir.path());
    ScriptedDialogs dialogs;
    CountingWaiter waiter;
    dialogs.answers = {"Оля"};
    QCOMPARE(SaveRecord(dir.path(), ScoreText(QStringLiteral("32767")), dialogs, waiter),
             SaveResult::Done);
    // No prompt and unchanged bytes show the stored value is treated as higher than 32767.
    QVERIFY(dialogs.prompts.isEmpty());
    QCOMPARE(fileBytes(dir.path()), bytes);
}

void TestSaveRecord::noTemporaryFileIsLeftBehind()
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    CountingWaiter waiter;
    dialogs.answers = {"Вася", "Петя"};
    QCOMPARE(SaveRecord(dir.path(), ScoreText(QStringLiteral("5")), dialogs, waiter),
             SaveResult::Done);
    QCOMPARE(SaveRecord(dir.path(), ScoreText(QStringLiteral("6")), dialogs, waiter),
             SaveResult::Done);
    // Hidden entries are listed too, so a leftover temporary file of any name would make the list
    // longer than the records file alone.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"zembrit.rec"});
}

void TestSaveRecord::recordStoredByAnotherGameMeanwhileIsKept_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("otherScore"); // the other game's, stored while we ask the name
    QTest::addColumn<QString>("after");

    // Ours always scores 70 and answers Оля; the other game answers Петя with the row's score.
    const QString one = QStringLiteral("Вася == 50\n");
    // The other game stores first, with less: ours still beats it and goes after it.
    QTest::newRow("other record lower") << one << "60" << one + "Петя == 60\nОля == 70\n";
    // The other game stores first, with more: ours is no record any more.
    QTest::newRow("other record higher") << one << "80" << one + "Петя == 80\n";
    // Equal is no record, the same rule as for the file read at the start.
    QTest::newRow("other record equal") << one << "70" << one + "Петя == 70\n";
    // Both games found no file, so both asked whatever the score; the one that writes second
    // stores only when it beats what the first one stored.
    QTest::newRow("first record, other lower") << NoFile << "60"
                                               << "Петя == 60\nОля == 70\n";
    QTest::newRow("first record, other higher") << NoFile << "80"
                                                << "Петя == 80\n";
    // The other game stores a line without points, which 70 still beats.
    QTest::newRow("first record, other without points") << NoFile << ""
                                                        << "Петя == \nОля == 70\n";
}

void TestSaveRecord::recordStoredByAnotherGameMeanwhileIsKept()
{
    QFETCH(QString, before);
    QFETCH(QString, otherScore);
    QFETCH(QString, after);

    QTemporaryDir dir;
    QVERIFY(layOut(dir.path(), before));
    // The other game runs its whole record entry while ours shows the name box; no lock is
    // held meanwhile, or the other game would have to wait for ours.
    struct OtherGameDialogs final : Dialogs {
        void showMessage(const QString& text) override { messages << text; }
        QString askText(const Question&) override
        {
            lockFree = folderLockIsFree(folder);
            ScriptedDialogs other;
            other.answers = {QStringLiteral("Петя")};
            CountingWaiter waiter;
            otherResult = SaveRecord(folder, ScoreText(otherScore), other, waiter);
            otherPrompts = other.prompts.size();
            return QStringLiteral("Оля");
        }
        QString folder, otherScore;
        QStringList messages;
        bool lockFree = false;
        // Starts at CannotWrite so the check below fails unless the inner SaveRecord actually ran
        // and finished.
        SaveResult otherResult = SaveResult::CannotWrite;
        qsizetype otherPrompts = 0;
    } dialogs;
    CountingWaiter waiter;
    dialogs.folder = dir.path();
    dialogs.otherScore = otherScore;

    QCOMPARE(SaveRecord(dir.path(), ScoreText(QStringLiteral("70")), dialogs, waiter),
             SaveResult::Done);
    // The lock was free during our question, so holding it while asking would block the other
    // game.
    QVERIFY(dialogs.lockFree);
    QCOMPARE(dialogs.otherResult, SaveResult::Done);
    QCOMPARE(dialogs.otherPrompts, 1);
    QVERIFY(dialogs.messages.isEmpty());
    // Comparing lines first gives a readable difference on failure; the full comparison then also
    // checks the final line feed.
    QCOMPARE(splitLines(plainText(dir.path())), splitLines(after));
    QCOMPARE(plainText(dir.path()), after);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"zembrit.rec"});
}

void TestSaveRecord::lockOfAnotherGameIsWaitedFor_data()
{
    // At which pause of ours the other game lets go of the lock, having stored its record;
    // 0: it holds none, -1: it holds it throughout.
    QTest::addColumn<int>("letGoAt");
    // letGoAt is matched against the pause count passed to onPause; -1 is never matched, so the
    // lock stays held until the game gives up.
    QTest::newRow("no lock held: stored at once") << 0;
    QTest::newRow("let go during the wait: stored after the other's") << 3;
    QTest::newRow("held throughout: not stored, and the player told") << -1;
}

void TestSaveRecord::lockOfAnotherGameIsWaitedFor()
{
    QFETCH(int, letGoAt);
    // The other game holds the lock over its read and write; ours, given its name meanwhile,
    // waits for it and then reads what the other one wrote. Had ours written past the lock, the
    // other game's write (of what it read before ours) would have removed ours without a word.
    QTemporaryDir dir;
    const QString before = QStringLiteral("Вася == 50\n");
    const QString others = QStringLiteral("Петя == 60\n");
    QVERIFY(writePlainText(dir.path(), before));
    // Constructing the FolderLock takes the lock on the folder, as held() confirms for the rows
    // that keep it.
    FolderLock lock(dir.path());
    if (letGoAt == 0)
        lock.unlock();
    else
        QVERIFY(lock.held());

    ScriptedDialogs dialogs;
    dialogs.answers = {QStringLiteral("Оля")};
    CountingWaiter waiter;
    bool busyWhileWaiting = true;
    // Called at each pause with the number of pauses so far; at the chosen pause it writes the
    // other game's line and then releases the lock, in that order, as a game holding the lock
    // would.
    waiter.onPause = [&](int pauses) {
        // The waiter must report busy at every pause, not only at some.
        busyWhileWaiting = busyWhileWaiting && waiter.busy;
        if (pauses == letGoAt) {
            QVERIFY(writePlainText(dir.path(), before + others));
            lock.unlock();
        }
    };
    QCOMPARE(SaveRecord(dir.path(), ScoreText(QStringLiteral("70")), dialogs, waiter),
             SaveResult::Done);
    QVERIFY(!waiter.busy);
    QVERIFY(busyWhileWaiting);
    // No wait is begun when the lock is already free, and exactly one otherwise.
    QCOMPARE(waiter.begun, letGoAt == 0 ? 0 : 1);
    if (letGoAt < 0) {
        // The game waits a few seconds for a game that is writing, and no longer.
        QVERIFY2(waiter.waited >= 3000 && waiter.waited <= 10000,
                 qPrintable(QString::number(waiter.waited)));
        QCOMPARE(dialogs.messages, QStringList{CannotWrite});
        QCOMPARE(plainText(dir.path()), before);
    } else {
        QVERIFY(dialogs.messages.isEmpty());
        // After waiting, ours rereads the file, so the other game's line comes before ours.
        QCOMPARE(plainText(dir.path()),
                 before + (letGoAt > 0 ? others : QString()) + QStringLiteral("Оля == 70\n"));
    }
    // Neither the lock nor a temporary file may be left behind in any row.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"zembrit.rec"});
}

// QTEST_GUILESS_MAIN provides main with a QCoreApplication, which installTranslator needs; the moc
// include is required because Q_OBJECT is declared in this source.
QTEST_GUILESS_MAIN(TestSaveRecord)
#include "tst_saverecord.moc"
