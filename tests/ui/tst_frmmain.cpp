#include "fakewindow.h"
#include "mainwindowfixture.h"
#include "ui/wellview.h"
#include "wellgeometry.h"

#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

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
    void keysReachTheGameAsKeyThenText();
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
    for (MenuItem item :
         {MenuItem::Start, MenuItem::Pause, MenuItem::About, MenuItem::Rec, MenuItem::Exit})
        QCOMPARE(actions.indexOf(window.menuAction(item)), static_cast<int>(item));
    QCOMPARE(menuStatesText([&](MenuItem item) { return window.menuAction(item)->isEnabled(); }),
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

// Run a second time with QT_SCALE_FACTOR=2: the edges of a box fall on device pixels.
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
    QVERIFY(!window.menuAction(MenuItem::Start)->isEnabled());
    QTest::keyClick(window.well(), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(int(f.ml.CurColumn()->X()), 4);
    QCOMPARE(window.well()->pixelAt({105, 15}), paletteRgb(f.ml.CurColumn()->Colors()[0]));
    QTest::keyClick(window.well(), Qt::Key_Space);
    QCOMPARE(int(f.ml.CurColumn()->Y()), 13);
    QTest::keyClick(window.well(), Qt::Key_D);
    QCOMPARE(f.ended, 1);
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
