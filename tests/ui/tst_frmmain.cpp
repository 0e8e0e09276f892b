#include "fakes/fakewindow.h"
#include "fixtures/mainwindowfixture.h"
#include "game/paint.h"
#include "game/wellgeometry.h"
#include "ui/wellview.h"

#include <QAccessible>
#include <QAction>
#include <QBackingStore>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

// The main window as the player sees it, on the offscreen platform.
class TestFrmMain : public QObject {
    Q_OBJECT
private slots:
    void windowHasTheWellAndScoreInPlace();
    void menuBarHoldsTheFiveItems();
    void labelsUseFacesThatShowCyrillic();
    void onlyTheWellTakesTheKeyboard();
    void wellKeepsItsPictureAndRepaintsOnlyTheBox();
    void boxesHaveSharpEdgesAtAnyScale();
    void neighbouringBoxesMeetOnTheScreen_data();
    void neighbouringBoxesMeetOnTheScreen();
    void keysReachTheGameAsKeyThenText();
    void wellAndScoreBoxAreNamedForAssistiveTechnology();
    void closeBoxEndsTheProgram();
};

void TestFrmMain::windowHasTheWellAndScoreInPlace()
{
    MainWindowFixture f;
    frmMain& window = f.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Zembrit"));
    QVERIFY(!window.windowIcon().isNull());
    const QWidget* client = window.centralWidget();
    QCOMPARE(client->size(), QSize(MainClientWidthPx, MainClientHeightPx));
    QCOMPARE(client->y(), window.menuBar()->height());
    QCOMPARE(window.size(),
             QSize(MainClientWidthPx, MainClientHeightPx + window.menuBar()->height()));
    QCOMPARE(window.minimumSize(), window.maximumSize()); // fixed
    QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));

    QCOMPARE(window.well()->geometry(), QRect(WellLeftPx, 0, WellWidthPx, WellHeightPx));
    const auto labels = client->findChildren<QLabel*>();
    QCOMPARE(labels.size(), 2);
    const QLabel* caption = labels[0]->text().isEmpty() ? labels[1] : labels[0];
    const QLabel* score = caption == labels[0] ? labels[1] : labels[0];
    QCOMPARE(caption->text(), QStringLiteral("Ваши очки:"));
    QCOMPARE(caption->geometry(), QRect(8, 493, 161, 25));
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    QCOMPARE(score->geometry(), QRect(176, 488, 101, 33));
    QVERIFY(score->text().isEmpty());
    QVERIFY(score->frameShape() != QFrame::NoFrame);
    QCOMPARE(int(score->alignment()), int(Qt::AlignCenter));
}

void TestFrmMain::menuBarHoldsTheFiveItems()
{
    MainWindowFixture f;
    frmMain& window = f.window;
    const QList<QAction*> actions = window.menuBar()->actions();
    QStringList captions;
    for (const QAction* a : actions) {
        captions << a->text();
        QVERIFY(!a->menu()); // no submenus: choosing an item runs its command
    }
    QCOMPARE(captions, (QStringList{"&Пуск", "П&ауза", "&О программе", "&Рекорды", "&Выход"}));
    for (std::size_t i = 0; i < std::size(menuCommands); ++i)
        QCOMPARE(actions.indexOf(window.menuAction(menuCommands[i])), int(i));
    QCOMPARE(menuStatesText([&](Command item) { return window.menuAction(item)->isEnabled(); }),
             QStringLiteral("Start+ Pause- About+ Rec+ Exit+"));
}

void TestFrmMain::labelsUseFacesThatShowCyrillic()
{
    MainWindowFixture f;
    frmMain& window = f.window;
    for (const QLabel* label : window.centralWidget()->findChildren<QLabel*>()) {
        const QFontInfo info(label->font());
        QVERIFY(info.bold());
        QVERIFY2(QFontMetrics(label->font()).inFont(QChar(u'Ш')), qPrintable(info.family()));
    }
}

void TestFrmMain::onlyTheWellTakesTheKeyboard()
{
    MainWindowFixture f;
    frmMain& window = f.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.well());
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (w != window.well() && !qobject_cast<const QMenuBar*>(w))
            QCOMPARE(w->focusPolicy() & Qt::TabFocus, 0);
}

void TestFrmMain::wellKeepsItsPictureAndRepaintsOnlyTheBox()
{
    MainWindowFixture f;
    frmMain& window = f.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WellView* well = window.well();
    QCOMPARE(well->pixelAt({0, 0}), qRgb(255, 255, 255));

    well->fillBox(1800, 0, 2250, 1800, qRgb(255, 0, 0)); // cells (5, 1) to (5, 4)
    QCOMPARE(well->pixelAt({120, 0}), qRgb(255, 0, 0));
    QCOMPARE(well->pixelAt({149, 119}), qRgb(255, 0, 0));
    QCOMPARE(well->pixelAt({150, 60}), qRgb(255, 255, 255)); // the far edge is the neighbour's
    QCOMPARE(well->pixelAt({135, 120}), qRgb(255, 255, 255));

    // Hidden and shown again, the picture is still there without anything being painted.
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shown = well->grab().toImage();
    QCOMPARE(shown.pixel(135, 60), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(30, 60), qRgb(255, 255, 255));

    well->clear();
    QCOMPARE(well->pixelAt({135, 60}), qRgb(255, 255, 255));
}

// Run again at other scale factors: the edges of a box fall on device pixels.
void TestFrmMain::boxesHaveSharpEdgesAtAnyScale()
{
    MainWindowFixture f;
    frmMain& window = f.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WellView* well = window.well();
    well->fillBox(1800, 450, 2250, 900, qRgb(0, 0, 255)); // cell (5, 2)
    const QImage image = well->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    QCOMPARE(ratio, window.devicePixelRatio());
    QCOMPARE(image.size(), QSize(270, 480) * ratio);
    const int left = qRound(120 * ratio);
    const int right = qRound(150 * ratio);
    const int middle = qRound(45 * ratio);
    QCOMPARE(image.pixel(left - 1, middle), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(left, middle), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(right - 1, middle), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(right, middle), qRgb(255, 255, 255));
}

namespace {

// Counts the well's repaints, so that each step of a test reaches the screen on its own, as
// the steps of a game do.
class RepaintCounter : public QObject {
public:
    explicit RepaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// The window as the window system shows it, in device pixels: its backing store, which keeps
// what Qt's repaints of changed areas have put there (the offscreen platform shows nothing
// else). Null when the platform keeps it otherwise.
QImage shownWindow(QWidget& window)
{
    QPaintDevice* device = window.backingStore()->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return QImage();
    return static_cast<const QImage*>(device)->convertToFormat(QImage::Format_RGB32);
}

bool isCellColour(QRgb pixel)
{
    for (const ColorCode code : {GREY, BLUE, LIME, CYAN, RED, FLASH})
        if ((pixel | 0xff000000) == paletteRgb(code))
            return true;
    return false;
}

// The lines of the picture (rows, or columns when `down`) inside `area` in which one or two
// pixels of the well's white lie between two cell pixels: a hairline where two boxes fail to
// meet.
QList<int> hairlines(const QImage& picture, const QRect& area, bool down)
{
    QList<int> found;
    const int lines = down ? area.width() : area.height();
    const int length = down ? area.height() : area.width();
    for (int line = 0; line < lines; ++line) {
        const auto at = [&](int i) {
            return down ? picture.pixel(area.left() + line, area.top() + i)
                        : picture.pixel(area.left() + i, area.top() + line);
        };
        for (int i = 1; i < length - 1; ++i) {
            if (at(i) != 0xffffffff || !isCellColour(at(i - 1)))
                continue;
            const int end = at(i + 1) == 0xffffffff ? i + 2 : i + 1;
            if (end < length && isCellColour(at(end))) {
                found << (down ? area.left() : area.top()) + line;
                break;
            }
        }
    }
    return found;
}

} // namespace

void TestFrmMain::neighbouringBoxesMeetOnTheScreen_data()
{
    QTest::addColumn<bool>("played");
    QTest::newRow("nine columns played over the bottom rows") << true;
    QTest::newRow("the whole well, one cell a repaint") << false;
}

// Run at every scale factor the desktops offer (tests/ui/CMakeLists.txt). Boxes painted and
// shown one after another share their edges on the screen: no background shows between them,
// and the cells along the well's bottom and right edges reach them.
void TestFrmMain::neighbouringBoxesMeetOnTheScreen()
{
    QFETCH(bool, played);
    MainWindowFixture f(QString(), {0.1, 0.3, 0.5, 0.7, 0.9, 0.3, 0.1}); // no four alike
    frmMain& window = f.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WellView* well = window.well();
    RepaintCounter repaints(well);
    const auto step = [&](const std::function<void()>& action) {
        const int before = repaints.count;
        action();
        return QTest::qWaitFor([&] { return repaints.count > before; });
    };

    QList<QPoint> filled; // cells that must show, 1-based
    if (played) {
        QVERIFY(step([&] { QTest::keyClick(well, Qt::Key_G); }));
        for (int x = 1; x <= WellColumns; ++x) {
            const Qt::Key key = x < WellEntryColumn ? Qt::Key_Left : Qt::Key_Right;
            for (int i = 0; i < qAbs(x - WellEntryColumn); ++i)
                QVERIFY(step([&] { QTest::keyClick(well, key); }));
            QVERIFY(step([&] { QTest::keyClick(well, Qt::Key_Space); }));
            f.timer.fire();                         // lands
            QVERIFY(step([&] { f.timer.fire(); })); // the next column
            for (int y = WellRows - ColumnCells + 1; y <= WellRows; ++y)
                filled << QPoint(x, y);
        }
    } else {
        // Every cell its own box and repaint, in an order that puts each beside cells painted
        // both before and after it.
        for (const int parity : {0, 1})
            for (int y = 1; y <= WellRows; ++y)
                for (int x = 1; x <= WellColumns; ++x)
                    if ((x + y) % 2 == parity) {
                        const ColorCode code = parity ? RED : BLUE;
                        QVERIFY(step([&] { PaintCells(f.well.surface, x, y, x, y, code); }));
                        filled << QPoint(x, y);
                    }
    }

    const QImage shown = shownWindow(window);
    QVERIFY2(!shown.isNull(), "the platform keeps no picture of the window");
    const qreal ratio = window.devicePixelRatioF();
    QCOMPARE(shown.size(), (QSizeF(window.size()) * ratio).toSize());
    const QRectF wellOnScreen(QPointF(well->mapTo(&window, QPoint())) * ratio,
                              QSizeF(well->size()) * ratio);
    const QRect area = wellOnScreen.toAlignedRect() & shown.rect();
    const QList<int> rows = hairlines(shown, area, false);
    const QList<int> columns = hairlines(shown, area, true);
    QVERIFY2(rows.isEmpty() && columns.isEmpty(),
             qPrintable(QStringLiteral("background between cells at scale %1: %2 rows (%3), "
                                       "%4 columns (%5)")
                            .arg(ratio)
                            .arg(rows.size())
                            .arg(QDebug::toString(rows.first(qMin(5, rows.size()))))
                            .arg(columns.size())
                            .arg(QDebug::toString(columns.first(qMin(5, columns.size()))))));

    // The device pixels that hold the well's bottom and right edges show the outermost cells.
    const int bottom = qCeil(wellOnScreen.bottom()) - 1;
    const int right = qCeil(wellOnScreen.right()) - 1;
    const auto centre = [&](int cell, qreal from) {
        return qFloor(from + (cell - 0.5) * qreal(WellCellPx) * ratio);
    };
    for (const QPoint& cell : filled) {
        if (cell.y() == WellRows)
            QVERIFY2(isCellColour(shown.pixel(centre(cell.x(), wellOnScreen.left()), bottom)),
                     qPrintable(QStringLiteral("cell %1 above the bottom edge").arg(cell.x())));
        if (cell.x() == WellColumns)
            QVERIFY2(isCellColour(shown.pixel(right, centre(cell.y(), wellOnScreen.top()))),
                     qPrintable(QStringLiteral("row %1 short of the right edge").arg(cell.y())));
    }
}

void TestFrmMain::keysReachTheGameAsKeyThenText()
{
    MainWindowFixture f;
    frmMain& window = f.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::sendKeyEvent(QTest::Click, window.well(), Qt::Key_unknown, QStringLiteral("п"),
                        Qt::NoModifier);
    QVERIFY(f.timer.isEnabled());
    QVERIFY(f.ml.CurColumn());
    QVERIFY(!window.menuAction(Command::Start)->isEnabled());
    QTest::keyClick(window.well(), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(int(f.ml.CurColumn()->X()), 4);
    QCOMPARE(window.well()->pixelAt({105, 15}), paletteRgb(f.ml.CurColumn()->Colors()[0]));
    QTest::keyClick(window.well(), Qt::Key_Space);
    QCOMPARE(int(f.ml.CurColumn()->Y()), 13);
    QTest::keyClick(window.well(), Qt::Key_D);
    QCOMPARE(f.ended, 1);
}

// In the game's language, like every text of it; the score box has a name while it is
// still empty.
void TestFrmMain::wellAndScoreBoxAreNamedForAssistiveTechnology()
{
    MainWindowFixture f;
    frmMain& window = f.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* well = QAccessible::queryAccessibleInterface(window.well());
    QVERIFY(well);
    QCOMPARE(well->role(), QAccessible::Canvas);
    QCOMPARE(well->text(QAccessible::Name), QStringLiteral("Игровое поле"));
    QVERIFY(well->state().focusable);

    QLabel* scoreLabel = nullptr;
    for (QLabel* label : window.centralWidget()->findChildren<QLabel*>())
        if (label->frameShape() != QFrame::NoFrame)
            scoreLabel = label;
    QVERIFY(scoreLabel);
    QAccessibleInterface* score = QAccessible::queryAccessibleInterface(scoreLabel);
    QVERIFY(score);
    QCOMPARE(score->text(QAccessible::Name), QStringLiteral("Ваши очки"));
    window.scoreBox().setText(QStringLiteral("120"));
    QCOMPARE(score->text(QAccessible::Name), QStringLiteral("Ваши очки: 120"));
    QCOMPARE(scoreLabel->text(), QStringLiteral("120")); // the box itself shows the score alone
    window.scoreBox().setText(QString());
    QCOMPARE(score->text(QAccessible::Name), QStringLiteral("Ваши очки"));
}

void TestFrmMain::closeBoxEndsTheProgram()
{
    MainWindowFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.close();
    QCOMPARE(f.ended, 1);
}

QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
