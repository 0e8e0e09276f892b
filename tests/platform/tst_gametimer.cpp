#include "platform/qt/qtgametimer.h"

#include <QElapsedTimer>
#include <QTest>

// The real timer's rules: no ticks at interval 0, a full interval after every switch-on.
class TestGameTimer : public QObject {
    Q_OBJECT
private slots:
    void intervalZeroGivesNoTicksAndArmsNothing();
    void nextTickAfterASwitch_data();
    void nextTickAfterASwitch();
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

void TestGameTimer::nextTickAfterASwitch_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("switchAfter"); // ms into the first interval
    QTest::addColumn<int>("switching");   // 0 off and on, 1 on again while on, 2 interval set
    QTest::addColumn<int>("atLeast");     // ms from the switch to the next tick
    QTest::addColumn<int>("below");
    // Not the 50 ms left of the running interval, but a full new one.
    QTest::newRow("off and on starts a full interval") << 200 << 150 << 0 << 190 << 2000;
    QTest::newRow("setting the interval restarts it") << 200 << 150 << 2 << 190 << 2000;
    // On is on: the running interval goes on (a restart would take 400 ms).
    QTest::newRow("on again while on changes nothing") << 400 << 200 << 1 << 0 << 380;
}

void TestGameTimer::nextTickAfterASwitch()
{
    QFETCH(int, interval);
    QFETCH(int, switchAfter);
    QFETCH(int, switching);
    QFETCH(int, atLeast);
    QFETCH(int, below);
    QtGameTimer timer;
    timer.setInterval(interval);
    QElapsedTimer clock;
    qint64 tickAt = -1;
    timer.setTickHandler([&] {
        if (tickAt < 0)
            tickAt = clock.elapsed();
    });
    timer.setEnabled(true);
    QTest::qWait(switchAfter);
    QCOMPARE(tickAt, -1);
    clock.start();
    switch (switching) {
    case 0:
        timer.setEnabled(false);
        timer.setEnabled(true);
        break;
    case 1:
        timer.setEnabled(true);
        break;
    case 2:
        timer.setInterval(interval);
        break;
    }
    QTRY_VERIFY_WITH_TIMEOUT(tickAt >= 0, 2000);
    QVERIFY2(tickAt >= atLeast && tickAt < below, qPrintable(QString::number(tickAt)));
}

QTEST_GUILESS_MAIN(TestGameTimer)
#include "tst_gametimer.moc"
