// Starting a game, the menu items, the tick's dealing and the game-over sequence.

#include "gamestate.h"

#include <QTest>

// Lets QTest data rows carry a Command, as the item column of menuCommandsIgnoreTheTimer_data
// does.
Q_DECLARE_METATYPE(Command)

class TestMlCycle : public QObject {
    Q_OBJECT
private slots:
    void loadSeedsFromTheClockSeconds_data();
    void loadSeedsFromTheClockSeconds();
    void runsStartedAtTheSameSecondDealTheSameColours();

    void startGameResetsEverything_data();
    void startGameResetsEverything();
    void startGameStepsInOrder();

    void menuCommandsIgnoreTheTimer_data();
    void menuCommandsIgnoreTheTimer();
    void menuPauseFocusesTheWellOnlyOnResume();

    void spawnTestLooksOnlyAtRowFourOfColumnFive_data();
    void spawnTestLooksOnlyAtRowFourOfColumnFive();
    void gameOverShowsTheMessageThenClearsThenStoresThenRestoresTheMenu();
    void recordEntryThatEndsTheProgramLeavesTheMenuAlone();
};

void TestMlCycle::loadSeedsFromTheClockSeconds_data()
{
    QTest::addColumn<int>("seconds");
    QTest::newRow("0") << 0;
    QTest::newRow("37") << 37;
    QTest::newRow("59") << 59;
}

void TestMlCycle::loadSeedsFromTheClockSeconds()
{
    QFETCH(int, seconds);
    MlGame g;
    g.ml.Load(FixedClock(seconds));
    // Load seeds the generator exactly once, with the seconds value unchanged: a clock at 37
    // leaves the recorded seeds as {37}.
    QCOMPARE(g.random.seeds, std::vector<int>{seconds});
}

namespace {

// The colours of the first columns of consecutive games in one run.
QStringList dealtColours(int seconds)
{
    SeededRandom random;
    MlGame g(&random);
    g.ml.Load(FixedClock(seconds));
    QStringList columns;
    // Load runs once, so the six strings are six successive deals from one seed, each made by a
    // menu Start.
    for (int game = 0; game < 6; ++game) {
        g.ml.command(Command::Start, CommandSource::Menu);
        QString colours;
        for (ColorCode c : g.ml.CurColumn()->Colors())
            colours += QLatin1Char(wellstrings::letterOf(c));
        columns << colours;
    }
    return columns;
}

} // namespace

void TestMlCycle::runsStartedAtTheSameSecondDealTheSameColours()
{
    // Two runs loaded at second 21 must deal the same six columns, and a run loaded at second 22
    // must deal a different sequence.
    const QStringList first = dealtColours(21);
    QCOMPARE(dealtColours(21), first);
    QVERIFY(dealtColours(22) != first);
    // Every dealt colour must have a letter other than '?'.
    QVERIFY(!first.join("").contains(u'?'));
}

void TestMlCycle::startGameResetsEverything_data()
{
    QTest::addColumn<Situation>("situation");
    for (Situation s : allSituations)
        QTest::newRow(situationName(s)) << s;
}

void TestMlCycle::startGameResetsEverything()
{
    QFETCH(Situation, situation);

    MlGame g;
    ENTER(g, situation);
    // Leftovers of an earlier game, in the board, the picture and the score box.
    Board old = emptyBoard();
    // Columns 1 and 9 are filled from rows 9 and 12 downward, away from where the new column
    // appears.
    stack(old, 1, 9);
    stack(old, 9, 12);
    g.setBoard(old);
    g.score.setText(QStringLiteral("123"));
    const int focus = g.window.focusCount;

    g.ml.StartGame();

    QCOMPARE(g.score.text(), QString()); // emptied, not "0"
    QVERIFY(g.window.isMenuEnabled(Command::Pause));
    COMPARE_WELL(wellstrings::print(g.well.board), emptyWell());
    // Only the new column is drawn, at column 5, row 1; the old stacks are gone from the picture
    // too.
    COMPARE_WELL(g.picture(), wellWithColumn(5, 1, dealtColumn));
    QCOMPARE(g.ml.CurColumn()->X(), 5);
    QCOMPARE(g.ml.CurColumn()->Y(), 1);
    QVERIFY(!g.well.Landed);
    QVERIFY(g.well.Steerable);
    QCOMPARE(g.window.focusCount, focus + 1);
    // The timer runs at one tick a second, whatever state the situation left it in.
    QCOMPARE(g.timer.interval(), 1000);
    QVERIFY(g.timer.isEnabled());
    QVERIFY(g.timer.fire());
    COMPARE_WELL(g.picture(), wellWithColumn(5, 2, dealtColumn));
}

void TestMlCycle::startGameStepsInOrder()
{
    MlGame g;
    g.score.setText(QStringLiteral("9"));
    QString scoreAtPauseItem, pictureAtFocus;
    // Opposite starting values keep a focus call that never reaches the hook from passing.
    bool timerOnAtFocus = true;
    int intervalAtFocus = -1;
    // The hook runs at each window call and records the state at that moment, which shows the
    // order of StartGame's steps.
    g.window.onCall = [&](const QString& call) {
        if (call == "Pause on")
            scoreAtPauseItem = g.score.text();
        if (call == "focus") {
            pictureAtFocus = g.picture().join(u'/');
            timerOnAtFocus = g.timer.isEnabled();
            intervalAtFocus = g.timer.interval();
        }
    };

    g.ml.StartGame();

    // StartGame makes exactly two window calls: enabling Pause, then moving focus.
    QCOMPARE(g.window.calls, QStringList({"Pause on", "focus"}));
    QCOMPARE(scoreAtPauseItem, QString());
    // The column is drawn before the focus moves; the timer is set and started after it.
    QCOMPARE(pictureAtFocus, wellWithColumn(5, 1, dealtColumn).join(u'/'));
    QVERIFY(!timerOnAtFocus);
    // The interval is still 0 when focus moves, so it is set only afterwards, and freshIntervals
    // shows it is set once.
    QCOMPARE(intervalAtFocus, 0);
    QCOMPARE(g.timer.freshIntervals, 1);
}

void TestMlCycle::menuCommandsIgnoreTheTimer_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<Command>("item");

    // Each menu item is crossed with every situation, giving four rows per situation.
    const struct {
        const char* name;
        Command item;
    } items[] = {{"start item", Command::Start},
                 {"pause item", Command::Pause},
                 {"about item", Command::About},
                 {"records item", Command::Records}};
    for (const auto& i : items)
        for (Situation s : allSituations)
            QTest::addRow("%s, %s", i.name, situationName(s)) << s << i.item;
}

void TestMlCycle::menuCommandsIgnoreTheTimer()
{
    QFETCH(Situation, situation);
    QFETCH(Command, item);

    MlGame g;
    ENTER(g, situation);
    g.score.setText(QStringLiteral("31"));
    const QString menuBefore = g.window.menuStates();
    const bool timerWasOn = g.timer.isEnabled();
    const QStringList calls = g.window.calls;
    // gameState captures the game before the command, so the About and Records rows can show that
    // nothing else changed.
    const QString before = gameState(g);

    g.ml.command(item, CommandSource::Menu);

    const QStringList newCalls = g.window.calls.mid(calls.size());
    switch (item) {
    case Command::Start: // restarts whatever runs
        QCOMPARE(newCalls, QStringList({"Pause on", "focus"}));
        QCOMPARE(g.score.text(), QString());
        COMPARE_WELL(g.picture(), wellWithColumn(5, 1, dealtColumn));
        QVERIFY(g.timer.isEnabled());
        QCOMPARE(g.timer.interval(), 1000);
        // Only StartGame's own item changes.
        QCOMPARE(g.window.menuStates(),
                 QString(menuBefore).replace(QStringLiteral("Pause-"), QStringLiteral("Pause+")));
        return;
    case Command::Pause:
        // Pause flips the timer: pausing makes no window call, and resuming moves focus once.
        QCOMPARE(g.timer.isEnabled(), !timerWasOn);
        QCOMPARE(newCalls, timerWasOn ? QStringList() : QStringList{"focus"});
        QCOMPARE(g.window.menuStates(), menuBefore);
        return;
    case Command::About:
    case Command::Records:
        QCOMPARE(newCalls, QStringList{item == Command::About ? "about" : "records"});
        // Dropping the dialog call from the log lets gameState compare everything else with the
        // state before.
        g.window.calls = calls;
        QCOMPARE(gameState(g), before);
        return;
    default:
        break;
    }
    QFAIL("no such row");
}

void TestMlCycle::menuPauseFocusesTheWellOnlyOnResume()
{
    MlGame g;
    ENTER(g, Situation::FallingByMenu);
    const int focus = g.window.focusCount;
    const int intervals = g.timer.freshIntervals;

    g.ml.command(Command::Pause, CommandSource::Menu);
    QVERIFY(!g.timer.isEnabled());
    QCOMPARE(g.window.focusCount, focus);
    // While stopped, the timer reports no tick, so the column stays where it is.
    QVERIFY(!g.timer.fire());

    g.ml.command(Command::Pause, CommandSource::Menu);
    QVERIFY(g.timer.isEnabled());
    QCOMPARE(g.window.focusCount, focus + 1);
    QCOMPARE(g.timer.freshIntervals, intervals + 1); // the next step a full second away
    QCOMPARE(g.window.menuStates(), QStringLiteral("Start+ Pause+ About+ Rec+ Exit+"));
    QVERIFY(g.timer.fire());
    // ENTER left the column at row 2, so the one tick after resuming draws it at row 3.
    QCOMPARE(g.drawnColumn(5, 3), dealtColumn);
}

void TestMlCycle::spawnTestLooksOnlyAtRowFourOfColumnFive_data()
{
    QTest::addColumn<QList<int>>("stackTops"); // per column 1..9, 17 for none
    QTest::addColumn<bool>("over");

    // The dealt column is four cells tall. On a stack topped at row t in column 5, a drop lands it
    // in rows t-4 to t-1. Top 9 gives rows 5 to 8 and the game goes on; top 8 gives rows 4 to 7
    // and ends it.
    QTest::newRow("empty well") << QList<int>{17, 17, 17, 17, 17, 17, 17, 17, 17} << false;
    QTest::newRow("every other column full to the top")
        << QList<int>{1, 1, 1, 1, 17, 1, 1, 1, 1} << false;
    QTest::newRow("column five lands in rows 5 to 8")
        << QList<int>{17, 17, 17, 17, 9, 17, 17, 17, 17} << false;
    QTest::newRow("column five lands in rows 4 to 7")
        << QList<int>{17, 17, 17, 17, 8, 17, 17, 17, 17} << true;
    QTest::newRow("column five lands in rows 4 to 7, neighbours full")
        << QList<int>{1, 1, 1, 1, 8, 1, 1, 1, 1} << true;
}

void TestMlCycle::spawnTestLooksOnlyAtRowFourOfColumnFive()
{
    QFETCH(QList<int>, stackTops);
    QFETCH(bool, over);

    MlGame g;
    g.ml.command(Command::Start);
    Board board = emptyBoard();
    for (int x = 1; x <= Board::Width; ++x)
        stack(board, x, stackTops[x - 1]);
    g.setBoard(board);
    g.ml.command(Command::Drop);
    QVERIFY(g.well.Landed);
    QCOMPARE(g.score.text(), QString()); // nothing was cleared

    // The next tick either deals a new column or, when row 4 of column 5 is taken, ends the game.
    QVERIFY(g.timer.fire());

    // Game over shows one message, saves one score, stops the timer and leaves the landed column
    // unsteerable; otherwise none of these happen.
    QCOMPARE(g.dialogs.messages.size(), over ? 1 : 0);
    QCOMPARE(g.savedScores.size(), over ? 1 : 0);
    QCOMPARE(g.timer.isEnabled(), !over);
    QCOMPARE(g.well.Landed, over);
    QCOMPARE(g.well.Steerable, !over);
    if (!over)
        QCOMPARE(g.drawnColumn(5, 1), dealtColumn);
}

void TestMlCycle::gameOverShowsTheMessageThenClearsThenStoresThenRestoresTheMenu()
{
    MlGame g;
    g.ml.command(Command::Start);
    Board board = emptyBoard();
    // With column 5 filled from row 5 downward, the column spawned in rows 1 to 4 is already
    // resting. Column 2 adds other cells to the final position.
    stack(board, 5, 5);
    stack(board, 2, 3);
    g.setBoard(board);
    QVERIFY(g.timer.fire()); // lands in rows 1..4
    QVERIFY(g.well.Landed);
    g.score.setText(QStringLiteral("42"));
    const QStringList finalPosition = wellstrings::print(g.well.board);
    COMPARE_WELL(g.picture(), finalPosition);
    // Counts are taken before the game-over tick, so each hook can tell what has happened so far.
    const int clears = g.surface.clears;
    const qsizetype callsBefore = g.window.calls.size();

    QStringList order;
    // At the message the timer is already off and the items are greyed, but the final position is
    // still drawn, nothing is cleared and nothing is saved.
    g.dialogs.onMessage = [&](const QString&) {
        order << "message";
        QVERIFY(!g.timer.isEnabled());
        COMPARE_WELL(g.picture(), finalPosition); // still drawn behind the message
        QCOMPARE(g.surface.clears, clears);
        QVERIFY(g.savedScores.isEmpty());
        QCOMPARE(g.window.calls.size(), callsBefore + 4); // the items greyed
    };
    // When the record is saved, the well has been cleared exactly once and only Exit is enabled.
    g.onSaveRecord = [&] {
        order << "record";
        COMPARE_WELL(g.picture(), emptyWell());
        QCOMPARE(g.surface.clears, clears + 1);
        QCOMPARE(g.window.calls.size(), callsBefore + 4);
        QCOMPARE(g.window.menuStates(), QStringLiteral("Start- Pause- About- Rec- Exit+"));
    };
    // Window calls go into the same list as the two hooks' entries, so the list shows their
    // relative order.
    g.window.onCall = [&](const QString& call) { order << call; };

    QVERIFY(g.timer.fire());

    // Until the record is stored or refused nothing but the exit may be chosen.
    QCOMPARE(order,
             QStringList({"Start off", "Pause off", "About off", "Rec off", "message", "record",
                          "About on", "Exit on", "Rec on", "Start on", "Pause off"}));
    QCOMPARE(g.dialogs.messages, QStringList{QStringLiteral("Игра окончена!")});
    QCOMPARE(g.savedScores, QStringList{"42"});
    QVERIFY(!g.timer.isEnabled());
    // Only the drawing is cleared: the board, the column and the score stay for now.
    COMPARE_WELL(wellstrings::print(g.well.board), finalPosition);
    QVERIFY(g.ml.CurColumn());
    QCOMPARE(g.score.text(), QStringLiteral("42"));
    QCOMPARE(g.window.menuStates(), QStringLiteral("Start+ Pause- About+ Rec+ Exit+"));
    QVERIFY(!g.timer.fire());
}

void TestMlCycle::recordEntryThatEndsTheProgramLeavesTheMenuAlone()
{
    MlGame g;
    g.afterRecord = AfterRecord::EndProgram;
    g.ml.command(Command::Start);
    Board board = emptyBoard();
    stack(board, 5, 5);
    g.setBoard(board);
    // This tick lands the column in rows 1 to 4; the next one finds row 4 taken and ends the game.
    QVERIFY(g.timer.fire());
    const QStringList calls = g.window.calls;

    QVERIFY(g.timer.fire());

    QCOMPARE(g.savedScores.size(), 1);
    QCOMPARE(g.window.calls,
             calls + QStringList({"Start off", "Pause off", "About off", "Rec off", "end"}));
    QCOMPARE(g.window.menuStates(), QStringLiteral("Start- Pause- About- Rec- Exit+"));
}

QTEST_GUILESS_MAIN(TestMlCycle)
#include "tst_ml_cycle.moc"
