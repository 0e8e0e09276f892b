#pragma once

#include "command.h"
#include "game/cline.h"
#include "game/well.h"
#include "mainwindowport.h"
#include "recordsport.h"

#include <deque>
#include <memory>

class Clock;
class Later;
class RandomSource;

// The game state and every command that changes it: the timer tick and the player's commands,
// whichever key, menu item, click or assistive technology gave them. Every command comes in
// through command() and returns at once; it waits in one queue, and the queue's commands are
// carried out in the order given, each as if it came when carried out (a key's command reads
// the timer then, a menu item's acts only if the item is still enabled). A command waits:
// - while a landing is cleared, whose event points let it in;
// - while a window opened by a command before it is open (the timer goes on behind it);
// - from the moment a game ends until its record is stored or refused; the items that would do
//   nothing then are greyed, and a pause is refused, as it would end the same game again;
// - if it opens a window (About, records), until the event loop has come back, so that the
//   caller (a screen reader pressing the item over the bus) is answered before it opens.
// The exit command acts at once, but during a game over: then it ends the program once the
// record is stored or refused, as no command may cost a record.
class Ml {
public:
    // `later` brings a window's command back from the event loop.
    Ml(Well& well, RandomSource& random, MainWindowPort& window, RecordsPort& records,
       Later& later);

    // The main window's Load: seeds the generator from the clock's seconds.
    void Load(const Clock& clock);

    void StartGame();
    void TogglePause();
    void tick();

    void command(Command command, CommandSource source = CommandSource::Key);

    const cline* CurColumn() const { return m_column.get(); }

private:
    struct Given {
        Command command;
        CommandSource source;
        // It came behind another command or while commands were held: a menu item acts only
        // if still enabled when it comes to act.
        bool waited;
    };
    bool holdsCommands() const;
    // Carries out the waiting commands that may act now. A window's command waits for the
    // event loop to have come back, which `fromEventLoop` says it has.
    void carryOut(bool fromEventLoop = false);
    void askLater();
    void perform(Given given);
    void steer(Command command);
    void showWindow(Command command);
    void dealColumn();
    void gameOver();
    void updateMenuFromTimer();

    Well& m_well;
    RandomSource& m_random;
    MainWindowPort& m_window;
    RecordsPort& m_records;
    Later& m_later;
    std::unique_ptr<cline> m_column;
    std::deque<Given> m_waiting;
    // A window opened by a command is open; the commands after it wait for it to close.
    bool m_windowOpen = false;
    // The game has ended and its record is not yet stored or refused.
    bool m_recordPending = false;
    // A call to carry out the waiting commands is on its way from the event loop.
    bool m_laterAsked = false;
};
