#pragma once

#include "game/cline.h"
#include "game/well.h"
#include "mainwindowport.h"
#include "recordsport.h"

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Clock;
class Dialogs;
class RandomSource;

// The game state and every command that changes it: the timer tick, the keys on the well and
// the menu items. Commands that would start, pause, resume or open a window while a landing
// is being cleared are held back and carried out, in order, once the clearing has ended, each
// as if it came then: a key reads the timer when it is carried out, and a menu item acts only
// if it is still enabled, as a disabled item cannot be chosen. The exit command acts at once.
// While a window opened by a held-back command is open, the rest wait for it to close.
class Ml {
public:
    Ml(Well& well, RandomSource& random, Dialogs& dialogs, MainWindowPort& window,
       RecordsPort& records);

    // The main window's Load: seeds the generator from the clock's seconds.
    void Load(const Clock& clock);

    void StartGame();
    void TogglePause();
    void tick();

    // KeyDown of the well: a Qt key code; only the arrows and Space act.
    void keyDown(int key);
    // KeyPress of the well: the typed text; only the command letters act.
    void keyPress(const QString& text);
    // Whether the typed text holds the letter of a command that may open a window.
    static bool mayOpenWindow(const QString& text);
    void menuClicked(MenuItem item);
    // A landing is being cleared: every command but the exit is held back, and returns at once.
    bool holdsCommandsBack() const { return m_well.Clearing; }

    const cline* CurColumn() const { return m_column.get(); }

private:
    // Commands that wait while a landing is cleared; the exit command never waits.
    enum class HeldCommand {
        StartKey,
        PauseKey,
        AboutKey,
        RecordsKey,
        StartItem,
        PauseItem,
        AboutItem,
        RecordsItem,
    };
    // The item whose click the command is; none for a key.
    static std::optional<MenuItem> menuItemOf(HeldCommand command);
    void run(HeldCommand command);
    void perform(HeldCommand command);
    void runHeldBack();
    void dealColumn();
    void gameOver();
    void updateMenuFromTimer();

    Well& m_well;
    RandomSource& m_random;
    Dialogs& m_dialogs;
    MainWindowPort& m_window;
    RecordsPort& m_records;
    std::unique_ptr<cline> m_column;
    std::deque<HeldCommand> m_heldBack;
    // The held-back commands are being carried out; a tick inside a window opened by one of
    // them must not carry out the next.
    bool m_runningHeldBack = false;
};
