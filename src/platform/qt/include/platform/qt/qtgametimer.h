#pragma once

#include "platform/gametimer.h"

#include <QTimer>

// QTimer with the game's semantics. A zero-interval QTimer would fire on every pass of the
// event loop and burn a core, so at interval 0 the QTimer is simply not running.
class QtGameTimer final : public GameTimer {
public:
    QtGameTimer();
    void setInterval(int milliseconds) override;
    int interval() const override { return m_interval; }
    void setEnabled(bool on) override;
    bool isEnabled() const override { return m_enabled; }
    void setTickHandler(std::function<void()> handler) override;

    // For tests: whether a QTimer is actually armed, with which interval, and how many times a
    // full interval has been started (QTimer::start() on a running timer begins a fresh one).
    bool isArmed() const { return m_timer.isActive(); }
    int armedInterval() const { return m_timer.isActive() ? m_timer.interval() : 0; }
    int starts() const { return m_starts; }

private:
    void restart();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
    int m_starts = 0;
    std::function<void()> m_handler;
};
