// Commands that arrive while a landing is being cleared, through the event points of the
// clearing: they wait for the landing to end and then run in the order they came, each as if
// it came then (a key reads the timer, a menu item acts only if it is still enabled); the exit
// command does not wait. A window that a held-back command opens holds the rest back until it
// closes, although the timer goes on behind it.

#include "gamestate.h"

#include <QHash>
#include <QTest>

namespace {

// "key:Start" a command given by a key, "menu:Start" a menu item.
void apply(MlGame& g, const QString& command)
{
    // section splits at the first colon: "menu:Start" gives what "menu" and arg "Start". Any
    // prefix other than "menu" takes the key path below.
    const QString what = command.section(u':', 0, 0);
    const QString arg = command.section(u':', 1);
    if (what == "menu") {
        // Any item name not listed falls through to Command::Exit, which is how "menu:Exit"
        // reaches Exit.
        const Command item = arg == "Start"   ? Command::Start
                             : arg == "Pause" ? Command::Pause
                             : arg == "About" ? Command::About
                             : arg == "Rec"   ? Command::Records
                                              : Command::Exit;
        // The enabled check happens when the click is made, inside the clearing. Whether the
        // held-back item then acts is decided later, when it runs.
        QVERIFY2(g.window.isMenuEnabled(item), "a disabled item cannot be chosen");
        // Menu clicks carry CommandSource::Menu. Key commands further down use the default source.
        g.ml.command(item, CommandSource::Menu);
        return;
    }
    static const QHash<QString, Command> commands = {
        {"Left", Command::Left},           {"Right", Command::Right}, {"CycleUp", Command::CycleUp},
        {"CycleDown", Command::CycleDown}, {"Drop", Command::Drop},   {"Start", Command::Start},
        {"Pause", Command::Pause},         {"About", Command::About}, {"Records", Command::Records},
        {"Exit", Command::Exit},
    };
    // An unknown key name fails the row and prints the full command text.
    QVERIFY2(commands.contains(arg), qPrintable(command));
    g.ml.command(commands.value(arg));
}

// The window calls made when the pause key stops the timer: the Pause item greyed, the About,
// records and Start items enabled. pauseKeyOn, below, is the reverse, made when a key sets the
// timer running.
const QStringList pauseKeyOff = {"Pause off", "About on", "Rec on", "Start on"};
const QStringList pauseKeyOn = {"Pause on", "About off", "Rec off", "Start off"};

// The menu states that the rules allow at the end: as the start and pause keys set it while
// the timer runs or after they stopped it, and as a start from the menu leaves it.
const QString keysRunning = QStringLiteral("Start- Pause+ About- Rec- Exit+");
const QString keysPaused = QStringLiteral("Start+ Pause- About+ Rec+ Exit+");
const QString menuStarted = QStringLiteral("Start+ Pause+ About+ Rec+ Exit+");
// As the game-over sequence leaves it, having greyed all but the exit until the record is
// stored or refused.
const QString menuAfterGameOver = QStringLiteral("Start+ Pause- About+ Rec+ Exit+");
// The game-over sequence's calls, in order. They are expected both among all the calls and, in the
// window test, among those made while the first window is open.
const QStringList gameOverMenu = {"Start off", "Pause off", "About off", "Rec off",  "About on",
                                  "Exit on",   "Rec on",    "Start on",  "Pause off"};

} // namespace

class TestMlClearing : public QObject {
    Q_OBJECT
private slots:
    void commandsWaitForTheLandingAndRunInOrder_data();
    void commandsWaitForTheLandingAndRunInOrder();
    void aWindowOfAHeldBackCommandHoldsTheRestUntilItCloses_data();
    void aWindowOfAHeldBackCommandHoldsTheRestUntilItCloses();
};

void TestMlClearing::commandsWaitForTheLandingAndRunInOrder_data()
{
    QTest::addColumn<bool>("startedByMenu"); // the game: by the start item, else the start key
    QTest::addColumn<bool>("byTick");        // the landing: the timer's step, or Space
    // The events fake counts its calls. Commands are injected only at the call whose count equals
    // eventPoint, and each clearing must make exactly two such calls.
    QTest::addColumn<int>("eventPoint");     // 1 while the run is flashed, 2 after the score
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("atOnce");     // window calls made inside the clearing
    QTest::addColumn<QStringList>("afterwards"); // window calls made once it has ended
    QTest::addColumn<bool>("newGame");
    QTest::addColumn<bool>("timerOn");
    QTest::addColumn<QString>("menu");

    const bool byKey = false;
    const bool byMenu = true;
    // One table row per command sequence. In the "pause item" row, the pause item stops the timer
    // without any window call, so the menu stays as the start key left it (keysRunning). In the
    // "about key" rows, the key reads the timer when it finally runs; finding it on, it opens no
    // window.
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
        {.name = "start key",
         .startedByMenu = byKey,
         .commands = {"key:Start"},
         .atOnce = {},
         .afterwards = pauseKeyOn,
         .newGame = false,
         .timerOn = true,
         .menu = keysRunning},
        {.name = "start item",
         .startedByMenu = byMenu,
         .commands = {"menu:Start"},
         .atOnce = {},
         .afterwards = {"Pause on", "focus"},
         .newGame = true,
         .timerOn = true,
         .menu = menuStarted},
        {.name = "pause key",
         .startedByMenu = byKey,
         .commands = {"key:Pause"},
         .atOnce = {},
         .afterwards = pauseKeyOff,
         .newGame = false,
         .timerOn = false,
         .menu = keysPaused},
        {.name = "pause item",
         .startedByMenu = byKey,
         .commands = {"menu:Pause"},
         .atOnce = {},
         .afterwards = {},
         .newGame = false,
         .timerOn = false,
         .menu = keysRunning},
        {.name = "about key finds the timer on",
         .startedByMenu = byKey,
         .commands = {"key:About"},
         .atOnce = {},
         .afterwards = {},
         .newGame = false,
         .timerOn = true,
         .menu = keysRunning},
        {.name = "records key finds the timer on",
         .startedByMenu = byKey,
         .commands = {"key:Records"},
         .atOnce = {},
         .afterwards = {},
         .newGame = false,
         .timerOn = true,
         .menu = keysRunning},
        {.name = "pause key then about key",
         .startedByMenu = byKey,
         .commands = {"key:Pause", "key:About"},
         .atOnce = {},
         .afterwards = pauseKeyOff + QStringList{"about"},
         .newGame = false,
         .timerOn = false,
         .menu = keysPaused},
        {.name = "about key then pause key",
         .startedByMenu = byKey,
         .commands = {"key:About", "key:Pause"},
         .atOnce = {},
         .afterwards = pauseKeyOff,
         .newGame = false,
         .timerOn = false,
         .menu = keysPaused},
        {.name = "pause key then records key",
         .startedByMenu = byKey,
         .commands = {"key:Pause", "key:Records"},
         .atOnce = {},
         .afterwards = pauseKeyOff + QStringList{"records"},
         .newGame = false,
         .timerOn = false,
         .menu = keysPaused},
        {.name = "about item then records item",
         .startedByMenu = byMenu,
         .commands = {"menu:About", "menu:Rec"},
         .atOnce = {},
         .afterwards = {"about", "records"},
         .newGame = false,
         .timerOn = true,
         .menu = menuStarted},
        {.name = "records item then about item",
         .startedByMenu = byMenu,
         .commands = {"menu:Rec", "menu:About"},
         .atOnce = {},
         .afterwards = {"records", "about"},
         .newGame = false,
         .timerOn = true,
         .menu = menuStarted},
        {.name = "pause key then start key",
         .startedByMenu = byKey,
         .commands = {"key:Pause", "key:Start"},
         .atOnce = {},
         .afterwards = pauseKeyOff + QStringList{"Pause on", "focus"} + pauseKeyOn,
         .newGame = true,
         .timerOn = true,
         .menu = keysRunning},
        {.name = "start item then pause item",
         .startedByMenu = byMenu,
         .commands = {"menu:Start", "menu:Pause"},
         .atOnce = {},
         .afterwards = {"Pause on", "focus"},
         .newGame = true,
         .timerOn = false,
         .menu = menuStarted},
        {.name = "exit key",
         .startedByMenu = byKey,
         .commands = {"key:Exit"},
         .atOnce = {"end"},
         .afterwards = {},
         .newGame = false,
         .timerOn = true,
         .menu = keysRunning},
        {.name = "exit item",
         .startedByMenu = byKey,
         .commands = {"menu:Exit"},
         .atOnce = {"end"},
         .afterwards = {},
         .newGame = false,
         .timerOn = true,
         .menu = keysRunning},
        {.name = "exit key ahead of a waiting about item",
         .startedByMenu = byMenu,
         .commands = {"menu:About", "key:Exit"},
         .atOnce = {"end"},
         .afterwards = {"about"},
         .newGame = false,
         .timerOn = true,
         .menu = menuStarted},
        {.name = "steering keys",
         .startedByMenu = byKey,
         .commands = {"key:Left", "key:Right", "key:CycleUp", "key:CycleDown", "key:Drop"},
         .atOnce = {},
         .afterwards = {},
         .newGame = false,
         .timerOn = true,
         .menu = keysRunning},

        // Each command finds the conditions the one before it left. An item that the command
        // before it disabled does nothing, as a click on a disabled item would.
        {.name = "pause key then pause item: the item is disabled by then",
         .startedByMenu = byKey,
         .commands = {"key:Pause", "menu:Pause"},
         .atOnce = {},
         .afterwards = pauseKeyOff,
         .newGame = false,
         .timerOn = false,
         .menu = keysPaused},
        {.name = "pause key, pause item, pause key",
         .startedByMenu = byKey,
         .commands = {"key:Pause", "menu:Pause", "key:Pause"},
         .atOnce = {},
         .afterwards = pauseKeyOff + pauseKeyOn,
         .newGame = false,
         .timerOn = true,
         .menu = keysRunning},
        {.name = "pause item then pause key",
         .startedByMenu = byKey,
         .commands = {"menu:Pause", "key:Pause"},
         .atOnce = {},
         .afterwards = pauseKeyOn,
         .newGame = false,
         .timerOn = true,
         .menu = keysRunning},
        {.name = "pause key twice",
         .startedByMenu = byKey,
         .commands = {"key:Pause", "key:Pause"},
         .atOnce = {},
         .afterwards = pauseKeyOff + pauseKeyOn,
         .newGame = false,
         .timerOn = true,
         .menu = keysRunning},
        {.name = "pause item twice",
         .startedByMenu = byMenu,
         .commands = {"menu:Pause", "menu:Pause"},
         .atOnce = {},
         .afterwards = {"focus"},
         .newGame = false,
         .timerOn = true,
         .menu = menuStarted},
        {.name = "start key then start item: the item is disabled by then",
         .startedByMenu = byMenu,
         .commands = {"key:Start", "menu:Start"},
         .atOnce = {},
         .afterwards = pauseKeyOn,
         .newGame = false,
         .timerOn = true,
         .menu = keysRunning},
        {.name = "start item then start key",
         .startedByMenu = byMenu,
         .commands = {"menu:Start", "key:Start"},
         .atOnce = {},
         .afterwards = QStringList{"Pause on", "focus"} + pauseKeyOn,
         .newGame = true,
         .timerOn = true,
         .menu = keysRunning},
        {.name = "start key then about and records items: disabled by then",
         .startedByMenu = byMenu,
         .commands = {"key:Start", "menu:About", "menu:Rec"},
         .atOnce = {},
         .afterwards = pauseKeyOn,
         .newGame = false,
         .timerOn = true,
         .menu = keysRunning},
        {.name = "pause key then about item",
         .startedByMenu = byMenu,
         .commands = {"key:Pause", "menu:About"},
         .atOnce = {},
         .afterwards = pauseKeyOff + QStringList{"about"},
         .newGame = false,
         .timerOn = false,
         .menu = keysPaused},
        {.name = "pause item then about key: the timer is off by then",
         .startedByMenu = byKey,
         .commands = {"menu:Pause", "key:About"},
         .atOnce = {},
         .afterwards = {"about"},
         .newGame = false,
         .timerOn = false,
         .menu = keysRunning},
        {.name = "pause item then start key: the timer is off by then",
         .startedByMenu = byKey,
         .commands = {"menu:Pause", "key:Start"},
         .atOnce = {},
         .afterwards = QStringList{"Pause on", "focus"} + pauseKeyOn,
         .newGame = true,
         .timerOn = true,
         .menu = keysRunning},
        {.name = "start item then records key: the timer is on by then",
         .startedByMenu = byMenu,
         .commands = {"menu:Start", "key:Records"},
         .atOnce = {},
         .afterwards = {"Pause on", "focus"},
         .newGame = true,
         .timerOn = true,
         .menu = menuStarted},
    };
    // Every row runs with both kinds of landing and at both event points, giving four data rows
    // each.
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
    // The start command deals the column at once at column 5, rows 1..4. That is the picture a new
    // game is compared with further down.
    if (startedByMenu)
        g.ml.command(Command::Start, CommandSource::Menu);
    else
        g.ml.command(Command::Start);
    // The dealt column ends in cyan: on the floor it completes a run of four in row 16.
    g.setBoard(wellstrings::parse({".....ccc."}));
    // Calls made before the landing are left out, so the comparisons cover only the clearing and
    // what follows it.
    const qsizetype callsBefore = g.window.calls.size();

    // injected proves the event point was reached. madeAtOnce holds the calls the commands made
    // during injection. callsInsideClearing is a separate record, taken by the window fake, of
    // every call made while Clearing is set.
    bool injected = false;
    QStringList madeAtOnce;
    QStringList callsInsideClearing;
    g.window.onCall = [&](const QString& call) {
        if (g.well.Clearing)
            callsInsideClearing << call;
    };
    g.events.onEvents = [&] {
        // The handler runs at both event points but injects only at the chosen one, so each
        // command is given once.
        if (g.events.count != eventPoint)
            return;
        QVERIFY(g.well.Clearing);
        // A snapshot taken before the commands, to show afterwards that they changed nothing but
        // window calls.
        const QString before = gameState(g);
        const qsizetype calls = g.window.calls.size();
        for (const QString& command : commands)
            apply(g, command);
        injected = true;
        // The calls made at once, such as the exit's "end", are cut out before the comparison,
        // because gameState includes the window calls. They are then restored so the later checks
        // see the full list.
        madeAtOnce = g.window.calls.mid(calls);
        g.window.calls.resize(calls);
        QCOMPARE(gameState(g), before); // the board and the picture are left to the clearing
        g.window.calls << madeAtOnce;
    };

    // The column starts in rows 1..4. Twelve ticks step it to rows 13..16, resting on the floor
    // but not yet landed. The thirteenth tick lands it, and the clearing and its event points run
    // inside that fire.
    if (byTick) {
        for (int step = 0; step < 12; ++step)
            QVERIFY(g.timer.fire());
        QVERIFY(!g.well.Landed);
        QVERIFY(g.timer.fire());
    } else {
        // Drop lands the column at once, with the same clearing inside the call.
        g.ml.command(Command::Drop);
    }

    QVERIFY(injected);
    // Exactly two event points per clearing. Any injected command that started another clearing
    // inside this one would change this count.
    QCOMPARE(g.events.count, 2);
    QCOMPARE(madeAtOnce, atOnce);
    // Only calls that do not wait, the exit's "end", may happen while Clearing is set. Everything
    // held back comes after it.
    QCOMPARE(callsInsideClearing, atOnce);
    // The full sequence is the immediate calls followed by the held-back commands' calls, in the
    // order the commands were given.
    QCOMPARE(g.window.calls.mid(callsBefore), atOnce + afterwards);
    QVERIFY(!g.well.Clearing);
    QCOMPARE(g.timer.isEnabled(), timerOn);
    QCOMPARE(g.window.menuStates(), menu);
    COMPARE_WELL(g.picture(), g.expectedPicture());
    // A new game clears the score and deals a fresh column at the top. Otherwise the landing
    // stands: score "4", and the grey, blue and lime cells have dropped into rows 14..16.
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
        // Still landed: the landing has ended but the next column is dealt only on the next tick.
        QVERIFY(g.well.Landed);
    }

    // The game goes on from there in step with its picture.
    if (timerOn) {
        // One more tick deals the next column. The picture must still agree with the board plus
        // the column, and the column must be steerable.
        QVERIFY(g.timer.fire());
        COMPARE_WELL(g.picture(), g.expectedPicture());
        QVERIFY(g.well.Steerable);
    }
}

void TestMlClearing::aWindowOfAHeldBackCommandHoldsTheRestUntilItCloses_data()
{
    QTest::addColumn<bool>("byTick");
    QTest::addColumn<int>("eventPoint");
    // The first command always opens a window. The rows vary what comes after it.
    QTest::addColumn<QStringList>("commands"); // given in one flash of a game started from the menu
    QTest::addColumn<bool>("gameEndsBehind");  // behind the first window
    QTest::addColumn<QStringList>("calls");    // window calls from the clearing on
    QTest::addColumn<QStringList>("behind");   // of them, those made while the first window is open
    QTest::addColumn<bool>("newGame");
    QTest::addColumn<bool>("timerOn");
    QTest::addColumn<QString>("menu");

    // Rows are built at run time, because their names are concatenated per window, so they live in
    // a vector of this struct.
    struct Row {
        QString name;
        QStringList commands;
        bool gameEndsBehind;
        QStringList calls;
        QStringList behind;
        bool newGame;
        bool timerOn;
        QString menu;
    };
    std::vector<Row> rows;
    // The two held-back commands that open a window, with the call the window fake records for
    // each. Every row below is made once per window.
    const struct {
        const char* name;
        QString command;
        QString call;
    } windows[] = {{"about item", "menu:About", "about"}, {"records item", "menu:Rec", "records"}};
    for (const auto& w : windows) {
        const QString first = QString::fromLatin1(w.name);
        const QStringList opened{w.call};
        // The game goes on behind the window; each command after it waits for it to close and
        // then finds the timer on and every item enabled, as the start from the menu left them.
        rows.push_back({.name = first + " then start item",
                        .commands = {w.command, "menu:Start"},
                        .gameEndsBehind = false,
                        .calls = opened + QStringList{"Pause on", "focus"},
                        .behind = {},
                        .newGame = true,
                        .timerOn = true,
                        .menu = menuStarted});
        // The pause item stops the timer without a window call, so only the first window's call
        // appears and the menu stays all enabled.
        rows.push_back({.name = first + " then pause item",
                        .commands = {w.command, "menu:Pause"},
                        .gameEndsBehind = false,
                        .calls = opened,
                        .behind = {},
                        .newGame = false,
                        .timerOn = false,
                        .menu = menuStarted});
        rows.push_back({.name = first + " then about item",
                        .commands = {w.command, "menu:About"},
                        .gameEndsBehind = false,
                        .calls = opened + QStringList{"about"},
                        .behind = {},
                        .newGame = false,
                        .timerOn = true,
                        .menu = menuStarted});
        rows.push_back({.name = first + " then records item",
                        .commands = {w.command, "menu:Rec"},
                        .gameEndsBehind = false,
                        .calls = opened + QStringList{"records"},
                        .behind = {},
                        .newGame = false,
                        .timerOn = true,
                        .menu = menuStarted});
        // The start key finds the timer running, so it only makes the key's running-menu calls and
        // deals no new game.
        rows.push_back({.name = first + " then start key",
                        .commands = {w.command, "key:Start"},
                        .gameEndsBehind = false,
                        .calls = opened + pauseKeyOn,
                        .behind = {},
                        .newGame = false,
                        .timerOn = true,
                        .menu = keysRunning});
        rows.push_back({.name = first + " then pause key",
                        .commands = {w.command, "key:Pause"},
                        .gameEndsBehind = false,
                        .calls = opened + pauseKeyOff,
                        .behind = {},
                        .newGame = false,
                        .timerOn = false,
                        .menu = keysPaused});
        // The about key runs after the window closes, finds the timer on and opens nothing.
        rows.push_back({.name = first + " then about key: the timer is on",
                        .commands = {w.command, "key:About"},
                        .gameEndsBehind = false,
                        .calls = opened,
                        .behind = {},
                        .newGame = false,
                        .timerOn = true,
                        .menu = menuStarted});
        rows.push_back({.name = first + " then records key: the timer is on",
                        .commands = {w.command, "key:Records"},
                        .gameEndsBehind = false,
                        .calls = opened,
                        .behind = {},
                        .newGame = false,
                        .timerOn = true,
                        .menu = menuStarted});
        // The exit does not wait: its "end" is recorded during the clearing, before the held-back
        // window opens.
        rows.push_back({.name = first + " then exit key: it does not wait",
                        .commands = {w.command, "key:Exit"},
                        .gameEndsBehind = false,
                        .calls = QStringList{"end"} + opened,
                        .behind = {},
                        .newGame = false,
                        .timerOn = true,
                        .menu = menuStarted});
        // The second window opens after the first has closed. Because windowsOpened is already 1,
        // the window fake runs no ticks for it.
        rows.push_back(
            {.name = first + ", then start item, then the other window",
             .commands = {w.command, "menu:Start", w.call == "about" ? "menu:Rec" : "menu:About"},
             .gameEndsBehind = false,
             .calls =
                 opened + QStringList{"Pause on", "focus", w.call == "about" ? "records" : "about"},
             .behind = {},
             .newGame = true,
             .timerOn = true,
             .menu = menuStarted});

        // The game ends behind the window: the commands after it find the menu and the timer
        // as the game over left them.
        rows.push_back({.name = first + " then pause item, game over behind the window: disabled",
                        .commands = {w.command, "menu:Pause"},
                        .gameEndsBehind = true,
                        .calls = opened + gameOverMenu,
                        .behind = gameOverMenu,
                        .newGame = false,
                        .timerOn = false,
                        .menu = menuAfterGameOver});
        // After the game over, the Start item is enabled, so the waiting start item begins a new
        // game.
        rows.push_back({.name = first + " then start item, game over behind the window",
                        .commands = {w.command, "menu:Start"},
                        .gameEndsBehind = true,
                        .calls = opened + gameOverMenu + QStringList{"Pause on", "focus"},
                        .behind = gameOverMenu,
                        .newGame = true,
                        .timerOn = true,
                        .menu = menuStarted});
        // The game over has stopped the timer, so the about key, run after the window, opens its
        // window.
        rows.push_back(
            {.name = first + " then about key, game over behind the window: the timer is off",
             .commands = {w.command, "key:About"},
             .gameEndsBehind = true,
             .calls = opened + gameOverMenu + QStringList{"about"},
             .behind = gameOverMenu,
             .newGame = false,
             .timerOn = false,
             .menu = menuAfterGameOver});
        // Like the about key: with the timer off, the records key opens the records window.
        rows.push_back({.name = first + " then records key, game over behind the window",
                        .commands = {w.command, "key:Records"},
                        .gameEndsBehind = true,
                        .calls = opened + gameOverMenu + QStringList{"records"},
                        .behind = gameOverMenu,
                        .newGame = false,
                        .timerOn = false,
                        .menu = menuAfterGameOver});
    }
    // Every row runs with both kinds of landing and at both event points.
    for (bool byTick : {false, true})
        for (int point : {1, 2})
            for (const Row& r : rows)
                QTest::addRow("%s, landing by %s, event point %d", qPrintable(r.name),
                              byTick ? "tick" : "space", point)
                    << byTick << point << r.commands << r.gameEndsBehind << r.calls << r.behind
                    << r.newGame << r.timerOn << r.menu;
}

void TestMlClearing::aWindowOfAHeldBackCommandHoldsTheRestUntilItCloses()
{
    QFETCH(bool, byTick);
    QFETCH(int, eventPoint);
    QFETCH(QStringList, commands);
    QFETCH(bool, gameEndsBehind);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, behind);
    QFETCH(bool, newGame);
    QFETCH(bool, timerOn);
    QFETCH(QString, menu);

    MlGame g;
    // A start from the menu leaves the About and records items enabled while the game runs.
    g.ml.command(Command::Start, CommandSource::Menu);
    g.setBoard(wellstrings::parse({".....ccc."}));
    const qsizetype callsBefore = g.window.calls.size();

    // All commands are given at the chosen event point, while the landing is still being cleared.
    g.events.onEvents = [&] {
        if (g.events.count != eventPoint)
            return;
        QVERIFY(g.well.Clearing);
        for (const QString& command : commands)
            apply(g, command);
    };

    // A modal window: the timer's ticks come while it is open, three of them, enough to deal
    // the next column and step it down twice; or, over a stack that reaches row 5 of column 5,
    // to deal it, land it where it stands and end the game.
    bool windowOpen = false;
    // Counts window calls made while no window is open. Only the first runs the ticks. The checks
    // below require it to equal the number of window calls in the expected list.
    int windowsOpened = 0;
    // overAnother must stay empty: no held-back command may open a window over the first.
    // madeBehind collects the other calls made during its ticks, such as the game-over menu calls.
    QStringList overAnother;
    QStringList madeBehind;
    g.window.onCall = [&](const QString& call) {
        const bool window = call == "about" || call == "records";
        if (windowOpen) {
            (window ? overAnother : madeBehind) << call;
            return;
        }
        // Non-window calls, and every window after the first, pass through without ticking.
        if (!window || windowsOpened++ > 0)
            return;
        // The first window must open only after the clearing has ended.
        QVERIFY(!g.well.Clearing);
        windowOpen = true;
        // A stack from row 5 of column 5 replaces the board. Tick one deals the column into rows
        // 1..4, tick two finds row 5 taken and lands it, and tick three finds row 4 taken and ends
        // the game.
        if (gameEndsBehind) {
            Board board = emptyBoard();
            stack(board, 5, 5);
            g.setBoard(board);
        }
        // Without the stack, tick one deals the column at row 1 and ticks two and three step it
        // down to row 3.
        for (int tick = 0; tick < 3; ++tick)
            QVERIFY(g.timer.fire());
        windowOpen = false;
    };

    if (byTick) {
        for (int step = 0; step < 12; ++step)
            QVERIFY(g.timer.fire());
        QVERIFY(!g.well.Landed);
        QVERIFY(g.timer.fire());
    } else {
        g.ml.command(Command::Drop);
    }

    QCOMPARE(g.events.count, 2);
    // Exactly one window call is made per "about" or "records" in the expected calls, so no window
    // is skipped or opened twice.
    QCOMPARE(windowsOpened, int(calls.count("about") + calls.count("records")));
    QCOMPARE(overAnother, QStringList());
    QCOMPARE(madeBehind, behind);
    QCOMPARE(g.window.calls.mid(callsBefore), calls);
    QVERIFY(!g.well.Clearing);
    QCOMPARE(g.timer.isEnabled(), timerOn);
    QCOMPARE(g.window.menuStates(), menu);
    // The game over shows one message. No other row may show any.
    QCOMPARE(g.dialogs.messages.size(), gameEndsBehind ? 1 : 0);
    if (newGame) {
        QCOMPARE(g.score.text(), QString());
        COMPARE_WELL(g.picture(), wellWithColumn(5, 1, dealtColumn));
        QVERIFY(g.well.Steerable);
    } else if (gameEndsBehind) {
        // After the game over the well is cleared, and the score "4" went through the record
        // callback once.
        COMPARE_WELL(g.picture(), emptyWell());
        QCOMPARE(g.savedScores, QStringList{QStringLiteral("4")});
    } else {
        // The column dealt behind the window has stepped down twice, in step with its picture.
        QCOMPARE(g.score.text(), QStringLiteral("4"));
        QVERIFY(g.ml.CurColumn());
        // Dealt at row 1 and stepped down twice behind the window, so its top is at row 3.
        QCOMPARE(int(g.ml.CurColumn()->Y()), 3);
        COMPARE_WELL(g.picture(), g.expectedPicture());
    }
}

QTEST_GUILESS_MAIN(TestMlClearing)
#include "tst_ml_clearing.moc"
