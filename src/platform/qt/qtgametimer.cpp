/*
 * Keeps the game's interval and switch apart from the QTimer; restart() arms the QTimer only while
 * enabled with a positive interval, counting each start, and each tick calls the handler set last,
 * if any.
 */
#include "platform/qt/qtgametimer.h"

QtGameTimer::QtGameTimer()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (m_handler)
            m_handler();
    });
}

void QtGameTimer::setInterval(int milliseconds)
{
    // A negative interval is kept as 0, which arms nothing.
    m_interval = milliseconds < 0 ? 0 : milliseconds;
    if (m_enabled)
        restart();
}

void QtGameTimer::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (on)
        restart();
    else
        m_timer.stop();
}

void QtGameTimer::setTickHandler(std::function<void()> handler)
{
    m_handler = std::move(handler);
}

void QtGameTimer::restart()
{
    if (m_interval > 0) {
        m_timer.start(m_interval); // start() on a running timer begins a fresh interval
        ++m_starts;
    } else {
        m_timer.stop();
    }
}
