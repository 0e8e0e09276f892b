#include "platform/qt/qtgametimer.h"

#include <QCoreApplication>
#include <QTest>

// The real timer's rules, read from the QTimer it arms: no ticks at interval 0, a full new
// interval after every switch-on and every change of the interval, none for "on" while on.
class TestGameTimer : public QObject {
    Q_OBJECT
private slots:
    void intervalZeroArmsNothing();
    void ticksReachTheHandler();
    void switching_data();
    void switching();
};

void TestGameTimer::intervalZeroArmsNothing()
{
    QtGameTimer timer;
    int ticks = 0;
    timer.setTickHandler([&] { ++ticks; });
    timer.setEnabled(true);
    QVERIFY(timer.isEnabled());
    QVERIFY(!timer.isArmed()); // a zero-interval QTimer would fire on every pass of the loop
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(ticks, 0);

    timer.setInterval(20); // a later interval takes effect on the running timer
    QCOMPARE(timer.armedInterval(), 20);
    timer.setInterval(0); // and back to none
    QVERIFY(!timer.isArmed());
    QVERIFY(timer.isEnabled());
}

void TestGameTimer::ticksReachTheHandler()
{
    QtGameTimer timer;
    int ticks = 0;
    timer.setTickHandler([&] { ++ticks; });
    timer.setInterval(10);
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(ticks > 0, 10000);
}

void TestGameTimer::switching_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("steps"); // o on, x off, i the interval set again, z interval 0
    QTest::addColumn<int>("armed");     // the interval armed afterwards, 0 for none
    QTest::addColumn<int>("starts");    // full intervals started by the steps
    QTest::newRow("on starts a full interval") << 200 << false << "o" << 200 << 1;
    QTest::newRow("off and on starts a full interval") << 200 << true << "xo" << 200 << 1;
    QTest::newRow("setting the interval restarts it") << 200 << true << "i" << 200 << 1;
    QTest::newRow("on again while on changes nothing") << 400 << true << "o" << 400 << 0;
    QTest::newRow("off disarms") << 200 << true << "x" << 0 << 0;
    QTest::newRow("an interval while off arms nothing") << 200 << false << "i" << 0 << 0;
    QTest::newRow("interval 0 while on disarms") << 200 << true << "z" << 0 << 0;
    QTest::newRow("on at interval 0 arms nothing") << 0 << false << "o" << 0 << 0;
}

void TestGameTimer::switching()
{
    QFETCH(int, interval);
    QFETCH(bool, enabled);
    QFETCH(QString, steps);
    QFETCH(int, armed);
    QFETCH(int, starts);
    QtGameTimer timer;
    timer.setInterval(interval);
    timer.setEnabled(enabled);
    QCOMPARE(timer.armedInterval(), enabled ? interval : 0);
    const int before = timer.starts();
    for (const QChar step : steps) {
        if (step == u'o')
            timer.setEnabled(true);
        else if (step == u'x')
            timer.setEnabled(false);
        else if (step == u'i')
            timer.setInterval(interval);
        else if (step == u'z')
            timer.setInterval(0);
    }
    QCOMPARE(timer.armedInterval(), armed);
    QCOMPARE(timer.isArmed(), armed > 0);
    QCOMPARE(timer.starts() - before, starts);
}

QTEST_GUILESS_MAIN(TestGameTimer)
#include "tst_gametimer.moc"
