// The manual pages in English and Russian, held against each other and against the program: the
// same sections in the same order, OPTIONS naming every option the command line takes and no
// other, and the keys of the About and High Scores windows in KEYS.

#include "platform/commandline.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The headings of the two pages, section by section (".SH") and subsection (".SS", indented).
const struct {
    const char* english;
    const char* russian;
} headings[] = {
    {"NAME", "ИМЯ"},
    {"SYNOPSIS", "ОБЗОР"},
    {"DESCRIPTION", "ОПИСАНИЕ"},
    {"OPTIONS", "ПАРАМЕТРЫ"},
    {"KEYS", "КЛАВИШИ"},
    {"RECORDS", "РЕКОРДЫ"},
    {"  Where they are kept", "  Где они хранятся"},
    {"  How a record is stored", "  Как сохраняется рекорд"},
    {"  A folder that others may write", "  Папка, в которую могут писать другие"},
    {"  Sharing records in a family", "  Общий файл рекордов в семье"},
    {"ENVIRONMENT", "ОКРУЖЕНИЕ"},
    {"FILES", "ФАЙЛЫ"},
    {"SEE ALSO", "СМОТРИТЕ ТАКЖЕ"},
    {"AUTHOR", "АВТОРЫ"},
};

QString pageText(const QString& page)
{
    QFile file(QStringLiteral(ZEMBRIT_SOURCE_DIR "/data/") + page);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A request's arguments as words: quoted strings kept whole, the escapes that only guide the
// layout dropped ("\%"), a roff minus as the dash it prints.
QStringList words(QString arguments)
{
    arguments.remove(QStringLiteral("\\%")).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    QStringList found;
    static const QRegularExpression argument(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    for (const QRegularExpressionMatch& m : argument.globalMatch(arguments)) {
        const QString word = (m.hasCaptured(1) ? m.captured(1) : m.captured(2)).trimmed();
        if (!word.isEmpty())
            found << word;
    }
    return found;
}

// The headings in order, a subsection's indented by two spaces.
QStringList headingsOf(const QString& text)
{
    QStringList found;
    static const QRegularExpression heading(QStringLiteral("^\\.(SH|SS) (.*)$"),
                                            QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& m : heading.globalMatch(text))
        found << (m.captured(1) == u"SS" ? QStringLiteral("  ") : QString()) +
                     words(m.captured(2)).join(u' ');
    return found;
}

// The lines of a section, from its heading to the next section's.
QString section(const QString& text, const QString& name)
{
    const qsizetype start = text.indexOf(QStringLiteral("\n.SH ") + name + u'\n');
    if (start < 0)
        return {};
    const qsizetype end = text.indexOf(QStringLiteral("\n.SH "), start + 1);
    return text.mid(start, end < 0 ? -1 : end - start);
}

// The names of the items of a section (the .B and .BR lines after .TP), joined by "|" in each.
QStringList itemsOf(const QString& lines)
{
    QStringList found;
    static const QRegularExpression item(QStringLiteral("^\\.TP\\n\\.BR? (.*)$"),
                                         QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& m : item.globalMatch(lines)) {
        QStringList names = words(m.captured(1));
        names.removeAll(QStringLiteral(","));
        names.removeAll(QStringLiteral("or"));
        names.removeAll(QStringLiteral("или"));
        found << names.join(u'|');
    }
    return found;
}

// Every option a text names, by its name alone ("-platform", "--patterns" and "-qmljsdebugger="
// are "platform", "patterns" and "qmljsdebugger"), sorted, each once.
QStringList optionsNamedIn(QString lines)
{
    lines.remove(QStringLiteral("\\%")).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    static const QRegularExpression option(
        QStringLiteral("(?<![\\p{L}\\p{N}_-])--?([a-z][a-z0-9-]*)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : option.globalMatch(lines))
        found << m.captured(1);
    found.sort();
    found.removeDuplicates();
    return found;
}

} // namespace

class TestManualPages : public QObject {
    Q_OBJECT
private slots:
    void pagesHaveTheSameSections_data();
    void pagesHaveTheSameSections();
    void optionsAreThoseTheCommandLineTakes_data();
    void optionsAreThoseTheCommandLineTakes();
    void windowKeysAreListed_data();
    void windowKeysAreListed();
};

void TestManualPages::pagesHaveTheSameSections_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("sections");

    QStringList english;
    QStringList russian;
    for (const auto& h : headings) {
        english << QString::fromUtf8(h.english);
        russian << QString::fromUtf8(h.russian);
    }
    QTest::newRow("English") << "zembrit.6" << english;
    QTest::newRow("Russian") << "zembrit.ru.6" << russian;
}

void TestManualPages::pagesHaveTheSameSections()
{
    QFETCH(QString, page);
    QFETCH(QStringList, sections);

    const QString text = pageText(page);
    QVERIFY2(!text.isEmpty(), qPrintable(page));
    QCOMPARE(headingsOf(text), sections);
}

void TestManualPages::optionsAreThoseTheCommandLineTakes_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("section");

    QTest::newRow("English") << "zembrit.6" << "OPTIONS";
    QTest::newRow("Russian") << "zembrit.ru.6" << "ПАРАМЕТРЫ";
}

// Both ways: an option the page names that the program refuses misleads the player, and one
// the program takes that the page leaves out is a secret.
void TestManualPages::optionsAreThoseTheCommandLineTakes()
{
    QFETCH(QString, page);
    QFETCH(QString, section);

    const QStringList named = optionsNamedIn(::section(pageText(page), section));
    QStringList taken;
    for (const QString& option : commandLineOptions())
        taken << option.mid(option.startsWith(QStringLiteral("--")) ? 2 : 1);
    taken.sort();
    QCOMPARE(named, taken);

    // And the program takes each as the page writes it.
    for (const QString& name : named) {
        const CommandLine line =
            parseCommandLine({QStringLiteral("zembrit"), u'-' + name, QStringLiteral("value")});
        QVERIFY2(!line.errors.contains(QStringLiteral("неизвестный параметр")),
                 qPrintable(line.errors));
    }
}

void TestManualPages::windowKeysAreListed_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("English") << "zembrit.6" << "KEYS"
                             << QStringList{"Escape", "Tab|Shift+Tab", "Return|Enter|Space"};
    QTest::newRow("Russian") << "zembrit.ru.6" << "КЛАВИШИ"
                             << QStringList{"Escape", "Tab|Shift+Tab", "Return|Enter|Пробел"};
}

// After the commands' keys, which tst_commandkeys holds against the game's table, the keys of
// the About and High Scores windows.
void TestManualPages::windowKeysAreListed()
{
    QFETCH(QString, page);
    QFETCH(QString, section);
    QFETCH(QStringList, keys);

    const QStringList items = itemsOf(::section(pageText(page), section));
    QVERIFY2(items.size() >= keys.size(), qPrintable(items.join(u'\n')));
    QCOMPARE(items.mid(items.size() - keys.size()), keys);
}

QTEST_GUILESS_MAIN(TestManualPages)
#include "tst_manualpages.moc"
