#include "platform/qt/qtgametimer.h"

#include <QElapsedTimer>
#include <QTest>

// The real timer's rules: no ticks at interval 0, a full interval after every switch-on.
class TestGameTimer : public QObject {
    Q_OBJECT
private slots:
    void intervalZeroGivesNoTicksAndArmsNothing();
    void switchingOnStartsAFullInterval();
    void switchingOnWhileOnKeepsTheRunningInterval();
    void settingTheIntervalWhileOnRestartsIt();
};

void TestGameTimer::intervalZeroGivesNoTicksAndArmsNothing()
{
    QtGameTimer timer;
    int ticks = 0;
    timer.setTickHandler([&] { ++ticks; });
    timer.setEnabled(true);
    QVERIFY(timer.isEnabled());
    QVERIFY(!timer.isArmed()); // a zero-interval QTimer would spin
    QTest::qWait(100);
    QCOMPARE(ticks, 0);

    timer.setInterval(20); // a later interval takes effect on the running timer
    QTRY_VERIFY_WITH_TIMEOUT(ticks > 0, 2000);
}

void TestGameTimer::switchingOnStartsAFullInterval()
{
    QtGameTimer timer;
    timer.setInterval(200);
    QElapsedTimer clock;
    qint64 tickAt = -1;
    timer.setTickHandler([&] {
        if (tickAt < 0)
            tickAt = clock.elapsed();
    });
    timer.setEnabled(true);
    QTest::qWait(150);
    timer.setEnabled(false);
    timer.setEnabled(true);
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(tickAt >= 0, 2000);
    QVERIFY2(tickAt >= 190, qPrintable(QString::number(tickAt))); // not the 50 ms left over
}

void TestGameTimer::switchingOnWhileOnKeepsTheRunningInterval()
{
    QtGameTimer timer;
    timer.setInterval(400);
    QElapsedTimer clock;
    clock.start();
    qint64 tickAt = -1;
    timer.setTickHandler([&] {
        if (tickAt < 0)
            tickAt = clock.elapsed();
    });
    timer.setEnabled(true);
    QTest::qWait(200);
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(tickAt >= 0, 2000);
    QVERIFY2(tickAt < 590, qPrintable(QString::number(tickAt)));
}

void TestGameTimer::settingTheIntervalWhileOnRestartsIt()
{
    QtGameTimer timer;
    timer.setInterval(200);
    QElapsedTimer clock;
    qint64 tickAt = -1;
    timer.setTickHandler([&] {
        if (tickAt < 0)
            tickAt = clock.elapsed();
    });
    timer.setEnabled(true);
    QTest::qWait(150);
    timer.setInterval(200);
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(tickAt >= 0, 2000);
    QVERIFY2(tickAt >= 190, qPrintable(QString::number(tickAt)));
}

QTEST_GUILESS_MAIN(TestGameTimer)
#include "tst_gametimer.moc"
