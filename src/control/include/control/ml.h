#pragma once

#include "command.h"
#include "game/cline.h"
#include "game/well.h"
#include "mainwindowport.h"
#include "recordsport.h"

#include <deque>
#include <memory>

class Clock;
class Dialogs;
class RandomSource;

// The game state and every command that changes it: the timer tick and the player's commands,
// whichever key or menu item gave them. Commands that would start, pause, resume or open a
// window while a landing is being cleared are held back and carried out, in order, once the
// clearing has ended, each as if it came then: a key's command reads the timer when it is
// carried out, and a menu item's acts only if the item is still enabled. The exit command acts
// at once. While a window opened by a held-back command is open, the rest wait for it to close.
class Ml {
public:
    Ml(Well& well, RandomSource& random, Dialogs& dialogs, MainWindowPort& window,
       RecordsPort& records);

    // The main window's Load: seeds the generator from the clock's seconds.
    void Load(const Clock& clock);

    void StartGame();
    void TogglePause();
    void tick();

    void command(Command command, CommandSource source = CommandSource::Key);
    void menuClicked(MenuItem item) { command(commandOf(item), CommandSource::Menu); }
    // A landing is being cleared: every command but the exit is held back, and returns at once.
    bool holdsCommandsBack() const { return m_well.Clearing; }

    const cline* CurColumn() const { return m_column.get(); }

private:
    // A command that waits while a landing is cleared: start, pause, About or records.
    struct HeldCommand {
        Command command;
        CommandSource source;
    };
    void steer(Command command);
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
