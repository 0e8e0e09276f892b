#pragma once

// A main window without a window: the menu items' enabled states, the focus, the modal
// windows and the end of the program, each recorded.

#include "control/mainwindowport.h"
#include "control/recordsport.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

inline QString menuItemName(MenuItem item)
{
    switch (item) {
    case MenuItem::Start:
        return QStringLiteral("Start");
    case MenuItem::Pause:
        return QStringLiteral("Pause");
    case MenuItem::About:
        return QStringLiteral("About");
    case MenuItem::Rec:
        return QStringLiteral("Rec");
    case MenuItem::Exit:
        return QStringLiteral("Exit");
    }
    return QStringLiteral("?");
}

// The five enabled states in menu order, as every test writes them:
// "Start+ Pause- About+ Rec+ Exit+".
inline QString menuStatesText(const std::function<bool(MenuItem)>& isEnabled)
{
    QStringList states;
    for (MenuItem item :
         {MenuItem::Start, MenuItem::Pause, MenuItem::About, MenuItem::Rec, MenuItem::Exit})
        states << menuItemName(item) + (isEnabled(item) ? u'+' : u'-');
    return states.join(u' ');
}

class FakeWindow final : public MainWindowPort {
public:
    void setMenuEnabled(MenuItem item, bool enabled) override
    {
        m_enabled[static_cast<std::size_t>(item)] = enabled;
        log(menuItemName(item) + (enabled ? QStringLiteral(" on") : QStringLiteral(" off")));
        if (onMenuChange)
            onMenuChange(item, enabled);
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

    bool isMenuEnabled(MenuItem item) const override
    {
        return m_enabled[static_cast<std::size_t>(item)];
    }

    QString menuStates() const
    {
        return menuStatesText([this](MenuItem item) { return isMenuEnabled(item); });
    }

    int focusCount = 0;
    int aboutCount = 0;
    int recordsCount = 0;
    int endCount = 0;
    // Every call in order: "Pause on", "About off", "focus", "about", "records", "end".
    QStringList calls;
    // Runs after each call has been recorded.
    std::function<void(const QString& call)> onCall;
    std::function<void(MenuItem item, bool enabled)> onMenuChange;

private:
    void log(const QString& call)
    {
        calls << call;
        if (onCall)
            onCall(call);
    }

    // As the window opens: only the pause item is disabled.
    std::array<bool, 5> m_enabled{true, false, true, true, true};
};

// Records that store nothing: every game over goes on.
class NoRecords final : public RecordsPort {
public:
    AfterRecord saveRecord(const QString&) override { return AfterRecord::Continue; }
};
