// The keys and letters that give the game's commands, and the manual pages and the README that
// name them: all read from one table.

#include "catalogues/catalogues.h"
#include "platform/language.h"
#include "ui/commandkeys.h"

#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

Q_DECLARE_METATYPE(Command)

namespace {

using Commands = QList<Command>;

// The key names and letters of the lines that start a manual page's items (.B and .BR lines)
// between the heading `section` and the next.
QStringList namesInManualSection(const QString& page, const QString& section)
{
    QFile file(QStringLiteral(ZEMBRIT_SOURCE_DIR "/data/") + page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype start = text.indexOf(QStringLiteral(".SH ") + section + u'\n');
    const qsizetype end = text.indexOf(QStringLiteral("\n.SH "), start + 1);
    if (start < 0)
        return {};
    QStringList names;
    static const QRegularExpression item(QStringLiteral("^\\.BR? (.*)$"),
                                         QRegularExpression::MultilineOption);
    // A request's arguments: words, or quoted strings; the separators between names dropped.
    static const QRegularExpression argument(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    for (const QRegularExpressionMatch& m : item.globalMatch(text.mid(start, end - start))) {
        QStringList words;
        for (const QRegularExpressionMatch& a : argument.globalMatch(m.captured(1))) {
            const QString word = (a.hasCaptured(1) ? a.captured(1) : a.captured(2)).trimmed();
            if (!word.isEmpty() && word != u',' && word != u"or" && word != u"или")
                words << word;
        }
        names << words.join(u'|');
    }
    return names;
}

// The items a page lists the keys in, in the table's order: the steering keys two to an item
// as the pages pair them (Left, Right | Up, Down | Space), by the names Qt gives them; then each
// letter's command, its two letters in `letters` ("%1" the Latin one, "%2" the Cyrillic one).
// The names of an item joined by `separator`.
QStringList keyItems(QKeySequence::SequenceFormat format, const QString& separator,
                     const QString& letters)
{
    QStringList steering;
    QStringList items;
    for (const CommandBinding& binding : commandBindings()) {
        if (binding.letter == 0)
            steering << QKeySequence(binding.key).toString(format);
        else
            items << letters.arg(latinOnTheSameKey(QChar(binding.letter)), QChar(binding.letter));
    }
    return QStringList{steering.mid(0, 2).join(separator), steering.mid(2, 2).join(separator),
                       steering.mid(4).join(separator)} +
           items;
}

// Translates the key line alone, into `pattern`.
class KeyLinePattern final : public QTranslator {
public:
    explicit KeyLinePattern(const QString& pattern) : m_pattern(pattern) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, "frmAbout") == 0 && qstrcmp(source, "%1 (%2) - %3;") == 0
                   ? m_pattern
                   : QString();
    }

private:
    QString m_pattern;
};

} // namespace

class TestCommandKeys : public QObject {
    Q_OBJECT
private slots:
    void keysAndLettersGiveTheirCommands_data();
    void keysAndLettersGiveTheirCommands();
    void keyLinesNameTheLettersPressed_data();
    void keyLinesNameTheLettersPressed();
    void keyLinesFillEachMarkerByItsNumber_data();
    void keyLinesFillEachMarkerByItsNumber();
    void manualPagesNameEachCommandsKeys_data();
    void manualPagesNameEachCommandsKeys();
    void readmeNamesEachCommandsKeys();
};

void TestCommandKeys::keysAndLettersGiveTheirCommands_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Commands>("commands");

    const struct {
        const char* name;
        int key;
        const char16_t* text;
        Commands commands;
    } rows[] = {
        {"left arrow", Qt::Key_Left, u"", {Command::Left}},
        {"right arrow", Qt::Key_Right, u"", {Command::Right}},
        {"up arrow", Qt::Key_Up, u"", {Command::CycleUp}},
        {"down arrow", Qt::Key_Down, u"", {Command::CycleDown}},
        {"space", Qt::Key_Space, u" ", {Command::Drop}},
        {"G", Qt::Key_G, u"G", {Command::Start}},
        {"g", Qt::Key_G, u"g", {Command::Start}},
        {"Cyrillic Pe", 0x41f, u"П", {Command::Start}},
        {"Cyrillic pe", 0x41f, u"п", {Command::Start}},
        {"f", Qt::Key_F, u"f", {Command::Pause}},
        {"Cyrillic a", 0x410, u"а", {Command::Pause}},
        {"J", Qt::Key_J, u"J", {Command::About}},
        {"Cyrillic O", 0x41e, u"О", {Command::About}},
        {"h", Qt::Key_H, u"h", {Command::Records}},
        {"Cyrillic Er", 0x420, u"Р", {Command::Records}},
        {"d", Qt::Key_D, u"d", {Command::Exit}},
        {"Cyrillic ve", 0x412, u"в", {Command::Exit}},
        // A letter from an input method comes without a key code.
        {"letter without a key code", 0, u"п", {Command::Start}},
        // The letters are read, not the key codes.
        {"G as a key code alone", Qt::Key_G, u"", {}},
        {"the key code of G typing Cyrillic Ge", Qt::Key_G, u"Г", {}},
        // Latin look-alikes of the Cyrillic letters are other characters.
        {"Latin A", Qt::Key_A, u"A", {}},
        {"Latin o", Qt::Key_O, u"o", {}},
        {"Latin P", Qt::Key_P, u"P", {}},
        {"Latin b", Qt::Key_B, u"b", {}},
        {"Latin z", Qt::Key_Z, u"z", {}},
        {"Cyrillic ef", 0x424, u"ф", {}},
        {"Cyrillic io", 0x401, u"ё", {}},
        {"Greek Alpha", 0x391, u"Α", {}},
        {"digit 1", Qt::Key_1, u"1", {}},
        {"full stop", Qt::Key_Period, u".", {}},
        {"return", Qt::Key_Return, u"\r", {}},
        {"enter", Qt::Key_Enter, u"\r", {}},
        {"escape", Qt::Key_Escape, u"\x1b", {}},
        {"tab", Qt::Key_Tab, u"\t", {}},
        {"backspace", Qt::Key_Backspace, u"\b", {}},
        {"page down", Qt::Key_PageDown, u"", {}},
        {"home", Qt::Key_Home, u"", {}},
        {"shift", Qt::Key_Shift, u"", {}},
        {"control G", Qt::Key_G, u"\x07", {}},
        {"unknown key", Qt::Key_unknown, u"", {}},
        // Several letters at once (an input method's text) give their commands in order; the
        // exit ends them.
        {"two letters", 0, u"gj", {Command::Start, Command::About}},
        {"letters around others", 0, u"x f.р", {Command::Pause, Command::Records}},
        {"exit ends the letters", 0, u"gdj", {Command::Start, Command::Exit}},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.key << QString::fromUtf16(r.text) << r.commands;
}

void TestCommandKeys::keysAndLettersGiveTheirCommands()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Commands, commands);

    const std::vector<Command> given = commandsOfKey(key, text);
    QCOMPARE(Commands(given.begin(), given.end()), commands);
}

void TestCommandKeys::keyLinesNameTheLettersPressed_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines"); // exactly; empty: the rule alone

    const QStringList spoken = builtCatalogues();
    QVERIFY(spoken.contains(QStringLiteral("ru")));
    QVERIFY(spoken.contains(QStringLiteral("en")));
    for (const QString& language : spoken) {
        QStringList lines;
        if (language == u"ru")
            lines = QStringList{"П (G) - Пуск игрушки;", "А (F) - Пауза/возобновление;",
                                "О (J) - О программе;", "Р (H) - Показать рекорды;",
                                "В (D) - Конец игры;"};
        else if (language == u"en")
            lines = QStringList{"G - Start a game;", "F - Pause or resume;", "J - About Zembrit;",
                                "H - Show the high scores;", "D - Exit the program;"};
        QTest::newRow(qPrintable(language)) << language << lines;
    }
}

// Russian names both letters on a key, as it always has; every other language names only the
// Latin letter, which its players press: the Russian layout's А, О, Р and В look like Latin
// letters on other keys.
void TestCommandKeys::keyLinesNameTheLettersPressed()
{
    QFETCH(QString, language);
    QFETCH(QStringList, lines);

    const GameLanguage shown(language);
    QStringList seen;
    for (const CommandBinding& binding : commandBindings()) {
        if (!binding.purpose.source)
            continue;
        const QString line = keyLine(binding);
        seen << line;
        if (language == u"ru")
            continue;
        const QString purpose = QCoreApplication::translate("frmAbout", binding.purpose.source,
                                                            binding.purpose.disambiguation);
        QVERIFY2(line.contains(purpose), qPrintable(line));
        const QString letters = QString(line).remove(purpose);
        QVERIFY2(letters.contains(latinOnTheSameKey(QChar(binding.letter))), qPrintable(line));
        QVERIFY2(!letters.contains(QChar(binding.letter)), qPrintable(line));
    }
    QCOMPARE(seen.size(), 5);
    if (!lines.isEmpty())
        QCOMPARE(seen, lines);
}

void TestCommandKeys::keyLinesFillEachMarkerByItsNumber_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("line"); // the start command's

    QTest::newRow("all three") << "%1 (%2) - %3;"
                               << "П (G) - Пуск игрушки;";
    QTest::newRow("the first left out") << "%2 - %3;"
                                        << "G - Пуск игрушки;";
    QTest::newRow("the second left out") << "%1 - %3;"
                                         << "П - Пуск игрушки;";
    QTest::newRow("in another order") << "%3: %2 (%1)"
                                      << "Пуск игрушки: G (П)";
    QTest::newRow("one twice") << "%2, %2: %3"
                               << "G, G: Пуск игрушки";
    QTest::newRow("a percent sign of its own") << "%2 - %3 (100%)"
                                               << "G - Пуск игрушки (100%)";
    QTest::newRow("a marker there is no value for") << "%2 - %3 %4"
                                                    << "G - Пуск игрушки %4";
}

void TestCommandKeys::keyLinesFillEachMarkerByItsNumber()
{
    QFETCH(QString, pattern);
    QFETCH(QString, line);

    KeyLinePattern translated(pattern);
    QCoreApplication::installTranslator(&translated);
    const QString seen = keyLine(commandBindings()[5]);
    QCoreApplication::removeTranslator(&translated);
    QCOMPARE(commandBindings()[5].command, Command::Start);
    QCOMPARE(seen, line);
}

void TestCommandKeys::manualPagesNameEachCommandsKeys_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("language");

    QTest::newRow("English") << "zembrit.6" << "KEYS"
                             << "en";
    QTest::newRow("Russian") << "zembrit.ru.6" << "КЛАВИШИ"
                             << "ru";
}

// Each command of a key or letter has an item of its own in the same order as the table (the
// steering keys two to an item, as the page pairs them), the language's own letter first; the
// keys by the names Qt gives them in that language.
void TestCommandKeys::manualPagesNameEachCommandsKeys()
{
    QFETCH(QString, page);
    QFETCH(QString, section);
    QFETCH(QString, language);

    const GameLanguage shown(language);
    const QStringList names = namesInManualSection(page, section);
    QVERIFY2(!names.isEmpty(), qPrintable(page));
    const QStringList expected =
        keyItems(QKeySequence::NativeText, QStringLiteral("|"),
                 language == "ru" ? QStringLiteral("%2|%1") : QStringLiteral("%1|%2"));
    QCOMPARE(names.mid(0, expected.size()), expected);
}

void TestCommandKeys::readmeNamesEachCommandsKeys()
{
    QFile file(QStringLiteral(ZEMBRIT_SOURCE_DIR "/README.md"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(file.readAll());
    QStringList rows;
    static const QRegularExpression row(QStringLiteral("^\\| ([^|]+) \\| [^|]+ \\|$"),
                                        QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& m : row.globalMatch(readme))
        rows << m.captured(1);
    const QStringList expected =
        keyItems(QKeySequence::PortableText, QStringLiteral(", "), QStringLiteral("%1 or %2"));
    const qsizetype first = rows.indexOf(expected.first());
    QVERIFY2(first >= 0, qPrintable(rows.join(u'\n')));
    QCOMPARE(rows.mid(first, expected.size()), expected);
}

QTEST_GUILESS_MAIN(TestCommandKeys)
#include "tst_commandkeys.moc"
