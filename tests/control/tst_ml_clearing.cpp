// Commands that arrive while a landing is being cleared, through the event points of the
// clearing: they wait for the landing to end and then run in the order they came, each as if
// it came then (a key reads the timer, a menu item acts only if it is still enabled); the exit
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
        QVERIFY2(g.window.isMenuEnabled(item), "a disabled item cannot be chosen");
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

// The menu states that the rules allow at the end: as the start and pause keys set it while
// the timer runs or after they stopped it, and as a start from the menu leaves it.
const QString keysRunning = QStringLiteral("Start- Pause+ About- Rec- Exit+");
const QString keysPaused = QStringLiteral("Start+ Pause- About+ Rec+ Exit+");
const QString menuStarted = QStringLiteral("Start+ Pause+ About+ Rec+ Exit+");

} // namespace

class TestMlClearing : public QObject {
    Q_OBJECT
private slots:
    void commandsWaitForTheLandingAndRunInOrder_data();
    void commandsWaitForTheLandingAndRunInOrder();
};

void TestMlClearing::commandsWaitForTheLandingAndRunInOrder_data()
{
    QTest::addColumn<bool>("startedByMenu"); // the game: by the start item, else the start key
    QTest::addColumn<bool>("byTick");        // the landing: the timer's step, or Space
    QTest::addColumn<int>("eventPoint");     // 1 while the run is flashed, 2 after the score
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("atOnce");     // window calls made inside the clearing
    QTest::addColumn<QStringList>("afterwards"); // window calls made once it has ended
    QTest::addColumn<bool>("newGame");
    QTest::addColumn<bool>("timerOn");
    QTest::addColumn<QString>("menu");

    const bool byKey = false;
    const bool byMenu = true;
    const struct {
        const char* name;
        bool startedByMenu;
        QStringList commands;
        QStringList atOnce;
        QStringList afterwards;
        bool newGame;
        bool timerOn;
        QString menu;
    } rows[] = {
        // The landing ends with the timer on, so the start key starts nothing.
        {"start key", byKey, {"key:G"}, {}, pauseKeyOn, false, true, keysRunning},
        {"Cyrillic start key", byKey, {"key:п"}, {}, pauseKeyOn, false, true, keysRunning},
        {"start item", byMenu, {"menu:Start"}, {}, {"Pause on", "focus"}, true, true, menuStarted},
        {"pause key", byKey, {"key:F"}, {}, pauseKeyOff, false, false, keysPaused},
        {"pause item", byKey, {"menu:Pause"}, {}, {}, false, false, keysRunning},
        {"about key finds the timer on", byKey, {"key:J"}, {}, {}, false, true, keysRunning},
        {"records key finds the timer on", byKey, {"key:Р"}, {}, {}, false, true, keysRunning},
        {"pause key then about key",
         byKey,
         {"key:F", "key:J"},
         {},
         pauseKeyOff + QStringList{"about"},
         false,
         false,
         keysPaused},
        {"about key then pause key",
         byKey,
         {"key:J", "key:F"},
         {},
         pauseKeyOff,
         false,
         false,
         keysPaused},
        {"pause key then records key",
         byKey,
         {"key:а", "key:h"},
         {},
         pauseKeyOff + QStringList{"records"},
         false,
         false,
         keysPaused},
        {"about item then records item",
         byMenu,
         {"menu:About", "menu:Rec"},
         {},
         {"about", "records"},
         false,
         true,
         menuStarted},
        {"records item then about item",
         byMenu,
         {"menu:Rec", "menu:About"},
         {},
         {"records", "about"},
         false,
         true,
         menuStarted},
        {"pause key then start key",
         byKey,
         {"key:f", "key:g"},
         {},
         pauseKeyOff + QStringList{"Pause on", "focus"} + pauseKeyOn,
         true,
         true,
         keysRunning},
        {"start item then pause item",
         byMenu,
         {"menu:Start", "menu:Pause"},
         {},
         {"Pause on", "focus"},
         true,
         false,
         menuStarted},
        {"exit key", byKey, {"key:D"}, {"end"}, {}, false, true, keysRunning},
        {"Cyrillic exit key", byKey, {"key:в"}, {"end"}, {}, false, true, keysRunning},
        {"exit item", byKey, {"menu:Exit"}, {"end"}, {}, false, true, keysRunning},
        {"exit key ahead of a waiting about item",
         byMenu,
         {"menu:About", "key:d"},
         {"end"},
         {"about"},
         false,
         true,
         menuStarted},
        {"steering keys",
         byKey,
         {"down:Left", "down:Right", "down:Up", "down:Down", "down:Space"},
         {},
         {},
         false,
         true,
         keysRunning},

        // Each command finds the conditions the one before it left. An item that the command
        // before it disabled does nothing, as a click on a disabled item would.
        {"pause key then pause item: the item is disabled by then",
         byKey,
         {"key:F", "menu:Pause"},
         {},
         pauseKeyOff,
         false,
         false,
         keysPaused},
        {"pause key, pause item, pause key",
         byKey,
         {"key:F", "menu:Pause", "key:F"},
         {},
         pauseKeyOff + pauseKeyOn,
         false,
         true,
         keysRunning},
        {"pause item then pause key",
         byKey,
         {"menu:Pause", "key:F"},
         {},
         pauseKeyOn,
         false,
         true,
         keysRunning},
        {"pause key twice",
         byKey,
         {"key:F", "key:F"},
         {},
         pauseKeyOff + pauseKeyOn,
         false,
         true,
         keysRunning},
        {"pause item twice",
         byMenu,
         {"menu:Pause", "menu:Pause"},
         {},
         {"focus"},
         false,
         true,
         menuStarted},
        {"start key then start item: the item is disabled by then",
         byMenu,
         {"key:G", "menu:Start"},
         {},
         pauseKeyOn,
         false,
         true,
         keysRunning},
        {"start item then start key",
         byMenu,
         {"menu:Start", "key:G"},
         {},
         QStringList{"Pause on", "focus"} + pauseKeyOn,
         true,
         true,
         keysRunning},
        {"start key then about and records items: disabled by then",
         byMenu,
         {"key:G", "menu:About", "menu:Rec"},
         {},
         pauseKeyOn,
         false,
         true,
         keysRunning},
        {"pause key then about item",
         byMenu,
         {"key:F", "menu:About"},
         {},
         pauseKeyOff + QStringList{"about"},
         false,
         false,
         keysPaused},
        {"pause item then about key: the timer is off by then",
         byKey,
         {"menu:Pause", "key:J"},
         {},
         {"about"},
         false,
         false,
         keysRunning},
        {"pause item then start key: the timer is off by then",
         byKey,
         {"menu:Pause", "key:G"},
         {},
         QStringList{"Pause on", "focus"} + pauseKeyOn,
         true,
         true,
         keysRunning},
        {"start item then records key: the timer is on by then",
         byMenu,
         {"menu:Start", "key:H"},
         {},
         {"Pause on", "focus"},
         true,
         true,
         menuStarted},
    };
    for (bool byTick : {false, true})
        for (int point : {1, 2})
            for (const auto& r : rows)
                QTest::addRow("%s, %s, landing by %s, event point %d", r.name,
                              r.startedByMenu ? "started from the menu" : "started by key",
                              byTick ? "tick" : "space", point)
                    << r.startedByMenu << byTick << point << r.commands << r.atOnce << r.afterwards
                    << r.newGame << r.timerOn << r.menu;
}

void TestMlClearing::commandsWaitForTheLandingAndRunInOrder()
{
    QFETCH(bool, startedByMenu);
    QFETCH(bool, byTick);
    QFETCH(int, eventPoint);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, atOnce);
    QFETCH(QStringList, afterwards);
    QFETCH(bool, newGame);
    QFETCH(bool, timerOn);
    QFETCH(QString, menu);

    MlGame g;
    if (startedByMenu)
        g.ml.menuClicked(MenuItem::Start);
    else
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
    QCOMPARE(g.window.menuStates(), menu);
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
