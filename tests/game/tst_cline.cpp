/*
 * Drives cline, a column of four coloured cells, on a fake well that records every painted box,
 * and checks how columns are dealt colours, move, rotate, land and drop. A Fixture builds the
 * board from text rows, lets the player steer and starts a one-second timer. Each test then builds
 * a column on it, sets its place and calls one method. It then compares the column's X and Y, the
 * board, the well's Landed and Steerable flags, the timer and the recorded paint.
 */
#include "fakes/fakewell.h"
#include "fakes/wellstrings.h"
#include "game/cline.h"
#include "game/well.h"

#include <QTest>
#include <map>

namespace {

struct Fixture : FakeWell {

    // The rows given fill the bottom of the well, the last one being the floor's row 16; an empty
    // list leaves the well empty.
    explicit Fixture(const QStringList& rows = {})
    {
        well.board = wellstrings::parse(rows);
        well.Steerable = true;
        timer.setInterval(1000);
        timer.setEnabled(true);
    }
};

// Four different codes, so a rotation or a misplaced cell shows in every check.
constexpr ColumnColors someColors{8, 9, 10, 11};

QList<int> asList(const ColumnColors& colors)
{
    return {colors[0], colors[1], colors[2], colors[3]};
}

} // namespace

class TestCline : public QObject {
    Q_OBJECT
private slots:
    void colourOfARandomNumber_data();
    void colourOfARandomNumber();
    void colourOddsAreOneEighthForTheOuterCodes();
    void newColumnStandsAtTheTopOfTheMiddleUnpainted();
    void drawPaintsEachCellTopFirst();
    void repaintRotatesTheColours_data();
    void repaintRotatesTheColours();
    void sidewaysMoves_data();
    void sidewaysMoves();
    void stepDownErasesThenDrawsOneRowLower();
    void stepDownLandsWhereItCannotFall_data();
    void stepDownLandsWhereItCannotFall();
    void fallLandsOnTopOfStack_data();
    void fallLandsOnTopOfStack();
    void fallLeavesTheTimerOnEvenWhenPaused();
};

// The rows fit code = 8 + 4r rounded half to even: 0.125 gives 0.5, rounding to 0 and code 8,
// while 0.1250001 gives just over 0.5 and code 9.
void TestCline::colourOfARandomNumber_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("code");
    QTest::newRow("0") << 0.0 << 8;
    QTest::newRow("0.125 rounds to even 8") << 0.125 << 8;
    QTest::newRow("just past 0.125") << 0.1250001 << 9;
    QTest::newRow("0.375 rounds to even 10") << 0.375 << 10;
    QTest::newRow("0.5") << 0.5 << 10;
    QTest::newRow("0.625 rounds to even 10") << 0.625 << 10;
    QTest::newRow("just past 0.625") << 0.6250001 << 11;
    QTest::newRow("0.875 rounds to even 12") << 0.875 << 12;
    QTest::newRow("just below 1") << 0.9999999 << 12;
}

void TestCline::colourOfARandomNumber()
{
    QFETCH(double, r);
    QFETCH(int, code);
    ScriptedRandom random({r});
    // With a single scripted number, all four cells are expected to share its code.
    QCOMPARE(asList(dealColors(random)), (QList{code, code, code, code}));
}

void TestCline::colourOddsAreOneEighthForTheOuterCodes()
{
    SeededRandom random;
    random.seed(17);
    std::map<int, int> counts;
    constexpr int columns = 50000;
    for (int i = 0; i < columns; ++i)
        for (ColorCode c : dealColors(random))
            ++counts[c];
    QCOMPARE(counts.size(), size_t(5));
    QCOMPARE(counts.begin()->first, 8);
    QCOMPARE(counts.rbegin()->first, 12);
    const double cells = 4.0 * columns;
    for (const auto& [code, n] : counts) {
        // Codes 8 and 12 get the half-width ends of the range, as in the table above, so each
        // holds 1/8 of the cells and codes 9 to 11 hold 1/4; 200000 cells keep the error within
        // 0.005.
        const double expected = (code == 8 || code == 12) ? 0.125 : 0.25;
        QVERIFY2(qAbs(n / cells - expected) < 0.005, qPrintable(QString::number(code)));
    }
}

void TestCline::newColumnStandsAtTheTopOfTheMiddleUnpainted()
{
    Fixture f;
    cline column(f.well, someColors);
    // Column 5 is the middle of the nine; row 1 is the column's top cell.
    QCOMPARE(column.X(), 5);
    QCOMPARE(column.Y(), 1);
    QVERIFY(f.surface.ops.empty());
}

void TestCline::drawPaintsEachCellTopFirst()
{
    Fixture f;
    cline column(f.well, someColors);
    column.Draw();
    // Column 5 spans 1800 to 2250 twips; each row below adds 450 to top and bottom.
    const std::vector<RecordingSurface::Op> expected{
        {1800, 0, 2250, 450, paletteRgb(8)},
        {1800, 450, 2250, 900, paletteRgb(9)},
        {1800, 900, 2250, 1350, paletteRgb(10)},
        {1800, 1350, 2250, 1800, paletteRgb(11)},
    };
    QVERIFY(f.surface.ops == expected);
}

void TestCline::repaintRotatesTheColours_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("times");
    QTest::addColumn<QList<int>>("colors");
    // Down moves the bottom colour to the top, up the top one to the bottom; the rows for 0 and 2
    // show every direction but 1 turning up.
    QTest::newRow("down once") << 1 << 1 << QList{11, 8, 9, 10};
    QTest::newRow("up once") << -1 << 1 << QList{9, 10, 11, 8};
    QTest::newRow("0 acts as up") << 0 << 1 << QList{9, 10, 11, 8};
    QTest::newRow("2 acts as up") << 2 << 1 << QList{9, 10, 11, 8};
    QTest::newRow("four down restore") << 1 << 4 << QList{8, 9, 10, 11};
    QTest::newRow("four up restore") << -1 << 4 << QList{8, 9, 10, 11};
}

void TestCline::repaintRotatesTheColours()
{
    QFETCH(int, direction);
    QFETCH(int, times);
    QFETCH(QList<int>, colors);
    Fixture f;
    cline column(f.well, someColors);
    for (int i = 0; i < times; ++i)
        column.repaint(static_cast<std::int16_t>(direction));
    QCOMPARE(asList(column.Colors()), colors);
    QCOMPARE(f.surface.ops.size(), size_t(4 * times)); // redrawn in place, nothing erased
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.surface.cell(5, i + 1), paletteRgb(static_cast<ColorCode>(colors[i])));
}

void TestCline::sidewaysMoves_data()
{
    QTest::addColumn<QStringList>("rows"); // the bottom rows of the well
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("expectedX");
    QTest::newRow("left in the open") << QStringList{} << 5 << 1 << true << 4;
    QTest::newRow("right in the open") << QStringList{} << 5 << 1 << false << 6;
    QTest::newRow("left edge") << QStringList{} << 1 << 5 << true << 1;
    QTest::newRow("right edge") << QStringList{} << 9 << 5 << false << 9;
    // The column stands in rows 10..13; one occupied cell beside it refuses the move.
    QTest::newRow("top cell blocked")
        << QStringList{"...r.....", ".........", ".........", ".........",
                       ".........", ".........", "........."}
        << 5 << 10 << true << 5;
    // Five rows are rows 12 to 16: the column at row 9 covers rows 9 to 12, and the r at x 6, row
    // 12, blocks the move right.
    QTest::newRow("bottom cell blocked")
        << QStringList{".....r...", ".....b...", ".....b...", "....rb...", "....gg..."} << 5 << 9
        << false << 5;
    // The b cells at x 4 fill rows 15 and 16, under the column's rows 11 to 14, so the move goes
    // through.
    QTest::newRow("stack below the side")
        << QStringList{"...b.....", "...b....."} << 5 << 11 << true << 4;
}

void TestCline::sidewaysMoves()
{
    QFETCH(QStringList, rows);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, left);
    QFETCH(int, expectedX);
    Fixture f(rows);
    cline column(f.well, someColors);
    column.setX(static_cast<std::int16_t>(x));
    column.setY(static_cast<std::int16_t>(y));
    const Board before = f.well.board;
    column.Move(left ? Direction::Left : Direction::Right);
    QCOMPARE(int(column.X()), expectedX);
    QCOMPARE(int(column.Y()), y);
    // Moving sideways leaves the board as it was; the column is written in only on landing, as the
    // landing tests show.
    COMPARE_WELL(wellstrings::print(f.well.board), wellstrings::print(before));
    if (expectedX == x) {
        QVERIFY(f.surface.ops.empty()); // a refused move paints nothing
    } else {
        QCOMPARE(f.surface.ops.size(), size_t(5)); // erase the old place, then four cells
        QCOMPARE(f.surface.ops.front().colour, paletteRgb(EMPTY));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.surface.cell(x, y + i), paletteRgb(EMPTY));
            QCOMPARE(f.surface.cell(expectedX, y + i), paletteRgb(someColors[i]));
        }
    }
}

void TestCline::stepDownErasesThenDrawsOneRowLower()
{
    Fixture f;
    cline column(f.well, someColors);
    column.Draw();
    f.surface.ops.clear();
    column.Move(Direction::Down);
    QCOMPARE(int(column.Y()), 2);
    QCOMPARE(f.surface.ops.size(), size_t(5));
    QCOMPARE(f.surface.cell(5, 1), paletteRgb(EMPTY));
    // The column now covers rows 2 to 5, so row 5 holds its bottom colour, 11.
    QCOMPARE(f.surface.cell(5, 5), paletteRgb(11));
    QVERIFY(!f.well.Landed);
    QVERIFY(f.well.Steerable);
}

void TestCline::stepDownLandsWhereItCannotFall_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("y");
    QTest::addColumn<QStringList>("after");
    // At y 13 the column fills rows 13 to 16, the floor's row, so it cannot step down and is
    // written to the board where it stands; g, b, l, c are someColors top first.
    QTest::newRow("on the floor") << QStringList{} << 13
                                  << QStringList{"....g....", "....b....", "....l....",
                                                 "....c...."};
    // With an r in row 16, a column at y 12 rests on it in rows 12 to 15.
    QTest::newRow("on a cell") << QStringList{"....r...."} << 12
                               << QStringList{"....g....", "....b....", "....l....", "....c....",
                                              "....r...."};
}

void TestCline::stepDownLandsWhereItCannotFall()
{
    QFETCH(QStringList, rows);
    QFETCH(int, y);
    QFETCH(QStringList, after);
    Fixture f(rows);
    cline column(f.well, someColors);
    column.setY(static_cast<std::int16_t>(y));
    // freshIntervals counts restarts of the fake timer's interval; landing must add exactly one.
    const int fresh = f.timer.freshIntervals;
    column.Move(Direction::Down);
    QCOMPARE(int(column.Y()), y);
    QVERIFY(f.surface.ops.empty()); // it is already drawn where it lands
    COMPARE_WELL(wellstrings::print(f.well.board), wellstrings::print(wellstrings::parse(after)));
    QVERIFY(f.well.Landed);
    QVERIFY(!f.well.Steerable);
    QVERIFY(f.timer.isEnabled());
    QCOMPARE(f.timer.freshIntervals, fresh + 1); // the next tick is a full second away
}

void TestCline::fallLandsOnTopOfStack_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("landedY");
    QTest::newRow("empty well") << QStringList{} << 1 << 13;
    // The stack holds rows 14 to 16, so the column lands in rows 10 to 13.
    QTest::newRow("stack top in row 14")
        << QStringList{"....r....", "....b....", "....r...."} << 1 << 10;
    QTest::newRow("already on the floor") << QStringList{} << 13 << 13;
    QTest::newRow("already resting on a cell") << QStringList{"....r...."} << 12 << 12;
    // The r cells at x 4 to 6 fill row 15, under x 5 and beside it, so the column stops in rows 11
    // to 14.
    QTest::newRow("stack under and beside") << QStringList{"...rrr...", "...bgb..."} << 4 << 11;
}

void TestCline::fallLandsOnTopOfStack()
{
    QFETCH(QStringList, rows);
    QFETCH(int, y);
    QFETCH(int, landedY);
    Fixture f(rows);
    f.well.Steerable = false; // the Space key clears it before the drop
    cline column(f.well, someColors);
    column.setY(static_cast<std::int16_t>(y));
    column.Fall();
    QCOMPARE(int(column.Y()), landedY);
    // Erased at the old place first, then drawn where it lands, even when that is in place.
    QCOMPARE(f.surface.ops.size(), size_t(5));
    // The erase box covers the four rows from y, at column 5's 1800 to 2250 twips.
    QCOMPARE(f.surface.ops.front(),
             (RecordingSurface::Op{1800, (y - 1) * 450, 2250, (y + 3) * 450, paletteRgb(EMPTY)}));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(int(f.well.board(5, landedY + i)), int(someColors[i]));
        QCOMPARE(f.surface.cell(5, landedY + i), paletteRgb(someColors[i]));
    }
    QVERIFY(f.well.Landed);
}

void TestCline::fallLeavesTheTimerOnEvenWhenPaused()
{
    Fixture f;
    // The timer is switched off first, so only Fall can have switched it on.
    f.timer.setEnabled(false);
    cline column(f.well, someColors);
    column.Fall();
    QVERIFY(f.timer.isEnabled());
}

QTEST_GUILESS_MAIN(TestCline)
#include "tst_cline.moc"
