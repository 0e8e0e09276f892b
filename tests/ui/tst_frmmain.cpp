#include "control/ml.h"
#include "fakes.h"
#include "platform/qt/qtgametimer.h"
#include "ui/frmmain.h"
#include "ui/wellview.h"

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
    frmMain window(QString{});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Zembrit"));
    QVERIFY(!window.windowIcon().isNull());
    const QWidget* client = window.centralWidget();
    QCOMPARE(client->size(), QSize(285, 526));
    QCOMPARE(client->y(), window.menuBar()->height());
    QCOMPARE(window.size(), QSize(285, 526 + window.menuBar()->height()));
    QCOMPARE(window.minimumSize(), window.maximumSize()); // fixed
    QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));

    QCOMPARE(window.well()->geometry(), QRect(8, 0, 270, 480));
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
    frmMain window(QString{});
    const QList<QAction*> actions = window.menuBar()->actions();
    QStringList captions;
    QList<bool> enabled;
    for (const QAction* a : actions) {
        captions << a->text();
        enabled << a->isEnabled();
        QVERIFY(!a->menu()); // no submenus: choosing an item runs its command
    }
    QCOMPARE(captions, (QStringList{"&Пуск", "П&ауза", "&О программе", "&Рекорды", "&Выход"}));
    QCOMPARE(enabled, (QList<bool>{true, false, true, true, true}));
}

void TestFrmMain::labelsUseFacesThatShowCyrillic()
{
    frmMain window(QString{});
    for (const QLabel* label : window.centralWidget()->findChildren<QLabel*>()) {
        const QFontInfo info(label->font());
        QVERIFY(info.bold());
        QVERIFY2(QFontMetrics(label->font()).inFont(QChar(u'Ш')), qPrintable(info.family()));
    }
}

void TestFrmMain::onlyTheWellTakesTheKeyboard()
{
    frmMain window(QString{});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.well());
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (w != window.well() && !qobject_cast<const QMenuBar*>(w))
            QCOMPARE(w->focusPolicy() & Qt::TabFocus, 0);
}

void TestFrmMain::wellKeepsItsPictureAndRepaintsOnlyTheBox()
{
    frmMain window(QString{});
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
    frmMain window(QString{});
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
// The port does nothing; the game state is what is looked at.
struct NoRecords {
    AfterRecord operator()(const QString&) const { return AfterRecord::Continue; }
};
} // namespace

void TestFrmMain::keysReachTheGameAsKeyThenText()
{
    frmMain window(QString{});
    bool ended = false;
    window.setProgramEnd([&] { ended = true; });
    ManualTimer timer;
    FakeEventPump events;
    NoPause pause;
    ScriptedRandom random;
    Well well(window.surface(), timer, window.scoreBox(), events, pause);
    Ml ml(well, random, window.dialogs(), window, NoRecords{});
    window.attach(ml);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::sendKeyEvent(QTest::Click, window.well(), Qt::Key_unknown, QStringLiteral("п"),
                        Qt::NoModifier);
    QVERIFY(timer.isEnabled());
    QVERIFY(ml.CurColumn());
    QVERIFY(!window.menuAction(MenuItem::Start)->isEnabled());
    QTest::keyClick(window.well(), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(int(ml.CurColumn()->X()), 4);
    QCOMPARE(window.well()->pixelAt({105, 15}), paletteRgb(ml.CurColumn()->Colors()[0]));
    QTest::keyClick(window.well(), Qt::Key_Space);
    QCOMPARE(int(ml.CurColumn()->Y()), 13);
    QTest::keyClick(window.well(), Qt::Key_D);
    QVERIFY(ended);
}

void TestFrmMain::closeBoxEndsTheProgram()
{
    frmMain window(QString{});
    bool ended = false;
    window.setProgramEnd([&] { ended = true; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.close();
    QVERIFY(ended);
}

QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
