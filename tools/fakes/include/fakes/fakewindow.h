#pragma once

// A main window without a window: the menu items' enabled states, the focus, the modal
// windows and the end of the program, each recorded.

#include "control/mainwindowport.h"
#include "control/recordsport.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

// The commands of the menu bar, in its order.
inline constexpr Command menuCommands[] = {Command::Start, Command::Pause, Command::About,
                                           Command::Records, Command::Exit};

inline QString menuItemName(Command command)
{
    switch (command) {
    case Command::Start:
        return QStringLiteral("Start");
    case Command::Pause:
        return QStringLiteral("Pause");
    case Command::About:
        return QStringLiteral("About");
    case Command::Records:
        return QStringLiteral("Rec");
    case Command::Exit:
        return QStringLiteral("Exit");
    default:
        break;
    }
    return QStringLiteral("?");
}

// The five enabled states in menu order, as every test writes them:
// "Start+ Pause- About+ Rec+ Exit+".
inline QString menuStatesText(const std::function<bool(Command)>& isEnabled)
{
    QStringList states;
    for (const Command command : menuCommands)
        states << menuItemName(command) + (isEnabled(command) ? u'+' : u'-');
    return states.join(u' ');
}

class FakeWindow final : public MainWindowPort {
public:
    void setMenuEnabled(Command command, bool enabled) override
    {
        m_enabled.at(command) = enabled;
        log(menuItemName(command) + (enabled ? QStringLiteral(" on") : QStringLiteral(" off")));
        if (onMenuChange)
            onMenuChange(command, enabled);
    }
    void focusWell() override
    {
        ++focusCount;
        log(QStringLiteral("focus"));
    }
    void showAbout() override
    {
        ++aboutCount;
        log(QStringLiteral("about"));
    }
    void showRecords() override
    {
        ++recordsCount;
        log(QStringLiteral("records"));
    }
    void endProgram() override
    {
        ++endCount;
        log(QStringLiteral("end"));
    }
    // Told apart from the calls above: the window's message and its words to assistive
    // technology.
    void showGameOver() override
    {
        ++gameOverCount;
        if (onGameOver)
            onGameOver();
    }
    void announcePause(bool paused) override
    {
        announcements << (paused ? QStringLiteral("paused") : QStringLiteral("resumed"));
    }

    bool isMenuEnabled(Command command) const override { return m_enabled.at(command); }

    QString menuStates() const
    {
        return menuStatesText([this](Command command) { return isMenuEnabled(command); });
    }

    int focusCount = 0;
    int aboutCount = 0;
    int recordsCount = 0;
    int endCount = 0;
    int gameOverCount = 0;
    // Every call in order: "Pause on", "About off", "focus", "about", "records", "end".
    QStringList calls;
    // "paused", "resumed"
    QStringList announcements;
    // Runs after each call has been recorded.
    std::function<void(const QString& call)> onCall;
    std::function<void(Command command, bool enabled)> onMenuChange;
    std::function<void()> onGameOver;

private:
    void log(const QString& call)
    {
        calls << call;
        if (onCall)
            onCall(call);
    }

    // As the window opens: only the pause item is disabled.
    std::map<Command, bool> m_enabled{{Command::Start, true},
                                      {Command::Pause, false},
                                      {Command::About, true},
                                      {Command::Records, true},
                                      {Command::Exit, true}};
};

// Records that store nothing: every game over goes on.
class NoRecords final : public RecordsPort {
public:
    AfterRecord saveRecord(const QString&) override { return AfterRecord::Continue; }
};
