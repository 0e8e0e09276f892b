// Commands that arrive while a landing is being cleared, through the event points of the
// clearing: they wait for the landing to end and then run in the order they came; the exit
// command does not wait.

#include "gamestate.h"

#include <QTest>

namespace {

// "key:G" a typed text, "menu:Start" a menu item, "down:Left" a key code on the well.
void apply(MlGame& g, const QString& command)
{
    const QString what = command.section(u':', 0, 0);
    const QString arg = command.section(u':', 1);
    if (what == "key") {
        g.ml.keyPress(arg);
    } else if (what == "menu") {
        const MenuItem item = arg == "Start"   ? MenuItem::Start
                              : arg == "Pause" ? MenuItem::Pause
                              : arg == "About" ? MenuItem::About
                              : arg == "Rec"   ? MenuItem::Rec
                                               : MenuItem::Exit;
        g.ml.menuClicked(item);
    } else {
        const int key = arg == "Left"    ? Qt::Key_Left
                        : arg == "Right" ? Qt::Key_Right
                        : arg == "Up"    ? Qt::Key_Up
                        : arg == "Down"  ? Qt::Key_Down
                                         : Qt::Key_Space;
        g.ml.keyDown(key);
    }
}

const QStringList pauseKeyOff = {"Pause off", "About on", "Rec on", "Start on"};
const QStringList pauseKeyOn = {"Pause on", "About off", "Rec off", "Start off"};

} // namespace

class TestMlClearing : public QObject {
    Q_OBJECT
private slots:
    void commandsWaitForTheLandingAndRunInOrder_data();
    void commandsWaitForTheLandingAndRunInOrder();
};

void TestMlClearing::commandsWaitForTheLandingAndRunInOrder_data()
{
    QTest::addColumn<bool>("byTick");    // the landing: the timer's step, or Space
    QTest::addColumn<int>("eventPoint"); // 1 while the run is flashed, 2 after the score
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("atOnce");     // window calls made inside the clearing
    QTest::addColumn<QStringList>("afterwards"); // window calls made once it has ended
    QTest::addColumn<bool>("newGame");
    QTest::addColumn<bool>("timerOn");

    const struct {
        const char* name;
        QStringList commands;
        QStringList atOnce;
        QStringList afterwards;
        bool newGame;
        bool timerOn;
    } rows[] = {
        // The landing ends with the timer on, so the start key starts nothing.
        {"start key", {"key:G"}, {}, pauseKeyOn, false, true},
        {"Cyrillic start key", {"key:п"}, {}, pauseKeyOn, false, true},
        {"start item", {"menu:Start"}, {}, {"Pause on", "focus"}, true, true},
        {"pause key", {"key:F"}, {}, pauseKeyOff, false, false},
        {"pause item", {"menu:Pause"}, {}, {}, false, false},
        {"about key finds the timer on", {"key:J"}, {}, {}, false, true},
        {"records key finds the timer on", {"key:Р"}, {}, {}, false, true},
        {"pause key then about key",
         {"key:F", "key:J"},
         {},
         pauseKeyOff + QStringList{"about"},
         false,
         false},
        {"about key then pause key", {"key:J", "key:F"}, {}, pauseKeyOff, false, false},
        {"pause key then records key",
         {"key:а", "key:h"},
         {},
         pauseKeyOff + QStringList{"records"},
         false,
         false},
        {"about item then records item",
         {"menu:About", "menu:Rec"},
         {},
         {"about", "records"},
         false,
         true},
        {"records item then about item",
         {"menu:Rec", "menu:About"},
         {},
         {"records", "about"},
         false,
         true},
        {"pause key then start key",
         {"key:f", "key:g"},
         {},
         pauseKeyOff + QStringList{"Pause on", "focus"} + pauseKeyOn,
         true,
         true},
        {"start item then pause item",
         {"menu:Start", "menu:Pause"},
         {},
         {"Pause on", "focus"},
         true,
         false},
        {"exit key", {"key:D"}, {"end"}, {}, false, true},
        {"Cyrillic exit key", {"key:в"}, {"end"}, {}, false, true},
        {"exit item", {"menu:Exit"}, {"end"}, {}, false, true},
        {"exit key ahead of a waiting about item",
         {"menu:About", "key:d"},
         {"end"},
         {"about"},
         false,
         true},
        {"steering keys",
         {"down:Left", "down:Right", "down:Up", "down:Down", "down:Space"},
         {},
         {},
         false,
         true},
    };
    for (bool byTick : {false, true})
        for (int point : {1, 2})
            for (const auto& r : rows)
                QTest::addRow("%s, landing by %s, event point %d", r.name,
                              byTick ? "tick" : "space", point)
                    << byTick << point << r.commands << r.atOnce << r.afterwards << r.newGame
                    << r.timerOn;
}

void TestMlClearing::commandsWaitForTheLandingAndRunInOrder()
{
    QFETCH(bool, byTick);
    QFETCH(int, eventPoint);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, atOnce);
    QFETCH(QStringList, afterwards);
    QFETCH(bool, newGame);
    QFETCH(bool, timerOn);

    MlGame g;
    g.ml.keyPress(QStringLiteral("g"));
    // The dealt column ends in cyan: on the floor it completes a run of four in row 16.
    g.setBoard(wellstrings::parse({".....ccc."}));
    const qsizetype callsBefore = g.window.calls.size();

    bool injected = false;
    QStringList madeAtOnce;
    QStringList callsInsideClearing;
    g.window.onCall = [&](const QString& call) {
        if (g.well.Clearing)
            callsInsideClearing << call;
    };
    g.events.onEvents = [&] {
        if (g.events.count != eventPoint)
            return;
        QVERIFY(g.well.Clearing);
        const QString before = gameState(g);
        const qsizetype calls = g.window.calls.size();
        for (const QString& command : commands)
            apply(g, command);
        injected = true;
        madeAtOnce = g.window.calls.mid(calls);
        g.window.calls.resize(calls);
        QCOMPARE(gameState(g), before); // the board and the picture are left to the clearing
        g.window.calls << madeAtOnce;
    };

    if (byTick) {
        for (int step = 0; step < 12; ++step)
            QVERIFY(g.timer.fire());
        QVERIFY(!g.well.Landed);
        QVERIFY(g.timer.fire());
    } else {
        g.ml.keyDown(Qt::Key_Space);
    }

    QVERIFY(injected);
    QCOMPARE(g.events.count, 2);
    QCOMPARE(madeAtOnce, atOnce);
    QCOMPARE(callsInsideClearing, atOnce);
    QCOMPARE(g.window.calls.mid(callsBefore), atOnce + afterwards);
    QVERIFY(!g.well.Clearing);
    QCOMPARE(g.timer.isEnabled(), timerOn);
    COMPARE_WELL(g.picture(), g.expectedPicture());
    if (newGame) {
        QCOMPARE(g.score.text(), QString());
        COMPARE_WELL(g.picture(), wellWithColumn(5, 1, dealtColumn));
        QVERIFY(!g.well.Landed);
        QVERIFY(g.well.Steerable);
    } else {
        QCOMPARE(g.score.text(), QStringLiteral("4"));
        // The run is gone and the column's other cells have dropped one row.
        COMPARE_WELL(
            wellstrings::print(g.well.board),
            wellstrings::print(wellstrings::parse({"....g....", "....b....", "....l...."})));
        QVERIFY(g.well.Landed);
    }

    // The game goes on from there in step with its picture.
    if (timerOn) {
        QVERIFY(g.timer.fire());
        COMPARE_WELL(g.picture(), g.expectedPicture());
        QVERIFY(g.well.Steerable);
    }
}

QTEST_GUILESS_MAIN(TestMlClearing)
#include "tst_ml_clearing.moc"
