#pragma once

enum class MenuItem { Start, Pause, About, Rec, Exit };

// What the game control needs of the main window.
class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    virtual void setMenuEnabled(MenuItem item, bool enabled) = 0;
    virtual bool isMenuEnabled(MenuItem item) const = 0;
    virtual void focusWell() = 0;
    // Modal; they return when the window is hidden or closed.
    virtual void showAbout() = 0;
    virtual void showRecords() = 0;
    // Does not return in the program; a test double records the call and returns.
    virtual void endProgram() = 0;
};
