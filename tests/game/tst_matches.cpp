/*
 * Checks ClearMatches and AddScore. ClearMatches finds runs of four or more equal cells across,
 * down or on a diagonal, flashes them, drops the cells above and adds to the score. AddScore
 * updates the score box. Each Fixture parses the bottom rows of a fake well and hooks the fake
 * event pump to note the score text whenever it changes. A test can therefore see the score after
 * every run, along with the recorded paint, pauses and event calls in order.
 */
#include "fakes/fakewell.h"
#include "fakes/wellstrings.h"
#include "game/matches.h"
#include "game/paint.h"
#include "game/well.h"

#include <QTest>

namespace {

struct Fixture : FakeWell {
    QStringList scoreTexts; // the score box after each AddScore

    explicit Fixture(const QStringList& rows)
    {
        well.board = wellstrings::parse(rows);
        // Runs whenever the code under test lets events in; a value equal to the last one noted is
        // not noted again, so each score shows once.
        events.onEvents = [this] {
            if (score.value != (scoreTexts.isEmpty() ? QString() : scoreTexts.last()))
                scoreTexts << score.value;
        };
    }
};

// `rows` cells of the leftmost column, blue and grey taking turns from the top: a stack
// without runs.
QStringList striped(int rows)
{
    QStringList well;
    // No two neighbours in the column match, so no run can form.
    for (int i = 0; i < rows; ++i)
        well << QString::fromLatin1(i % 2 ? "g........" : "b........");
    return well;
}

const QStringList redFour(4, QStringLiteral("r........"));

RecordingSurface::Op cellOp(int x1, int y1, int x2, int y2, ColorCode code)
{
    // Cell x1, y1 to x2, y2 in twips: cell 1, 16 gives 0, 15 * CELL to CELL, 16 * CELL.
    return {(x1 - 1) * CELL, (y1 - 1) * CELL, x2 * CELL, y2 * CELL, paletteRgb(code)};
}

} // namespace

class TestMatches : public QObject {
    Q_OBJECT
private slots:
    void sweepsRemoveRunsAndScore_data();
    void sweepsRemoveRunsAndScore();
    void removalPaintsFlashThenEachColumnTopDown_data();
    void removalPaintsFlashThenEachColumnTopDown();
    void eachRunHoldsTheFlashAndLetsEventsInTwice();
    void aWellWithoutRunsIsLeftAlone();
    void addScoreReadsTheBoxAndSaturates_data();
    void addScoreReadsTheBoxAndSaturates();
};

void TestMatches::sweepsRemoveRunsAndScore_data()
{
    QTest::addColumn<QStringList>("before"); // bottom rows; the rows above are empty
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("scores"); // the score box after each run

    // Three in a row are not a run, so nothing changes and no score is added.
    QTest::newRow("three across stay")
        << QStringList{"rrr......"} << QStringList{"rrr......"} << QStringList{};
    // Row 16 goes and the two rows above drop into rows 15 and 16.
    QTest::newRow("four across fall by one under stacks")
        << QStringList{"gb.......", "bgcl.....", "rrrr....."}
        << QStringList{"gb.......", "bgcl....."} << QStringList{"4"};
    // Six cells make one run scored 6, not several runs of four.
    QTest::newRow("six across are one run")
        << QStringList{"rrrrrr..."} << QStringList{} << QStringList{"6"};
    // Sixteen rows in all: the red cells in rows 3 to 6 go, and the two striped cells above fall
    // onto the ten below, continuing the stripe, so twelve striped rows remain.
    QTest::newRow("vertical in rows 3 to 6 with two cells above")
        << striped(2) + redFour + striped(10) << striped(12) << QStringList{"4"};
    QTest::newRow("vertical reaching row 1")
        << redFour + striped(12) << striped(12) << QStringList{"4"};
    QTest::newRow("rising diagonal into the lower left corner")
        << QStringList{"...r.....", "..rb.....", ".rbg.....", "rbgc....."}
        << QStringList{"...b.....", "..bg.....", ".bgc....."} << QStringList{"4"};
    QTest::newRow("falling diagonal into the lower right corner")
        << QStringList{".....r...", ".....br..", ".....gbr.", ".....cgbr"}
        << QStringList{".....b...", ".....gb..", ".....cgb."} << QStringList{"4"};
    QTest::newRow("L sharing its corner scores 4 then 8")
        << QStringList{"..g......", "..rrrr...", "..rbgb...", "..rgbg...", "..rbgb..."}
        << QStringList{"...bgb...", "...gbg...", "...bgb..."} << QStringList{"4", "12"};
    // Seven rows are rows 10 to 16: the r cells at x 4, rows 10 to 13, go first as a vertical run,
    // which breaks row 13's four across into r . r r, so only 4 is scored.
    QTest::newRow("vertical found before the line through its foot")
        << QStringList{"...r.....", "...r.....", "...r.....", "..rrrr...",
                       "..bgbg...", "..gbgb...", "..bgbg..."}
        << QStringList{"..r.rr...", "..bgbg...", "..gbgb...", "..bgbg..."} << QStringList{"4"};
    QTest::newRow("two sweeps add 4 and 9, then 4")
        << QStringList{"........r", "..ccc...r", "..rbrc..r", "lllllb..r"}
        << QStringList{"..rbrb..."} << QStringList{"4", "13", "17"};
}

void TestMatches::sweepsRemoveRunsAndScore()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QStringList, scores);
    Fixture f(before);
    ClearMatches(f.well);
    COMPARE_WELL(wellstrings::print(f.well.board), wellstrings::print(wellstrings::parse(after)));
    QCOMPARE(f.scoreTexts, scores);
    QCOMPARE(f.score.value, scores.isEmpty() ? QString() : scores.last());
    QVERIFY(!f.well.Clearing);
}

void TestMatches::removalPaintsFlashThenEachColumnTopDown_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QList<QList<int>>>("flashes"); // blocks x1, y1, x2, y2, in painting order
    QTest::addColumn<QList<QList<int>>>("columns"); // x and lowest removed row, in order

    QTest::newRow("horizontal: one box, then columns left to right")
        << QStringList{"gb.......", "bgcl.....", "rrrr....."} << QList<QList<int>>{{1, 16, 4, 16}}
        << QList<QList<int>>{{1, 16}, {2, 16}, {3, 16}, {4, 16}};
    // Six rows are rows 11 to 16; the r cells fill rows 12 to 15 of column 1, so it is repainted
    // from row 1 to 15.
    QTest::newRow("vertical: one box, one column")
        << QStringList{"b........", "r........", "r........", "r........", "r........", "g........"}
        << QList<QList<int>>{{1, 12, 1, 15}} << QList<QList<int>>{{1, 15}};
    QTest::newRow("rising: cell by cell from the lower left")
        << QStringList{"...r.....", "..rb.....", ".rbg.....", "rbgc....."}
        << QList<QList<int>>{{1, 16, 1, 16}, {2, 15, 2, 15}, {3, 14, 3, 14}, {4, 13, 4, 13}}
        << QList<QList<int>>{{1, 16}, {2, 15}, {3, 14}, {4, 13}};
    QTest::newRow("falling: cell by cell from the upper left")
        << QStringList{".....r...", ".....br..", ".....gbr.", ".....cgbr"}
        << QList<QList<int>>{{6, 13, 6, 13}, {7, 14, 7, 14}, {8, 15, 8, 15}, {9, 16, 9, 16}}
        << QList<QList<int>>{{6, 13}, {7, 14}, {8, 15}, {9, 16}};
}

void TestMatches::removalPaintsFlashThenEachColumnTopDown()
{
    QFETCH(QStringList, before);
    QFETCH(QList<QList<int>>, flashes);
    QFETCH(QList<QList<int>>, columns);
    Fixture f(before);
    ClearMatches(f.well);

    // One run: each column is repainted right after its own drop, so it shows the final board.
    std::vector<RecordingSurface::Op> expected;
    // Flash boxes come first, in the order the run's cells are painted.
    for (const QList<int>& b : flashes)
        expected.push_back(cellOp(b[0], b[1], b[2], b[3], FLASH));
    // Each column is then painted from row 1 down to its lowest removed row, in the board's final
    // colours.
    for (const QList<int>& c : columns)
        for (int y = 1; y <= c[1]; ++y)
            expected.push_back(cellOp(c[0], y, c[0], y, f.well.board(c[0], y)));
    QCOMPARE(f.surface.ops.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        QVERIFY2(f.surface.ops[i] == expected[i], qPrintable(QString("operation %1").arg(i)));
}

void TestMatches::eachRunHoldsTheFlashAndLetsEventsInTwice()
{
    Fixture f({"..g......", "..rrrr...", "..rbgb...", "..rgbg...", "..rbgb..."});
    QList<bool> clearingAtEvents;
    QList<int> flashedCellsAtEvents;
    // Counts the yellow cells on screen each time events are let in, with the Clearing flag at
    // that moment.
    f.events.onEvents = [&] {
        clearingAtEvents << f.well.Clearing;
        int yellow = 0;
        for (int y = 1; y <= 16; ++y)
            for (int x = 1; x <= 9; ++x)
                yellow += f.surface.cell(x, y) == paletteRgb(FLASH);
        flashedCellsAtEvents << yellow;
    };
    ClearMatches(f.well);
    // One 300 ms pause per run, two runs on this board.
    QCOMPARE(f.pause.sleeps, (std::vector<int>{300, 300}));
    QCOMPARE(clearingAtEvents, (QList<bool>{true, true, true, true}));
    // The flash is on screen at the first point of each run, gone by the second.
    QCOMPARE(flashedCellsAtEvents, (QList<int>{4, 0, 4, 0}));
    QVERIFY(!f.well.Clearing);
}

void TestMatches::aWellWithoutRunsIsLeftAlone()
{
    // No four equal cells line up here, across, down or on a diagonal.
    Fixture f({"rrr.ccc..", "bbbrgggr.", "rgbrgbrgb"});
    f.score.value = QString();
    const Board before = f.well.board;
    ClearMatches(f.well);
    COMPARE_WELL(wellstrings::print(f.well.board), wellstrings::print(before));
    QVERIFY(f.surface.ops.empty());
    QCOMPARE(f.events.count, 0);
    QVERIFY(f.pause.sleeps.empty());
    // The score box is not touched at all, not even set to a number.
    QVERIFY(f.score.value.isNull());
}

void TestMatches::addScoreReadsTheBoxAndSaturates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QString>("result");
    // An empty box counts as 0.
    QTest::newRow("empty box") << "" << 4 << "4";
    QTest::newRow("adds to the number") << "4" << 9 << "13";
    QTest::newRow("reads past a leading space") << " 12" << 4 << "16";
    // Text that is no number counts as 0 too.
    QTest::newRow("text that is no number") << "abc" << 5 << "5";
    // The score tops out at 32767, the largest 16-bit signed value.
    QTest::newRow("up to the top") << "32760" << 7 << "32767";
    QTest::newRow("stops at the top") << "32760" << 9 << "32767";
    QTest::newRow("stays at the top") << "32767" << 4 << "32767";
}

void TestMatches::addScoreReadsTheBoxAndSaturates()
{
    QFETCH(QString, text);
    QFETCH(int, amount);
    QFETCH(QString, result);
    Fixture f({});
    f.score.value = text;
    AddScore(f.well, static_cast<std::int16_t>(amount));
    QCOMPARE(f.score.value, result);
    // Each AddScore lets events in exactly once.
    QCOMPARE(f.events.count, 1);
}

QTEST_GUILESS_MAIN(TestMatches)
#include "tst_matches.moc"
