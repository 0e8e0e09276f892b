#pragma once

#include "command.h"

// What the game control needs of the main window.
class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    // The menu item that gives the command; commands without one are not asked about.
    virtual void setMenuEnabled(Command command, bool enabled) = 0;
    virtual bool isMenuEnabled(Command command) const = 0;
    virtual void focusWell() = 0;
    // Modal; they return when the window is hidden or closed.
    virtual void showAbout() = 0;
    virtual void showRecords() = 0;
    // Tells the player the game is over; modal, returns once the player has taken note.
    virtual void showGameOver() = 0;
    // Tells assistive technology that a pause command has stopped or restarted the game.
    virtual void announcePause(bool paused) = 0;
    // Does not return in the program; a test double records the call and returns.
    virtual void endProgram() = 0;
};
