// The keys on the well: the steering keys and the command letters.

#include "gamestate.h"

#include <QTest>

Q_DECLARE_METATYPE(MenuItem)

namespace {

// The outcome each typed text in commandLetters must have; Nothing means the game state is left
// exactly as it was.
enum class Effect { Nothing, Start, Pause, About, Records, End };

} // namespace
// Registers Effect so it can be a QTest data column; the macro goes at global scope, after the
// namespace closes.
Q_DECLARE_METATYPE(Effect)

class TestMlKeys : public QObject {
    Q_OBJECT
private slots:
    void steeringKeysActOnTheFallingColumn_data();
    void steeringKeysActOnTheFallingColumn();
    void spaceDropsToTheFloorAndTheGameGoesOn_data();
    void spaceDropsToTheFloorAndTheGameGoesOn();
    void keysThatDoNothing_data();
    void keysThatDoNothing();

    void commandLetters_data();
    void commandLetters();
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
};

void TestMlKeys::steeringKeysActOnTheFallingColumn_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("colours");

    // After ENTER the column reads "gblc". Down moves the last letter to the front ("cgbl"), up
    // moves the first letter to the end ("blcg"), and left or right shift x by one with the
    // colours unchanged.
    const struct {
        const char* name;
        int key;
        int x;
        const char* colours;
    } keys[] = {
        {"down arrow rotates downward", Qt::Key_Down, 5, "cgbl"},
        {"up arrow rotates upward", Qt::Key_Up, 5, "blcg"},
        {"left arrow moves left", Qt::Key_Left, 4, "gblc"},
        {"right arrow moves right", Qt::Key_Right, 6, "gblc"},
    };
    // Only the four situations with a steerable column are used; the paused ones are included, so
    // steering works with the timer off.
    for (Situation s : {Situation::FallingByKey, Situation::FallingByMenu, Situation::PausedByKey,
                        Situation::PausedByMenu})
        for (const auto& k : keys)
            QTest::addRow("%s, %s", situationName(s), k.name)
                << s << k.key << k.x << QString::fromLatin1(k.colours);
}

void TestMlKeys::steeringKeysActOnTheFallingColumn()
{
    QFETCH(Situation, situation);
    QFETCH(int, key);
    QFETCH(int, x);
    QFETCH(QString, colours);

    MlGame g;
    ENTER(g, situation);
    // The timer is on in the falling rows and off in the paused ones, and steering must keep it
    // either way.
    const bool timerOn = g.timer.isEnabled();
    const QStringList calls = g.window.calls;

    g.ml.keyDown(key);

    // The column stays in row 2, where ENTER left it, so steering does not make it fall.
    COMPARE_WELL(g.picture(), wellWithColumn(x, 2, colours));
    // Steering leaves the board, the timer, the window calls and both well flags as they were.
    COMPARE_WELL(wellstrings::print(g.well.board), emptyWell());
    QCOMPARE(g.timer.isEnabled(), timerOn);
    QCOMPARE(g.window.calls, calls);
    QVERIFY(g.well.Steerable);
    QVERIFY(!g.well.Landed);
}

void TestMlKeys::spaceDropsToTheFloorAndTheGameGoesOn_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("menuAfterwards");

    // The drop leaves the menu as it found it, also when it ends a pause.
    QTest::newRow("running, started by key")
        << Situation::FallingByKey << "Start- Pause+ About- Rec- Exit+";
    QTest::newRow("running, started from menu")
        << Situation::FallingByMenu << "Start+ Pause+ About+ Rec+ Exit+";
    // Pausing by key leaves Pause off and Start, About and Records on; both menu-driven rows leave
    // every item on.
    QTest::newRow("paused by key") << Situation::PausedByKey << "Start+ Pause- About+ Rec+ Exit+";
    QTest::newRow("paused from menu")
        << Situation::PausedByMenu << "Start+ Pause+ About+ Rec+ Exit+";
}

void TestMlKeys::spaceDropsToTheFloorAndTheGameGoesOn()
{
    QFETCH(Situation, situation);
    QFETCH(QString, menuAfterwards);

    MlGame g;
    ENTER(g, situation);
    QCOMPARE(g.window.menuStates(), menuAfterwards);
    const QStringList calls = g.window.calls;

    g.ml.keyDown(Qt::Key_Space);

    // Space drops the column to the floor, at x 5 and row 13, and the board now holds it.
    COMPARE_WELL(wellstrings::print(g.well.board), wellWithColumn(5, 13, dealtColumn));
    COMPARE_WELL(g.picture(), wellWithColumn(5, 13, dealtColumn));
    QVERIFY(g.well.Landed);
    QVERIFY(!g.well.Steerable);
    // After the drop the timer runs at one tick a second even in the paused rows, yet no window
    // call is made.
    QVERIFY(g.timer.isEnabled());
    QCOMPARE(g.timer.interval(), 1000);
    // An unchanged call log shows the menu was not touched, which keeps it at the state checked
    // above.
    QCOMPARE(g.window.calls, calls);

    QVERIFY(g.timer.fire()); // the next column comes without any resume
    QVERIFY(!g.well.Landed);
    QVERIFY(g.well.Steerable);
    // A new column appears at the top while the dropped one stays in row 13.
    QCOMPARE(g.drawnColumn(5, 1), dealtColumn);
    QCOMPARE(g.drawnColumn(5, 13), dealtColumn);
}

void TestMlKeys::keysThatDoNothing_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<int>("key");

    const struct {
        const char* name;
        int key;
    } steering[] = {
        {"down arrow", Qt::Key_Down},   {"up arrow", Qt::Key_Up}, {"left arrow", Qt::Key_Left},
        {"right arrow", Qt::Key_Right}, {"space", Qt::Key_Space},
    };
    // Steering keys and space must do nothing wherever isSteerable says no column can be steered.
    for (Situation s : allSituations)
        if (!isSteerable(s))
            for (const auto& k : steering)
                QTest::addRow("%s, %s", situationName(s), k.name) << s << k.key;

    // These keys have no role through keyDown. Qt::Key_G shows that the start letter acts only as
    // typed text through keyPress.
    const struct {
        const char* name;
        int key;
    } others[] = {
        {"G as a key code", Qt::Key_G}, {"return", Qt::Key_Return},
        {"enter", Qt::Key_Enter},       {"page down", Qt::Key_PageDown},
        {"home", Qt::Key_Home},         {"escape", Qt::Key_Escape},
        {"tab", Qt::Key_Tab},           {"backspace", Qt::Key_Backspace},
        {"shift", Qt::Key_Shift},       {"control", Qt::Key_Control},
    };
    // These are tried only while a column is falling, where steering keys do act.
    for (const auto& k : others)
        QTest::addRow("falling, %s", k.name) << Situation::FallingByKey << k.key;
}

void TestMlKeys::keysThatDoNothing()
{
    QFETCH(Situation, situation);
    QFETCH(int, key);

    MlGame g;
    ENTER(g, situation);
    const QString before = gameState(g);

    g.ml.keyDown(key);

    // Any effect at all would show as a difference in gameState.
    QCOMPARE(gameState(g), before);
}

void TestMlKeys::commandLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Effect>("effect");

    // Each command has a Latin letter and the Cyrillic letter on the same key of the Russian
    // layout, in both cases: G and П start, F and А pause, J and О open About, H and Р open
    // records, D and В end.
    const struct {
        const char* name;
        const char16_t* text;
        Effect effect;
    } rows[] = {
        {"G", u"G", Effect::Start},
        {"g", u"g", Effect::Start},
        {"Cyrillic Pe", u"П", Effect::Start},
        {"Cyrillic pe", u"п", Effect::Start},
        {"F", u"F", Effect::Pause},
        {"f", u"f", Effect::Pause},
        {"Cyrillic A", u"А", Effect::Pause},
        {"Cyrillic a", u"а", Effect::Pause},
        {"J", u"J", Effect::About},
        {"j", u"j", Effect::About},
        {"Cyrillic O", u"О", Effect::About},
        {"Cyrillic o", u"о", Effect::About},
        {"H", u"H", Effect::Records},
        {"h", u"h", Effect::Records},
        {"Cyrillic Er", u"Р", Effect::Records},
        {"Cyrillic er", u"р", Effect::Records},
        {"D", u"D", Effect::End},
        {"d", u"d", Effect::End},
        {"Cyrillic Ve", u"В", Effect::End},
        {"Cyrillic ve", u"в", Effect::End},
        // Latin look-alikes of the Cyrillic letters are other characters.
        {"Latin A", u"A", Effect::Nothing},
        {"Latin a", u"a", Effect::Nothing},
        {"Latin O", u"O", Effect::Nothing},
        {"Latin o", u"o", Effect::Nothing},
        {"Latin P", u"P", Effect::Nothing},
        {"Latin p", u"p", Effect::Nothing},
        {"Latin B", u"B", Effect::Nothing},
        {"Latin b", u"b", Effect::Nothing},
        {"Latin Q", u"Q", Effect::Nothing},
        {"Latin z", u"z", Effect::Nothing},
        {"Cyrillic Ge", u"Г", Effect::Nothing},
        {"Cyrillic ef", u"ф", Effect::Nothing},
        {"Cyrillic ya", u"я", Effect::Nothing},
        {"Cyrillic io", u"ё", Effect::Nothing},
        {"Greek Alpha", u"Α", Effect::Nothing},
        {"digit 1", u"1", Effect::Nothing},
        {"digit 0", u"0", Effect::Nothing},
        {"full stop", u".", Effect::Nothing},
        {"comma", u",", Effect::Nothing},
        {"space", u" ", Effect::Nothing},
        {"return", u"\r", Effect::Nothing},
        {"control G", u"\x07", Effect::Nothing},
        {"empty", u"", Effect::Nothing},
    };
    // An empty text yields an empty string, which keyPress must ignore.
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromUtf16(r.text) << r.effect;
}

void TestMlKeys::commandLetters()
{
    QFETCH(QString, text);
    QFETCH(Effect, effect);

    // A fresh game has no column and the timer off, with Start, About and Records enabled and
    // Pause disabled.
    MlGame g;
    const QString before = gameState(g);

    g.ml.keyPress(text);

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
    case Effect::Pause:
        // At program start the pause key runs the timer at interval 0 without dealing a column, so
        // the well stays empty.
        QVERIFY(!g.ml.CurColumn());
        QVERIFY(g.timer.isEnabled());
        QCOMPARE(g.timer.interval(), 0);
        COMPARE_WELL(g.picture(), emptyWell());
        break;
    case Effect::About:
    case Effect::Records:
    case Effect::End:
        // These open a dialog or end the program without starting anything.
        QVERIFY(!g.ml.CurColumn());
        QVERIFY(!g.timer.isEnabled());
        break;
    }
    QCOMPARE(g.window.aboutCount, effect == Effect::About ? 1 : 0);
    QCOMPARE(g.window.recordsCount, effect == Effect::Records ? 1 : 0);
    QCOMPARE(g.window.endCount, effect == Effect::End ? 1 : 0);
    // Only the start and pause keys rewrite the menu, and both leave the timer on here, so Start,
    // About and Records go off and Pause comes on.
    const bool menuUpdated = effect == Effect::Start || effect == Effect::Pause;
    QCOMPARE(g.window.menuStates(), menuUpdated
                                        ? QStringLiteral("Start- Pause+ About- Rec- Exit+")
                                        : QStringLiteral("Start+ Pause- About+ Rec+ Exit+"));
    QVERIFY(g.savedScores.isEmpty());
    QVERIFY(g.dialogs.messages.isEmpty());
}

void TestMlKeys::startAndPauseKeysUpdateTheMenu_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("key");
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
    // Each situation gives two rows. The start key starts exactly when the timer is off and always
    // leaves it on; the pause key never starts and flips the timer.
    for (const auto& s : situations) {
        QTest::addRow("start key, %s", situationName(s.situation))
            << s.situation << "G" << s.timerOff << true;
        QTest::addRow("pause key, %s", situationName(s.situation))
            << s.situation << "F" << false << s.timerOff;
    }
}

void TestMlKeys::startAndPauseKeysUpdateTheMenu()
{
    QFETCH(Situation, situation);
    QFETCH(QString, key);
    QFETCH(bool, starts);
    QFETCH(bool, timerOn);

    MlGame g;
    ENTER(g, situation);
    g.score.setText(QStringLiteral("17")); // StartGame empties it
    const qsizetype callsBefore = g.window.calls.size();

    g.ml.keyPress(key);

    // An emptied score is the sign that StartGame ran.
    QCOMPARE(g.score.text().isEmpty(), starts);
    if (starts)
        COMPARE_WELL(g.picture(), wellWithColumn(5, 1, dealtColumn));
    QCOMPARE(g.timer.isEnabled(), timerOn);
    const QString on = QStringLiteral(" on"), off = QStringLiteral(" off");
    // The last four calls set Pause to match the timer and About, Records and Start the other way,
    // in that order.
    const QStringList update = {"Pause" + (timerOn ? on : off), "About" + (timerOn ? off : on),
                                "Rec" + (timerOn ? off : on), "Start" + (timerOn ? off : on)};
    const QStringList calls = g.window.calls.mid(callsBefore);
    QCOMPARE(calls.mid(calls.size() - 4), update);
    QCOMPARE(calls.size(), starts ? 6 : 4); // StartGame's own: "Pause on", "focus"
    QCOMPARE(g.window.menuStates(), timerOn ? QStringLiteral("Start- Pause+ About- Rec- Exit+")
                                            : QStringLiteral("Start+ Pause- About+ Rec+ Exit+"));
}

void TestMlKeys::menuUpdateReadsTheTimerAtEachStep()
{
    MlGame g;
    ENTER(g, Situation::FallingByKey);
    // Something that stops the timer between the first step and the rest.
    g.window.onMenuChange = [&](MenuItem item, bool) {
        if (item == MenuItem::Pause)
            g.timer.setEnabled(false);
    };

    g.ml.keyPress(QStringLiteral("g"));

    // The start key finds the timer on and only updates the menu. Pause is switched on while the
    // timer is still on; the hook then stops it, so About, Records and Start, read afterwards,
    // come on. A single reading would have switched them off.
    QCOMPARE(g.window.calls.mid(g.window.calls.size() - 4),
             QStringList({"Pause on", "About on", "Rec on", "Start on"}));
}

void TestMlKeys::aboutAndRecordsKeysOnlyWhileTheTimerIsOff_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("opens");

    for (Situation s : allSituations) {
        // The timer is off only in these four situations; there the about and records keys open
        // their dialog, and elsewhere they do nothing.
        const bool timerOff = s == Situation::ProgramStart || s == Situation::PausedByKey ||
                              s == Situation::PausedByMenu || s == Situation::Over;
        QTest::addRow("about key, %s", situationName(s)) << s << "J" << timerOff;
        QTest::addRow("records key, %s", situationName(s)) << s << "H" << timerOff;
    }
}

void TestMlKeys::aboutAndRecordsKeysOnlyWhileTheTimerIsOff()
{
    QFETCH(Situation, situation);
    QFETCH(QString, key);
    QFETCH(bool, opens);

    MlGame g;
    ENTER(g, situation);
    const QString before = gameState(g);
    const QStringList calls = g.window.calls;

    g.ml.keyPress(key);

    // The only call allowed is the dialog's; with it removed from the log, gameState must match
    // entirely.
    QStringList expected = calls;
    if (opens)
        expected << (key == "J" ? "about" : "records");
    QCOMPARE(g.window.calls, expected);
    g.window.calls = calls;
    QCOMPARE(gameState(g), before); // nothing else, not even the menu
}

void TestMlKeys::pauseKeyAtProgramStartRunsTheTimerAtIntervalZero_data()
{
    QTest::addColumn<bool>("offByKey");
    QTest::newRow("switched off by the pause key") << true;
    QTest::newRow("switched off from the menu") << false;
}

void TestMlKeys::pauseKeyAtProgramStartRunsTheTimerAtIntervalZero()
{
    QFETCH(bool, offByKey);

    MlGame g;
    // At program start the pause key starts the timer at interval 0 although no column exists.
    g.ml.keyPress(QStringLiteral("f"));
    QVERIFY(g.timer.isEnabled());
    QCOMPARE(g.timer.interval(), 0);
    QVERIFY(!g.timer.fire()); // no tick at interval 0
    QCOMPARE(g.window.menuStates(), QStringLiteral("Start- Pause+ About- Rec- Exit+"));

    // The start, About and records keys find the timer on.
    for (const char16_t* key : {u"g", u"j", u"h", u"п", u"о", u"р"})
        g.ml.keyPress(QString::fromUtf16(key));
    // None of the six took effect: no column, no dialog, nothing painted, timer still on and menu
    // unchanged.
    QVERIFY(!g.ml.CurColumn());
    QCOMPARE(g.window.aboutCount + g.window.recordsCount, 0);
    QVERIFY(g.surface.ops.empty());
    QVERIFY(g.timer.isEnabled());
    QCOMPARE(g.window.menuStates(), QStringLiteral("Start- Pause+ About- Rec- Exit+"));

    // Both ways stop the timer, but only the key rewrites the menu.
    if (offByKey) {
        g.ml.keyPress(QStringLiteral("f"));
        QCOMPARE(g.window.menuStates(), QStringLiteral("Start+ Pause- About+ Rec+ Exit+"));
    } else {
        g.ml.menuClicked(MenuItem::Pause); // the menu item leaves the menu alone
        QCOMPARE(g.window.menuStates(), QStringLiteral("Start- Pause+ About- Rec- Exit+"));
    }
    QVERIFY(!g.timer.isEnabled());

    // With the timer off, the start key deals a column and sets the one-second interval.
    g.ml.keyPress(QStringLiteral("g"));
    QVERIFY(g.ml.CurColumn());
    COMPARE_WELL(g.picture(), wellWithColumn(5, 1, dealtColumn));
    QCOMPARE(g.timer.interval(), 1000);
    QVERIFY(g.timer.fire());
    QCOMPARE(g.drawnColumn(5, 2), dealtColumn);
}

void TestMlKeys::pauseKeyAfterGameOverRunsGameOverAgain()
{
    MlGame g;
    // ENTER has already played the game-over sequence once, saving one score.
    ENTER(g, Situation::Over);
    QCOMPARE(g.savedScores.size(), 1);
    const QStringList finalBoard = wellstrings::print(g.well.board);

    g.ml.keyPress(QStringLiteral("f"));
    QVERIFY(g.timer.isEnabled());
    QCOMPARE(g.window.menuStates(), QStringLiteral("Start- Pause+ About- Rec- Exit+"));

    // The board still has row 4 of column 5 taken, so the first tick runs the game-over sequence
    // again: a second message and a second saved score.
    QVERIFY(g.timer.fire());

    QCOMPARE(g.dialogs.messages,
             QStringList({QStringLiteral("Игра окончена!"), QStringLiteral("Игра окончена!")}));
    QCOMPARE(g.savedScores.size(), 2);
    QVERIFY(!g.timer.isEnabled());
    QCOMPARE(g.window.menuStates(), QStringLiteral("Start+ Pause- About+ Rec+ Exit+"));
    // The board is left exactly as the first game over left it.
    QCOMPARE(wellstrings::print(g.well.board), finalBoard);
}

void TestMlKeys::exitEndsTheProgramAtOnceWithoutARecord_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("key"); // empty: the menu item

    // Every situation is tried with both exit letters and with the menu item.
    for (Situation s : allSituations) {
        QTest::addRow("exit key D, %s", situationName(s)) << s << "D";
        QTest::addRow("exit key ve, %s", situationName(s)) << s << "в";
        QTest::addRow("exit item, %s", situationName(s)) << s << "";
    }
}

void TestMlKeys::exitEndsTheProgramAtOnceWithoutARecord()
{
    QFETCH(Situation, situation);
    QFETCH(QString, key);

    MlGame g;
    ENTER(g, situation);
    // A non-empty score would be saved if a record were taken.
    g.score.setText(QStringLiteral("25"));
    const QString before = gameState(g);
    const QStringList calls = g.window.calls;
    const qsizetype saved = g.savedScores.size();

    if (key.isEmpty())
        g.ml.menuClicked(MenuItem::Exit);
    else
        g.ml.keyPress(key);

    // Exit makes a single end call and nothing else; with it removed from the log, the state must
    // be unchanged.
    QCOMPARE(g.window.calls, calls + QStringList{"end"});
    QCOMPARE(g.savedScores.size(), saved);
    g.window.calls = calls;
    QCOMPARE(gameState(g), before);
}

QTEST_GUILESS_MAIN(TestMlKeys)
#include "tst_ml_keys.moc"
