/*
 * Checks that PaintCells turns a block of well cells into one painted box in twips, and that
 * paletteRgb gives the game's colour codes. Each cell is 450 twips square. A block from x1, y1 to
 * x2, y2 spans (x1 - 1) * 450 to x2 * 450 across and (y1 - 1) * 450 to y2 * 450 down.
 */
#include "fakes/fakes.h"
#include "game/paint.h"

#include <QTest>

class TestCells : public QObject {
    Q_OBJECT
private slots:
    void paintCellsCoversTheBlockInTwips_data();
    void paintCellsCoversTheBlockInTwips();
    void paletteGivesTheGameColours_data();
    void paletteGivesTheGameColours();
};

void TestCells::paintCellsCoversTheBlockInTwips_data()
{
    QTest::addColumn<QList<int>>("block"); // x1, y1, x2, y2
    QTest::addColumn<QList<int>>("box");   // left, top, right, bottom
    QTest::newRow("top-left cell") << QList{1, 1, 1, 1} << QList{0, 0, 450, 450};
    // Cell 9, 16: left 8 * 450 = 3600, top 15 * 450 = 6750, right 4050, bottom 7200.
    QTest::newRow("bottom-right cell") << QList{9, 16, 9, 16} << QList{3600, 6750, 4050, 7200};
    QTest::newRow("new column") << QList{5, 1, 5, 4} << QList{1800, 0, 2250, 1800};
    QTest::newRow("whole floor row") << QList{1, 16, 9, 16} << QList{0, 6750, 4050, 7200};
}

void TestCells::paintCellsCoversTheBlockInTwips()
{
    QFETCH(QList<int>, block);
    QFETCH(QList<int>, box);
    RecordingSurface surface;
    PaintCells(surface, block[0], block[1], block[2], block[3], 9);
    QCOMPARE(surface.ops.size(), size_t(1));
    const auto& op = surface.ops.front();
    QCOMPARE((QList{op.left, op.top, op.right, op.bottom}), box);
    // Compared whole, top byte included, unlike the palette check below.
    QCOMPARE(op.colour, Rgb{0xff0000ff});
}

void TestCells::paletteGivesTheGameColours_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<uint>("rgb");
    QTest::newRow("8 dark grey") << 8 << 0x808080u;
    QTest::newRow("9 light blue") << 9 << 0x0000ffu;
    QTest::newRow("10 light green") << 10 << 0x00ff00u;
    QTest::newRow("11 light cyan") << 11 << 0x00ffffu;
    QTest::newRow("12 light red") << 12 << 0xff0000u;
    QTest::newRow("14 yellow flash") << 14 << 0xffff00u;
    QTest::newRow("15 empty white") << 15 << 0xffffffu;
}

void TestCells::paletteGivesTheGameColours()
{
    QFETCH(int, code);
    QFETCH(uint, rgb);
    // Only the low 24 bits, the colour itself, are compared.
    QCOMPARE(paletteRgb(static_cast<ColorCode>(code)) & 0xffffffu, rgb);
}

QTEST_GUILESS_MAIN(TestCells)
#include "tst_cells.moc"
