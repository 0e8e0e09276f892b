// The commands of the keys on the well and of the menu items: the steering commands, start,
// pause, the windows and the exit.

#include "gamestate.h"

#include <QHash>
#include <QTest>

Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(CommandSource)

namespace {

// The expected outcome of a command given at program start: one value per kind of reaction, with
// End standing for the program-end call counted by window.endCount.
enum class Effect { Nothing, Start, Pause, About, Records, End };

} // namespace
// Registered at global scope, outside the anonymous namespace, because the macro specializes a Qt
// template; without it Effect could not be a QTest column or be read by QFETCH.
Q_DECLARE_METATYPE(Effect)

class TestMlCommands : public QObject {
    Q_OBJECT
private slots:
    void steeringActsOnTheFallingColumn_data();
    void steeringActsOnTheFallingColumn();
    void dropGoesToTheFloorAndTheGameGoesOn_data();
    void dropGoesToTheFloorAndTheGameGoesOn();
    void steeringWithoutAColumnDoesNothing_data();
    void steeringWithoutAColumnDoesNothing();

    void keyCommandsAtProgramStart_data();
    void keyCommandsAtProgramStart();
    void startAndPauseKeysUpdateTheMenu_data();
    void startAndPauseKeysUpdateTheMenu();
    void menuUpdateReadsTheTimerAtEachStep();
    void aboutAndRecordsKeysOnlyWhileTheTimerIsOff_data();
    void aboutAndRecordsKeysOnlyWhileTheTimerIsOff();
    void pauseKeyAtProgramStartRunsTheTimerAtIntervalZero_data();
    void pauseKeyAtProgramStartRunsTheTimerAtIntervalZero();
    void pauseKeyAfterGameOverRunsGameOverAgain();
    void exitEndsTheProgramAtOnceWithoutARecord_data();
    void exitEndsTheProgramAtOnceWithoutARecord();
    void commandsDuringTheGameOverWaitForTheRecord_data();
    void commandsDuringTheGameOverWaitForTheRecord();
    void windowCommandsWaitForTheEventLoop_data();
    void windowCommandsWaitForTheEventLoop();
};

// Builds 16 rows: each of the four situations with a steerable column, crossed with the four
// steering keys. The column is expected at x with the given colour string; left and right shift x
// from 5 to 4 or 6 and keep "gblc", while cycling keeps x at 5 and rotates the string, down giving
// "cgbl" and up giving "blcg".
void TestMlCommands::steeringActsOnTheFallingColumn_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("colours");

    const struct {
        const char* name;
        Command command;
        int x;
        const char* colours;
    } keys[] = {
        {"cycling down rotates downward", Command::CycleDown, 5, "cgbl"},
        {"cycling up rotates upward", Command::CycleUp, 5, "blcg"},
        {"left moves left", Command::Left, 4, "gblc"},
        {"right moves right", Command::Right, 6, "gblc"},
    };
    for (Situation s : {Situation::FallingByKey, Situation::FallingByMenu, Situation::PausedByKey,
                        Situation::PausedByMenu})
        for (const auto& k : keys)
            QTest::addRow("%s, %s", situationName(s), k.name)
                << s << k.command << k.x << QString::fromLatin1(k.colours);
}

// The column must be redrawn at row 2 with the new position or colours while the board stays
// empty, because nothing has landed. The timer and the window log must stay as they were, so
// steering acts the same in a pause as in a running game.
void TestMlCommands::steeringActsOnTheFallingColumn()
{
    QFETCH(Situation, situation);
    QFETCH(Command, command);
    QFETCH(int, x);
    QFETCH(QString, colours);

    MlGame g;
    ENTER(g, situation);
    const bool timerOn = g.timer.isEnabled();
    const QStringList calls = g.window.calls;

    g.ml.command(command);

    COMPARE_WELL(g.picture(), wellWithColumn(x, 2, colours));
    COMPARE_WELL(wellstrings::print(g.well.board), emptyWell());
    QCOMPARE(g.timer.isEnabled(), timerOn);
    QCOMPARE(g.window.calls, calls);
    QVERIFY(g.well.Steerable);
    QVERIFY(!g.well.Landed);
}

void TestMlCommands::dropGoesToTheFloorAndTheGameGoesOn_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("menuAfterwards");

    // The drop leaves the menu as it found it, also when it ends a pause.
    QTest::newRow("running, started by key")
        << Situation::FallingByKey << "Start- Pause+ About- Rec- Exit+";
    // Started from the menu, the items stay enabled while the game runs, unlike the key start in
    // the row above.
    QTest::newRow("running, started from menu")
        << Situation::FallingByMenu << "Start+ Pause+ About+ Rec+ Exit+";
    QTest::newRow("paused by key") << Situation::PausedByKey << "Start+ Pause- About+ Rec+ Exit+";
    QTest::newRow("paused from menu")
        << Situation::PausedByMenu << "Start+ Pause+ About+ Rec+ Exit+";
}

void TestMlCommands::dropGoesToTheFloorAndTheGameGoesOn()
{
    QFETCH(Situation, situation);
    QFETCH(QString, menuAfterwards);

    MlGame g;
    ENTER(g, situation);
    // Checked before the drop; because the window log must stay unchanged by it, this string is
    // also the menu afterwards.
    QCOMPARE(g.window.menuStates(), menuAfterwards);
    const QStringList calls = g.window.calls;

    g.ml.command(Command::Drop);

    // The column falls straight to row 13 of column 5 and is written into the board, not only
    // drawn.
    COMPARE_WELL(wellstrings::print(g.well.board), wellWithColumn(5, 13, dealtColumn));
    COMPARE_WELL(g.picture(), wellWithColumn(5, 13, dealtColumn));
    QVERIFY(g.well.Landed);
    QVERIFY(!g.well.Steerable);
    // The timer runs at 1000 after the drop even in the paused rows, which is how the drop ends a
    // pause without touching the menu.
    QVERIFY(g.timer.isEnabled());
    QCOMPARE(g.timer.interval(), 1000);
    QCOMPARE(g.window.calls, calls);

    // fire() returns true when a tick ran; here it brings the next column in at row 1 while the
    // landed one stays at row 13.
    QVERIFY(g.timer.fire()); // the next column comes without any resume
    QVERIFY(!g.well.Landed);
    QVERIFY(g.well.Steerable);
    QCOMPARE(g.drawnColumn(5, 1), dealtColumn);
    QCOMPARE(g.drawnColumn(5, 13), dealtColumn);
}

void TestMlCommands::steeringWithoutAColumnDoesNothing_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<Command>("command");

    // Rows are built only for situations where isSteerable is false, each crossed with the five
    // steering commands, drop included; the row name uses the command's number.
    for (Situation s : allSituations)
        if (!isSteerable(s))
            for (const Command c : {Command::CycleDown, Command::CycleUp, Command::Left,
                                    Command::Right, Command::Drop})
                QTest::addRow("%s, command %d", situationName(s), int(c)) << s << c;
}

void TestMlCommands::steeringWithoutAColumnDoesNothing()
{
    QFETCH(Situation, situation);
    QFETCH(Command, command);

    MlGame g;
    ENTER(g, situation);
    // gameState gives a string snapshot, so equality afterwards means the command changed nothing
    // that snapshot records.
    const QString before = gameState(g);

    g.ml.command(command);

    QCOMPARE(gameState(g), before);
}

void TestMlCommands::keyCommandsAtProgramStart_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Effect>("effect");

    // Each non-steering key has its own effect at program start; the steering keys below find no
    // column and do nothing.
    QTest::newRow("start") << Command::Start << Effect::Start;
    QTest::newRow("pause") << Command::Pause << Effect::Pause;
    QTest::newRow("about") << Command::About << Effect::About;
    QTest::newRow("records") << Command::Records << Effect::Records;
    QTest::newRow("exit") << Command::Exit << Effect::End;
    for (const Command c :
         {Command::Left, Command::Right, Command::CycleUp, Command::CycleDown, Command::Drop})
        QTest::addRow("steering %d", int(c)) << c << Effect::Nothing;
}

void TestMlCommands::keyCommandsAtProgramStart()
{
    QFETCH(Command, command);
    QFETCH(Effect, effect);

    // A fresh MlGame without ENTER is the program-start situation.
    MlGame g;
    const QString before = gameState(g);

    g.ml.command(command);

    switch (effect) {
    case Effect::Nothing:
        QCOMPARE(gameState(g), before);
        return;
    case Effect::Start:
        QVERIFY(g.ml.CurColumn());
        COMPARE_WELL(g.picture(), wellWithColumn(5, 1, dealtColumn));
        QVERIFY(g.timer.isEnabled());
        QCOMPARE(g.timer.interval(), 1000);
        break;
    // The pause key at program start switches the timer on at interval 0 without dealing a column.
    case Effect::Pause:
        QVERIFY(!g.ml.CurColumn());
        QVERIFY(g.timer.isEnabled());
        QCOMPARE(g.timer.interval(), 0);
        COMPARE_WELL(g.picture(), emptyWell());
        break;
    case Effect::About:
    case Effect::Records:
    case Effect::End:
        QVERIFY(!g.ml.CurColumn());
        QVERIFY(!g.timer.isEnabled());
        break;
    }
    // Each window counter must be 1 only for its own effect, so for example the exit opens no
    // About window.
    QCOMPARE(g.window.aboutCount, effect == Effect::About ? 1 : 0);
    QCOMPARE(g.window.recordsCount, effect == Effect::Records ? 1 : 0);
    QCOMPARE(g.window.endCount, effect == Effect::End ? 1 : 0);
    // Only the start and pause keys rewrite the menu here; every other row leaves the initial idle
    // menu.
    const bool menuUpdated = effect == Effect::Start || effect == Effect::Pause;
    QCOMPARE(g.window.menuStates(), menuUpdated
                                        ? QStringLiteral("Start- Pause+ About- Rec- Exit+")
                                        : QStringLiteral("Start+ Pause- About+ Rec+ Exit+"));
    QVERIFY(g.savedScores.isEmpty());
    QVERIFY(g.dialogs.messages.isEmpty());
}

void TestMlCommands::startAndPauseKeysUpdateTheMenu_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("timerOn");

    // The start key starts only while the timer is off; both keys then set the menu from the
    // timer whatever they did.
    const struct {
        Situation situation;
        bool timerOff;
    } situations[] = {
        {Situation::ProgramStart, true},  {Situation::ProgramStartTimerOn, false},
        {Situation::FallingByKey, false}, {Situation::FallingByMenu, false},
        {Situation::PausedByKey, true},   {Situation::PausedByMenu, true},
        {Situation::Waiting, false},      {Situation::Over, true},
    };
    // Two rows per situation. The start key starts exactly when the timer was off and leaves it on
    // either way; the pause key never starts and toggles the timer, so it ends on exactly when it
    // was off.
    for (const auto& s : situations) {
        QTest::addRow("start key, %s", situationName(s.situation))
            << s.situation << Command::Start << s.timerOff << true;
        QTest::addRow("pause key, %s", situationName(s.situation))
            << s.situation << Command::Pause << false << s.timerOff;
    }
}

void TestMlCommands::startAndPauseKeysUpdateTheMenu()
{
    QFETCH(Situation, situation);
    QFETCH(Command, command);
    QFETCH(bool, starts);
    QFETCH(bool, timerOn);

    MlGame g;
    ENTER(g, situation);
    // A non-empty score lets the test tell a new game by the score being empty afterwards.
    g.score.setText(QStringLiteral("17")); // StartGame empties it
    const qsizetype callsBefore = g.window.calls.size();

    g.ml.command(command);

    QCOMPARE(g.score.text().isEmpty(), starts);
    if (starts)
        COMPARE_WELL(g.picture(), wellWithColumn(5, 1, dealtColumn));
    QCOMPARE(g.timer.isEnabled(), timerOn);
    const QString on = QStringLiteral(" on"), off = QStringLiteral(" off");
    // The four menu calls come in this order: Pause follows the timer as it is after the command,
    // while About, Rec and Start take the opposite state.
    const QStringList update = {"Pause" + (timerOn ? on : off), "About" + (timerOn ? off : on),
                                "Rec" + (timerOn ? off : on), "Start" + (timerOn ? off : on)};
    // Only the calls made by this command are compared, because ENTER has already filled the log.
    const QStringList calls = g.window.calls.mid(callsBefore);
    QCOMPARE(calls.mid(calls.size() - 4), update);
    QCOMPARE(calls.size(), starts ? 6 : 4); // StartGame's own: "Pause on", "focus"
    QCOMPARE(g.window.menuStates(), timerOn ? QStringLiteral("Start- Pause+ About- Rec- Exit+")
                                            : QStringLiteral("Start+ Pause- About+ Rec+ Exit+"));
}

// The hook stops the timer right after the Pause item is set. The expected calls show that the
// Pause step read the timer as on and each later step read it again as off; a single reading would
// have produced "About off" and the rest.
void TestMlCommands::menuUpdateReadsTheTimerAtEachStep()
{
    MlGame g;
    ENTER(g, Situation::FallingByKey);
    // Something that stops the timer between the first step and the rest.
    g.window.onMenuChange = [&](Command item, bool) {
        if (item == Command::Pause)
            g.timer.setEnabled(false);
    };

    // In FallingByKey the timer is on, so the start key starts nothing and only updates the menu.
    g.ml.command(Command::Start);

    QCOMPARE(g.window.calls.mid(g.window.calls.size() - 4),
             QStringList({"Pause on", "About on", "Rec on", "Start on"}));
}

void TestMlCommands::aboutAndRecordsKeysOnlyWhileTheTimerIsOff_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("opens");

    for (Situation s : allSituations) {
        // These are the situations with the timer off; in the rest About and Records are ignored.
        const bool timerOff = s == Situation::ProgramStart || s == Situation::PausedByKey ||
                              s == Situation::PausedByMenu || s == Situation::Over;
        QTest::addRow("about key, %s", situationName(s)) << s << Command::About << timerOff;
        QTest::addRow("records key, %s", situationName(s)) << s << Command::Records << timerOff;
    }
}

void TestMlCommands::aboutAndRecordsKeysOnlyWhileTheTimerIsOff()
{
    QFETCH(Situation, situation);
    QFETCH(Command, command);
    QFETCH(bool, opens);

    MlGame g;
    ENTER(g, situation);
    const QString before = gameState(g);
    const QStringList calls = g.window.calls;

    g.ml.command(command);

    // The expected log is the old one plus one "about" or "records" entry, and nothing for the
    // menu.
    QStringList expected = calls;
    if (opens)
        expected << (command == Command::About ? "about" : "records");
    QCOMPARE(g.window.calls, expected);
    // The window's own call is taken back out of the log so that the snapshot comparison checks
    // everything else.
    g.window.calls = calls;
    QCOMPARE(gameState(g), before); // nothing else, not even the menu
}

void TestMlCommands::pauseKeyAtProgramStartRunsTheTimerAtIntervalZero_data()
{
    QTest::addColumn<bool>("offByKey");
    QTest::newRow("switched off by the pause key") << true;
    QTest::newRow("switched off from the menu") << false;
}

// At program start the pause key runs the timer at interval 0 with no game. The start, About and
// Records keys are then ignored because the timer is on. Pausing again turns it off, by key with a
// menu update or by the item without one, and start then deals a normal game at 1000.
void TestMlCommands::pauseKeyAtProgramStartRunsTheTimerAtIntervalZero()
{
    QFETCH(bool, offByKey);

    MlGame g;
    g.ml.command(Command::Pause);
    QVERIFY(g.timer.isEnabled());
    QCOMPARE(g.timer.interval(), 0);
    QVERIFY(!g.timer.fire()); // no tick at interval 0
    QCOMPARE(g.window.menuStates(), QStringLiteral("Start- Pause+ About- Rec- Exit+"));

    // The start, About and records keys find the timer on.
    for (const Command command : {Command::Start, Command::About, Command::Records})
        g.ml.command(command);
    QVERIFY(!g.ml.CurColumn());
    QCOMPARE(g.window.aboutCount + g.window.recordsCount, 0);
    // No drawing operations at all: the ignored start key drew no column.
    QVERIFY(g.surface.ops.empty());
    QVERIFY(g.timer.isEnabled());
    QCOMPARE(g.window.menuStates(), QStringLiteral("Start- Pause+ About- Rec- Exit+"));

    if (offByKey) {
        g.ml.command(Command::Pause);
        QCOMPARE(g.window.menuStates(), QStringLiteral("Start+ Pause- About+ Rec+ Exit+"));
    } else {
        // The menu keeps the running layout while the timer is in fact off.
        g.ml.command(Command::Pause, CommandSource::Menu); // the menu item leaves the menu alone
        QCOMPARE(g.window.menuStates(), QStringLiteral("Start- Pause+ About- Rec- Exit+"));
    }
    QVERIFY(!g.timer.isEnabled());

    g.ml.command(Command::Start);
    QVERIFY(g.ml.CurColumn());
    COMPARE_WELL(g.picture(), wellWithColumn(5, 1, dealtColumn));
    QCOMPARE(g.timer.interval(), 1000);
    // The first tick moves the new column from row 1 to row 2.
    QVERIFY(g.timer.fire());
    QCOMPARE(g.drawnColumn(5, 2), dealtColumn);
}

void TestMlCommands::pauseKeyAfterGameOverRunsGameOverAgain()
{
    // Over already saved one record and showed one message on the way in.
    MlGame g;
    ENTER(g, Situation::Over);
    QCOMPARE(g.savedScores.size(), 1);
    const QStringList finalBoard = wellstrings::print(g.well.board);

    // The pause key switches the timer on over the finished game.
    g.ml.command(Command::Pause);
    QVERIFY(g.timer.isEnabled());
    QCOMPARE(g.window.menuStates(), QStringLiteral("Start- Pause+ About- Rec- Exit+"));

    // That tick runs game over again: a second identical message and a second saved score. The
    // timer then goes off and the menu returns to idle, while the board stays as it was.
    QVERIFY(g.timer.fire());

    QCOMPARE(g.dialogs.messages,
             QStringList({QStringLiteral("Игра окончена!"), QStringLiteral("Игра окончена!")}));
    QCOMPARE(g.savedScores.size(), 2);
    QVERIFY(!g.timer.isEnabled());
    QCOMPARE(g.window.menuStates(), QStringLiteral("Start+ Pause- About+ Rec+ Exit+"));
    QCOMPARE(wellstrings::print(g.well.board), finalBoard);
}

void TestMlCommands::exitEndsTheProgramAtOnceWithoutARecord_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<CommandSource>("source");

    for (Situation s : allSituations) {
        QTest::addRow("exit key, %s", situationName(s)) << s << CommandSource::Key;
        QTest::addRow("exit item, %s", situationName(s)) << s << CommandSource::Menu;
    }
}

// Exit, by key or item and in every situation, adds only "end" to the log and saves nothing, even
// with a non-zero score on display.
void TestMlCommands::exitEndsTheProgramAtOnceWithoutARecord()
{
    QFETCH(Situation, situation);
    QFETCH(CommandSource, source);

    MlGame g;
    ENTER(g, situation);
    g.score.setText(QStringLiteral("25"));
    const QString before = gameState(g);
    const QStringList calls = g.window.calls;
    // Taken after ENTER, because the Over situation has already saved one record.
    const qsizetype saved = g.savedScores.size();

    g.ml.command(Command::Exit, source);

    QCOMPARE(g.window.calls, calls + QStringList{"end"});
    QCOMPARE(g.savedScores.size(), saved);
    g.window.calls = calls;
    QCOMPARE(gameState(g), before);
}

void TestMlCommands::commandsDuringTheGameOverWaitForTheRecord_data()
{
    QTest::addColumn<bool>("duringNameEntry"); // else while «Игра окончена!» is open
    QTest::addColumn<Command>("command");
    QTest::addColumn<CommandSource>("source");
    QTest::addColumn<QStringList>("afterRecord"); // window calls once the menu is restored
    QTest::addColumn<bool>("newGame");
    QTest::addColumn<QString>("menu");

    const QString idle = QStringLiteral("Start+ Pause- About+ Rec+ Exit+");
    const QString keysRunning = QStringLiteral("Start- Pause+ About- Rec- Exit+");
    const QString menuStarted = QStringLiteral("Start+ Pause+ About+ Rec+ Exit+");
    const struct {
        const char* name;
        Command command;
        CommandSource source;
        QStringList afterRecord;
        bool newGame;
        QString menu;
    } rows[] = {
        {"start item",
         Command::Start,
         CommandSource::Menu,
         {"Pause on", "focus"},
         true,
         menuStarted},
        {"start key",
         Command::Start,
         CommandSource::Key,
         {"Pause on", "focus", "Pause on", "About off", "Rec off", "Start off"},
         true,
         keysRunning},
        // A pause then would switch the timer on over the finished game: a second game over.
        {"pause item", Command::Pause, CommandSource::Menu, {}, false, idle},
        {"pause key", Command::Pause, CommandSource::Key, {}, false, idle},
        {"about item", Command::About, CommandSource::Menu, {"about"}, false, idle},
        {"about key", Command::About, CommandSource::Key, {"about"}, false, idle},
        {"records item", Command::Records, CommandSource::Menu, {"records"}, false, idle},
        {"records key", Command::Records, CommandSource::Key, {"records"}, false, idle},
        // The record is never lost to the exit: the program ends once it is stored.
        {"exit item", Command::Exit, CommandSource::Menu, {"end"}, false, idle},
        {"exit key", Command::Exit, CommandSource::Key, {"end"}, false, idle},
        {"drop", Command::Drop, CommandSource::Key, {}, false, idle},
        {"left", Command::Left, CommandSource::Key, {}, false, idle},
    };
    // Each of the twelve rows runs twice, once with the command given while the game-over message
    // is shown and once during name entry: 24 rows.
    for (const bool nameEntry : {false, true})
        for (const auto& r : rows)
            QTest::addRow("%s, %s", r.name, nameEntry ? "name entry" : "game-over box")
                << nameEntry << r.command << r.source << r.afterRecord << r.newGame << r.menu;
}

// From the moment the game ends until its record is stored or refused, no command acts: the
// items that would do nothing are greyed, and what comes waits for the record and then acts as
// if given then. The record is the one of the game that ended, and it ends only once.
void TestMlCommands::commandsDuringTheGameOverWaitForTheRecord()
{
    QFETCH(bool, duringNameEntry);
    QFETCH(Command, command);
    QFETCH(CommandSource, source);
    QFETCH(QStringList, afterRecord);
    QFETCH(bool, newGame);
    QFETCH(QString, menu);

    MlGame g;
    // From the menu, so that the start, About and records items stay enabled while it runs.
    g.ml.command(Command::Start, CommandSource::Menu);
    Board board = emptyBoard();
    stack(board, 5, 5);
    g.setBoard(board);
    QVERIFY(g.timer.fire()); // lands where it stands
    g.score.setText(QStringLiteral("42"));
    const QStringList finalBoard = wellstrings::print(g.well.board);

    QStringList menuWhileOver;
    // Gives the command from inside the game-over step and checks at once that it did nothing: no
    // window call, timer off, and the score and board untouched. The menu seen at that moment is
    // recorded.
    const auto give = [&] {
        menuWhileOver << g.window.menuStates();
        const qsizetype calls = g.window.calls.size();
        g.ml.command(command, source);
        QCOMPARE(g.window.calls.size(), calls); // nothing yet
        QVERIFY(!g.timer.isEnabled());
        QCOMPARE(g.score.text(), QStringLiteral("42"));
        QCOMPARE(wellstrings::print(g.well.board), finalBoard);
    };
    // The hook chooses the moment: inside the record save for name entry, otherwise inside the
    // game-over message.
    if (duringNameEntry)
        g.onSaveRecord = give;
    else
        g.dialogs.onMessage = [&](const QString&) { give(); };
    qsizetype restored = -1;
    // The log entry is appended before onCall runs, so restored is the index just past the first
    // "Pause off" that follows a saved score, the end of the menu restore.
    g.window.onCall = [&](const QString& call) {
        if (call == "Pause off" && !g.savedScores.isEmpty() && restored < 0)
            restored = g.window.calls.size();
    };

    QVERIFY(g.timer.fire()); // finds row 4 of column 5 taken
    // The hooks capture locals by reference, so they are cleared before anything else can call
    // them.
    g.window.onCall = nullptr;
    g.dialogs.onMessage = nullptr;
    g.onSaveRecord = nullptr;

    // Only one entry, so the command was given once; every item except Exit was greyed at that
    // moment.
    QCOMPARE(menuWhileOver, QStringList{QStringLiteral("Start- Pause- About- Rec- Exit+")});
    QCOMPARE(g.savedScores, QStringList{QStringLiteral("42")});
    QVERIFY(restored > 0);
    // The five calls ending at restored are the menu restore, with the Pause off at index restored
    // - 1.
    QCOMPARE(g.window.calls.mid(restored - 5, 5),
             QStringList({"About on", "Exit on", "Rec on", "Start on", "Pause off"}));
    // Everything after the restore is what the held command did once the record was stored.
    QCOMPARE(g.window.calls.mid(restored), afterRecord);
    QCOMPARE(g.window.menuStates(), menu);
    QCOMPARE(g.score.text().isEmpty(), newGame);
    if (newGame)
        COMPARE_WELL(g.picture(), wellWithColumn(5, 1, dealtColumn));
    else
        COMPARE_WELL(g.picture(), emptyWell());

    // One game over for the game that ended, whatever the timer does next.
    g.timer.fire();
    QCOMPARE(g.dialogs.messages.size(), 1);
    QCOMPARE(g.savedScores.size(), 1);
}

void TestMlCommands::windowCommandsWaitForTheEventLoop_data()
{
    QTest::addColumn<QStringList>("given"); // "key:About", "menu:Records", ... in a paused game
    QTest::addColumn<QStringList>("atOnce");
    QTest::addColumn<QStringList>("afterwards"); // once the event loop has come back
    QTest::addColumn<int>("columnX");            // where the column stands afterwards

    // Each entry is "source:name" with source key or menu; atOnce holds the window calls made
    // during the commands, and afterwards those made when the pending work runs.
    QTest::newRow("About key") << QStringList{"key:About"} << QStringList{} << QStringList{"about"}
                               << 5;
    QTest::newRow("records item") << QStringList{"menu:Records"} << QStringList{}
                                  << QStringList{"records"} << 5;
    QTest::newRow("an arrow waits behind the About key")
        << QStringList{"key:About", "key:Left"} << QStringList{} << QStringList{"about"} << 4;
    QTest::newRow("the records key behind the About item")
        << QStringList{"menu:About", "key:Records"} << QStringList{}
        << QStringList{"about", "records"} << 5;
    QTest::newRow("the exit does not wait")
        << QStringList{"key:About", "key:Exit"} << QStringList{"end"} << QStringList{"about"} << 5;
}

// A command that opens a window returns before it opens, so that whoever gave it (a screen
// reader over the bus) has its answer; the window opens once the event loop comes back, and
// the commands given meanwhile follow it.
void TestMlCommands::windowCommandsWaitForTheEventLoop()
{
    // With later.held set, work queued for the event loop stays pending until runPending is
    // called.
    QFETCH(QStringList, given);
    QFETCH(QStringList, atOnce);
    QFETCH(QStringList, afterwards);
    QFETCH(int, columnX);

    MlGame g;
    ENTER(g, Situation::PausedByKey);
    g.later.held = true;
    const qsizetype before = g.window.calls.size();

    for (const QString& command : given) {
        static const QHash<QString, Command> commands = {{"About", Command::About},
                                                         {"Records", Command::Records},
                                                         {"Left", Command::Left},
                                                         {"Exit", Command::Exit}};
        // The text after ':' picks the command from the table, and a "menu" prefix selects the
        // menu source; anything else counts as a key.
        g.ml.command(commands.value(command.section(u':', 1)),
                     command.startsWith(u"menu") ? CommandSource::Menu : CommandSource::Key);
    }

    // Only the exit acts at once; no window has opened yet.
    QCOMPARE(g.window.calls.mid(before), atOnce);
    // The column has not moved yet: a Left given behind a window command waits in the same queue.
    QCOMPARE(int(g.ml.CurColumn()->X()), 5);
    // One request to the event loop covers everything given: two window commands in a row still
    // ask once and leave one pending item.
    QCOMPARE(g.later.asked, 1);
    QCOMPARE(g.later.runPending(), 1);
    // Running that item opens the windows in the order given and then applies the waiting steering
    // command, moving the column to 4 in the arrow row.
    QCOMPARE(g.window.calls.mid(before), atOnce + afterwards);
    QCOMPARE(int(g.ml.CurColumn()->X()), columnX);
    QVERIFY(g.later.pending.empty());
}

// The test runs without a GUI application object. The .moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestMlCommands)
#include "tst_ml_commands.moc"
