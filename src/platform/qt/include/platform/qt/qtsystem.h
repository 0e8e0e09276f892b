#pragma once

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/eventpump.h"
#include "platform/pause.h"

class QWidget;

class QtEventPump final : public EventPump {
public:
    void processPendingEvents() override;
};

class ThreadPause final : public Pause {
public:
    void sleep(int milliseconds) override;
};

class SystemClock final : public Clock {
public:
    int secondsOfMinute() const override;
};

// Message and input boxes over a parent window, titled "Zembrit".
class QtDialogs final : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    void showMessage(const QString& text) override;
    QString askText(const Question& question) override;

private:
    QWidget* m_parent;
};

// Ends the program at once: no further step runs, the system closes files and windows.
[[noreturn]] void endProgramNow();
