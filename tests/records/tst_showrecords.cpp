/*
 * Checks that ShowRecords reads the records file in a folder and lists its "name == score" lines
 * as padded text, highest score first. Each listing test writes text into a temporary folder with
 * writePlainText, calls ShowRecords on that folder, and compares the returned RecordsListing's
 * state and lines. A missing file gives Absent, and a folder in the file's place gives Unreadable;
 * both list nothing. A seeded random test checks that exchangeOrder puts int16_t score tables in
 * the same order as exchangeProcedure.
 */
#include "exchangeprocedure.h"
#include "fixtures/recordsfixture.h"
#include "records/exchangeorder.h"
#include "records/showrecords.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

using namespace recordsfixture;

namespace {

// Builds the padding of the expected lines; in every row whose name and score fit, the line comes
// to 22 characters, e.g. 11 spaces, "Оля", 6 spaces and "81".
QString spaces(int n)
{
    return QString(n, u' ');
}

} // namespace

class TestShowRecords : public QObject {
    Q_OBJECT
private slots:
    void listsRecordLinesBestFirst_data();
    void listsRecordLinesBestFirst();
    void noRecordsFileListsNothing_data();
    void noRecordsFileListsNothing();
    void showingTwiceGivesTheSameList();
    void everyRecordLineOfALongFileIsListed();

    void fastOrderMatchesTheExchangeProcedure_data();
    void fastOrderMatchesTheExchangeProcedure();
    void manyLinesAreAllListed_data();
    void manyLinesAreAllListed();
};

void TestShowRecords::listsRecordLinesBestFirst_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("best first") << "Вася == 50\nПетя == 80\nОля == 81\n"
                                << QStringList({spaces(11) + "Оля" + spaces(6) + "81",
                                                spaces(10) + "Петя" + spaces(6) + "80",
                                                spaces(10) + "Вася" + spaces(6) + "50"});
    // Ties do not all keep file order: the 20s stay B before D, while the 10s come out C before A,
    // as the exchange order places them.
    QTest::newRow("equal scores in the exchange order")
        << "A == 10\nB == 20\nC == 10\nD == 20\n"
        << QStringList({spaces(13) + "B" + spaces(6) + "20", spaces(13) + "D" + spaces(6) + "20",
                        spaces(13) + "C" + spaces(6) + "10", spaces(13) + "A" + spaces(6) + "10"});
    // An empty name still takes its padding, so the score stays at the line's right end.
    QTest::newRow("name of spaces") << " == 7\n" << QStringList({spaces(21) + "7"});
    QTest::newRow("no points") << "Вася == \n" << QStringList({spaces(10) + "Вася" + spaces(8)});
    // Empty lines and lines without the separator are dropped, not listed as blank.
    QTest::newRow("lines without separator skipped")
        << "\nмусор\nОля == 81\n\nab500\n"
        << QStringList({spaces(11) + "Оля" + spaces(6) + "81"});
    QTest::newRow("text after the last line feed not shown")
        << "Оля == 81\nПетя == 99" << QStringList({spaces(11) + "Оля" + spaces(6) + "81"});
    QTest::newRow("long parts shown whole") << "Очень длинное имя игрока == 1234567\n"
                                            << QStringList({"Очень длинное имя игрока   1234567"});
    // The score text is shown as written even though it does not fit in 16 bits.
    QTest::newRow("score beyond the 16-bit range sorts as the highest")
        << "Оля == 5000\nВася == 70000\n"
        << QStringList({spaces(10) + "Вася" + spaces(3) + "70000",
                        spaces(11) + "Оля" + spaces(4) + "5000"});
    // An empty file still counts as Listed, unlike a missing one, but with no lines.
    QTest::newRow("empty file") << "" << QStringList();
}

void TestShowRecords::listsRecordLinesBestFirst()
{
    QFETCH(QString, plain);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    QVERIFY(writePlainText(dir.path(), plain));
    const RecordsListing listing = ShowRecords(dir.path());
    QCOMPARE(listing.state, RecordsListing::State::Listed);
    QCOMPARE(listing.lines, lines);
}

void TestShowRecords::noRecordsFileListsNothing_data()
{
    QTest::addColumn<bool>("folderOfThatName");
    QTest::addColumn<int>("state");
    QTest::newRow("nothing there") << false << int(RecordsListing::State::Absent);
    // Like a link or a pipe at the name: no records file, and no records file can be made.
    QTest::newRow("a folder named zembrit.rec") << true << int(RecordsListing::State::Unreadable);
}

void TestShowRecords::noRecordsFileListsNothing()
{
    QFETCH(bool, folderOfThatName);
    QFETCH(int, state);
    QTemporaryDir dir;
    if (folderOfThatName)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("zembrit.rec")));
    const RecordsListing listing = ShowRecords(dir.path());
    QCOMPARE(listing.state, RecordsListing::State(state));
    QVERIFY(listing.lines.isEmpty());
}

void TestShowRecords::showingTwiceGivesTheSameList()
{
    QTemporaryDir dir;
    QVERIFY(writePlainText(dir.path(), QStringLiteral("Вася == 50\nПетя == 80\n")));
    const QStringList first = ShowRecords(dir.path()).lines;
    QCOMPARE(first.size(), 2);
    // A second listing of the same folder must match the first, so reading leaves the file as it
    // was.
    QCOMPARE(ShowRecords(dir.path()).lines, first);
}

void TestShowRecords::everyRecordLineOfALongFileIsListed()
{
    // More than the 1000 entries of the old table, and more than 32,767 characters.
    QString plain;
    // Each line's score equals its index, so Игрок2499 must come first and Игрок0 last.
    for (int i = 0; i < 2500; ++i)
        plain += QStringLiteral("Игрок%1 == %2\n").arg(i).arg(i);
    QVERIFY(plain.size() > 32767);
    QTemporaryDir dir;
    QVERIFY(writePlainText(dir.path(), plain));
    const RecordsListing listing = ShowRecords(dir.path());
    QCOMPARE(listing.lines.size(), 2500);
    QCOMPARE(listing.lines.first(), spaces(5) + "Игрок2499" + spaces(4) + "2499");
    QCOMPARE(listing.lines.last(), spaces(8) + "Игрок0" + spaces(7) + "0");
}

void TestShowRecords::fastOrderMatchesTheExchangeProcedure_data()
{
    QTest::addColumn<int>("tables");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("distinctScores");
    QTest::newRow("short tables, many ties") << 20000 << 12 << 3;
    QTest::newRow("short tables, few ties") << 5000 << 12 << 40;
    QTest::newRow("longer tables, many ties") << 300 << 400 << 5;
    QTest::newRow("longer tables, some ties") << 300 << 400 << 60;
    QTest::newRow("all of the 16-bit range") << 50 << 1000 << 65536;
}

void TestShowRecords::fastOrderMatchesTheExchangeProcedure()
{
    QFETCH(int, tables);
    QFETCH(int, maxLength);
    QFETCH(int, distinctScores);
    // A fixed seed makes a failing table reproducible from the message.
    QRandomGenerator random(20261213);
    for (int table = 0; table < tables; ++table) {
        // Lengths run from 0 to maxLength inclusive, so empty and one-score tables are tested too.
        std::vector<std::int16_t> scores(random.bounded(maxLength + 1));
        // For the full range, -32768 plus bounded(65536) covers every int16_t; otherwise scores
        // start between -50 and 49 and span distinctScores values, so few distinct values give
        // many ties.
        const int lowest = distinctScores >= 65536 ? -32768 : int(random.bounded(100)) - 50;
        for (auto& score : scores)
            score = static_cast<std::int16_t>(lowest + int(random.bounded(distinctScores)));
        const auto expected = exchangeProcedure(scores);
        const auto actual = exchangeOrder(scores);
        // The failing table is printed as comma-separated scores so it can be rerun alone.
        if (actual != expected) {
            QStringList text;
            for (const auto score : scores)
                text << QString::number(score);
            QFAIL(qPrintable("different order for " + text.join(u',')));
        }
    }
}

void TestShowRecords::manyLinesAreAllListed_data()
{
    QTest::addColumn<QString>("shape");
    QTest::newRow("ascending, as the game writes it") << "ascending";
    QTest::newRow("ties interleaved with higher scores") << "interleaved";
    QTest::newRow("random") << "random";
}

void TestShowRecords::manyLinesAreAllListed()
{
    QFETCH(QString, shape);
    QTemporaryDir dir;
    QVERIFY(writePlainText(dir.path(), manyRecordLines(shape)));
    const RecordsListing listing = ShowRecords(dir.path());
    // Only the count is checked here; the file's shape comes from manyRecordLines.
    QCOMPARE(listing.lines.size(), ManyLines);
}

QTEST_GUILESS_MAIN(TestShowRecords)
#include "tst_showrecords.moc"
