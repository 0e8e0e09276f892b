#include "colourvision.h"
#include "game/paint.h"
#include "support/cellpictures.h"
#include "ui/wellview.h"

#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QtMath>

// The well's drawing surface in pattern mode and in the default look.
class TestWellView : public QObject {
    Q_OBJECT
private slots:
    void patternsMarkEachCodeOnItsOwn_data();
    void patternsMarkEachCodeOnItsOwn();
    void patternsMarkEveryCellOfALargerBox();
    void defaultLookIsPlainBoxes_data();
    void defaultLookIsPlainBoxes();
    void onlyTheChangedBoxIsRepainted_data();
    void onlyTheChangedBoxIsRepainted();
    void cellsKeepTheirPlaceOnAScreenOfAnotherScale_data();
    void cellsKeepTheirPlaceOnAScreenOfAnotherScale();
    void marksAreDrawnAtDeviceResolution();
    void marksStayApartWithoutColour_data();
    void marksStayApartWithoutColour();
};

namespace {

const char* nameOf(ColorCode code)
{
    switch (code) {
    case GREY:
        return "grey";
    case BLUE:
        return "blue";
    case LIME:
        return "green";
    case CYAN:
        return "cyan";
    case RED:
        return "red";
    case FLASH:
        return "flash";
    default:
        return "white";
    }
}

constexpr ColorCode markedCodes[] = {GREY, BLUE, LIME, CYAN, RED, FLASH};

// The pixels of a cell picture (as one vision sees it) that stand out from its fill: the
// mark, binarised half way between the fill and the mark's ink.
struct Mask {
    QList<bool> set;
    int count = 0;
    double inkContrast = 0; // CIE76 difference between ink and fill
};

Mask markMask(const QImage& cell, ColorCode code, Vision v)
{
    const QRgb fill = seenAs(paletteRgb(code), v);
    const QImage seen = seenAs(cell, v);
    Mask mask;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            mask.inkContrast = std::max(mask.inkContrast, deltaE(seen.pixel(x, y), fill));
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            const bool ink =
                mask.inkContrast > 0 && deltaE(seen.pixel(x, y), fill) > mask.inkContrast / 2;
            mask.set << ink;
            mask.count += ink;
        }
    return mask;
}

// The share of the two marks' joint area in which only one of them has ink; 0 when both
// are empty (no shape tells them apart).
double shapeDifference(const Mask& a, const Mask& b)
{
    int either = 0;
    int one = 0;
    for (qsizetype i = 0; i < a.set.size(); ++i) {
        either += a.set[i] || b.set[i];
        one += a.set[i] != b.set[i];
    }
    return either ? double(one) / either : 0.0;
}

// Paint events of a widget, as the regions they repaint.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget* w) { w->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

void TestWellView::patternsMarkEachCodeOnItsOwn_data()
{
    QTest::addColumn<ColorCode>("code");
    for (const ColorCode code : markedCodes)
        QTest::newRow(nameOf(code)) << code;
}

void TestWellView::patternsMarkEachCodeOnItsOwn()
{
    QFETCH(ColorCode, code);
    WellView well;
    well.setPatterns(true);
    PaintCells(well, 4, 7, 4, 7, code);
    const QImage cell = cellOf(well.picture(), 4, 7);
    QCOMPARE(cell.devicePixelRatio(), well.devicePixelRatioF());

    // The colour stays the ground; the mark covers a clear part of the cell.
    int fill = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            fill += (cell.pixel(x, y) | 0xff000000) == paletteRgb(code);
    const int area = cell.width() * cell.height();
    QVERIFY2(fill > area / 2 && fill < area * 9 / 10, qPrintable(QString::number(fill)));

    // Read back, the cell is this code's picture and no other's; its neighbours stay white.
    QCOMPARE(int(readCell(well.picture(), 4, 7, true)), int(code));
    for (int y = 6; y <= 8; ++y)
        for (int x = 3; x <= 5; ++x)
            if (x != 4 || y != 7)
                QCOMPARE(int(readCell(well.picture(), x, y, true)), int(EMPTY));
    for (const ColorCode other : markedCodes)
        if (other != code)
            QVERIFY2(!samePixels(cellPicture(other, true, cell.devicePixelRatio()),
                                 cellPicture(code, true, cell.devicePixelRatio())),
                     nameOf(other));

    // Erased, the cell is plain white again, mark and all.
    PaintCells(well, 4, 7, 4, 7, EMPTY);
    QVERIFY(samePixels(cellOf(well.picture(), 4, 7),
                       cellPicture(EMPTY, false, cell.devicePixelRatio(), cell.size())));
}

// A flashed row, a flashed column and a falling column are painted as one box each: every
// cell of the box still carries a whole mark of its own.
void TestWellView::patternsMarkEveryCellOfALargerBox()
{
    WellView well;
    well.setPatterns(true);
    PaintCells(well, 2, 16, 6, 16, FLASH);
    PaintCells(well, 9, 10, 9, 15, FLASH);
    PaintCells(well, 5, 1, 5, 4, LIME);
    QStringList rows;
    for (int y = 1; y <= 16; ++y) {
        QString row;
        for (int x = 1; x <= 9; ++x)
            row += QString::number(readCell(well.picture(), x, y, true), 16);
        rows << row;
    }
    QStringList expected(16, QStringLiteral("fffffffff"));
    for (int y = 1; y <= 4; ++y)
        expected[y - 1][4] = u'a';
    for (int y = 10; y <= 15; ++y)
        expected[y - 1][8] = u'e';
    expected[15] = QStringLiteral("feeeeefff");
    QCOMPARE(rows, expected);
}

void TestWellView::defaultLookIsPlainBoxes_data()
{
    QTest::addColumn<ColorCode>("code");
    for (const ColorCode code : markedCodes)
        QTest::newRow(nameOf(code)) << code;
}

// Without pattern mode the well is what it always was: plain boxes, pixel for pixel.
void TestWellView::defaultLookIsPlainBoxes()
{
    QFETCH(ColorCode, code);
    WellView well;
    QVERIFY(!well.patterns());
    PaintCells(well, 1, 1, 1, 1, code);
    PaintCells(well, 3, 2, 3, 5, code);
    PaintCells(well, 2, 16, 8, 16, code);
    PaintCells(well, 9, 9, 9, 9, code);
    PaintCells(well, 3, 3, 3, 3, EMPTY);

    const qreal ratio = well.devicePixelRatioF();
    QImage expected(QSize(270, 480) * ratio, QImage::Format_RGB32);
    expected.setDevicePixelRatio(ratio);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    const QColor colour = QColor::fromRgb(paletteRgb(code));
    for (const QRect& box : {QRect(0, 0, 30, 30), QRect(60, 30, 30, 120), QRect(30, 450, 210, 30),
                             QRect(240, 240, 30, 30)})
        painter.fillRect(box, colour);
    painter.fillRect(QRect(60, 60, 30, 30), Qt::white);
    painter.end();
    QVERIFY(samePixels(well.picture(), expected));
}

void TestWellView::onlyTheChangedBoxIsRepainted_data()
{
    QTest::addColumn<bool>("patterns");
    QTest::newRow("default") << false;
    QTest::newRow("patterns") << true;
}

namespace {
// A box's repaint is the box itself at a whole scale factor. At an uneven one the picture may
// lie up to a device pixel off the logical grid, so the well asks for a logical pixel more on
// each side, and Qt's rounding to device pixels and back may add one; never more.
void checkRepaint(const QRegion& painted, const QRect& box, const QWidget& well)
{
    const qreal ratio = well.devicePixelRatioF();
    if (ratio == qFloor(ratio)) {
        QCOMPARE(painted, QRegion(box));
        return;
    }
    QVERIFY2(QRegion(box).subtracted(painted).isEmpty(), "the box is not repainted whole");
    QVERIFY2(painted.subtracted(QRegion(box.adjusted(-2, -2, 2, 2))).isEmpty(),
             "more than the box is repainted");
}
} // namespace

void TestWellView::onlyTheChangedBoxIsRepainted()
{
    QFETCH(bool, patterns);
    WellView well;
    well.setPatterns(patterns);
    well.show();
    QVERIFY(QTest::qWaitForWindowExposed(&well));
    PaintSpy spy(&well);
    QCoreApplication::processEvents();
    spy.painted = QRegion();

    PaintCells(well, 5, 1, 5, 4, RED);
    QTRY_VERIFY(!spy.painted.isEmpty());
    QCoreApplication::processEvents();
    checkRepaint(spy.painted, QRect(120, 0, 30, 120), well);
    if (QTest::currentTestFailed())
        return;

    spy.painted = QRegion();
    PaintCells(well, 2, 16, 5, 16, FLASH);
    QTRY_VERIFY(!spy.painted.isEmpty());
    QCoreApplication::processEvents();
    checkRepaint(spy.painted, QRect(30, 450, 120, 30), well);
}

void TestWellView::cellsKeepTheirPlaceOnAScreenOfAnotherScale_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("first screen to second") << 0 << 1;
    QTest::newRow("second screen to first") << 1 << 0;
}

// A well moved to a screen of another scale keeps its picture: every cell, on the device edges
// of the new scale, shows the box it had. Needs two screens of different scale factors, as
// tests/ui/CMakeLists.txt sets them up for the offscreen platform.
void TestWellView::cellsKeepTheirPlaceOnAScreenOfAnotherScale()
{
    QFETCH(int, from);
    QFETCH(int, to);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
        QSKIP("needs two screens of different scale factors");
    const auto placeOn = [](QWidget& w, const QScreen* screen) {
        w.move(screen->geometry().topLeft() + QPoint(10, 10));
    };
    WellView well;
    placeOn(well, screens[from]);
    well.show();
    QVERIFY(QTest::qWaitForWindowExposed(&well));
    QCOMPARE(well.devicePixelRatioF(), screens[from]->devicePixelRatio());
    const auto codeAt = [](int x, int y) { return (x * 3 + y) % 5 + GREY; }; // no two alike
    for (int y = 1; y <= 16; ++y)
        for (int x = 1; x <= 9; ++x)
            PaintCells(well, x, y, x, y, ColorCode(codeAt(x, y)));

    placeOn(well, screens[to]);
    QTRY_COMPARE(well.picture().devicePixelRatio(), screens[to]->devicePixelRatio());
    QStringList wrong;
    for (int y = 1; y <= 16; ++y)
        for (int x = 1; x <= 9; ++x)
            if (readCell(well.picture(), x, y, false) != codeAt(x, y))
                wrong << QStringLiteral("(%1, %2)").arg(x).arg(y);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u' ')));
}

namespace {
// The share of a cell's pixels that are neither its fill nor the mark's ink: the soft edge.
double softShare(const QImage& cell, ColorCode code)
{
    const QRgb fill = paletteRgb(code);
    const QRgb ink = code == BLUE ? 0xffffffff : 0xff000000;
    int soft = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const QRgb p = cell.pixel(x, y) | 0xff000000;
            soft += p != fill && p != ink;
        }
    return double(soft) / (cell.width() * cell.height());
}
} // namespace

// Marks are drawn for the screen's own pixels: on a doubled screen they keep their shape and
// their soft edges are half as wide, where a 1x picture blown up would keep them as wide.
void TestWellView::marksAreDrawnAtDeviceResolution()
{
    for (const ColorCode code : markedCodes) {
        const QImage single = cellPicture(code, true, 1);
        const QImage doubled = cellPicture(code, true, 2);
        const double soft1 = softShare(single, code);
        const double soft2 = softShare(doubled, code);
        QVERIFY2(
            soft2 <= soft1 * 0.6,
            qPrintable(
                QStringLiteral("%1: %2 at 1x, %3 at 2x").arg(nameOf(code)).arg(soft1).arg(soft2)));

        // The same shape: its mask, sampled back to 1x, matches the 1x mask.
        const Mask one = markMask(single, code, Vision::Grey);
        const Mask two =
            markMask(doubled.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                     code, Vision::Grey);
        QVERIFY2(
            shapeDifference(one, two) < 0.25,
            qPrintable(QStringLiteral("%1: %2").arg(nameOf(code)).arg(shapeDifference(one, two))));
    }
}

void TestWellView::marksStayApartWithoutColour_data()
{
    QTest::addColumn<Vision>("vision");
    QTest::newRow("grey") << Vision::Grey;
    QTest::newRow("protanopia") << Vision::Protanopia;
    QTest::newRow("deuteranopia") << Vision::Deuteranopia;
    QTest::newRow("tritanopia") << Vision::Tritanopia;
}

// The point of pattern mode: with colour taken away, every pair of cells still differs in the
// shape of its mark. The default look is measured the same way and its colour collisions
// reported; there only colour tells the cells apart.
void TestWellView::marksStayApartWithoutColour()
{
    QFETCH(Vision, vision);
    for (const bool patterns : {true, false}) {
        WellView well;
        well.setPatterns(patterns);
        std::map<ColorCode, Mask> masks;
        for (const ColorCode code : markedCodes) {
            const int column = code == FLASH ? 6 : code - 7;
            PaintCells(well, column, 1, column, 1, code);
            masks[code] = markMask(cellOf(well.picture(), column, 1), code, vision);
            if (patterns) {
                // The mark shows against its colour, and it is a shape, not a speck or a fill.
                QVERIFY2(masks[code].inkContrast >= 40,
                         qPrintable(QStringLiteral("%1: ink against fill %2")
                                        .arg(nameOf(code))
                                        .arg(masks[code].inkContrast)));
                const int area = int(masks[code].set.size());
                QVERIFY2(masks[code].count > area / 10 && masks[code].count < area / 2,
                         nameOf(code));
            }
        }
        double closestShapes = 1;
        QString closestPair;
        QStringList collisions;
        QStringList colours;
        for (std::size_t i = 0; i < std::size(markedCodes); ++i)
            for (std::size_t j = i + 1; j < std::size(markedCodes); ++j) {
                const ColorCode a = markedCodes[i], b = markedCodes[j];
                const double shape = shapeDifference(masks[a], masks[b]);
                const double colour =
                    deltaE(seenAs(paletteRgb(a), vision), seenAs(paletteRgb(b), vision));
                const QString pair = QStringLiteral("%1/%2").arg(nameOf(a), nameOf(b));
                colours << QStringLiteral("%1 %2").arg(pair).arg(colour, 0, 'f', 1);
                if (shape < closestShapes) {
                    closestShapes = shape;
                    closestPair = pair;
                }
                if (shape < 0.5 && colour < 20)
                    collisions << QStringLiteral("%1 (colour difference %2)")
                                      .arg(pair)
                                      .arg(colour, 0, 'f', 1);
                if (patterns)
                    QVERIFY2(shape >= 0.5,
                             qPrintable(QStringLiteral("%1 differ in only %2 of their marks")
                                            .arg(pair)
                                            .arg(shape)));
            }
        qInfo("%s: closest marks %s, differing in %.0f%% of their area; pairs alike in shape "
              "and colour: %s",
              patterns ? "patterns" : "default", qPrintable(closestPair), closestShapes * 100,
              collisions.isEmpty() ? "none" : qPrintable(collisions.join(QStringLiteral(", "))));
        if (!patterns)
            qInfo("colour differences (CIE76): %s", qPrintable(colours.join(QStringLiteral(", "))));
    }
}

QTEST_MAIN(TestWellView)
#include "tst_wellview.moc"
