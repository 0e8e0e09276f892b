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

    // For tests: whether a QTimer is actually armed.
    bool isArmed() const { return m_timer.isActive(); }

private:
    void restart();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
    std::function<void()> m_handler;
};
