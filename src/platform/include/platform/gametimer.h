#pragma once

#include <functional>

// The game timer as the game sees it: an interval in milliseconds and an on/off switch.
// An interval of 0 gives no ticks even while the timer is on. Switching it on from off, or
// setting the interval while it is on, starts a full new interval. Ticks arrive on the GUI
// thread through the handler.
class GameTimer {
public:
    virtual ~GameTimer() = default;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool on) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setTickHandler(std::function<void()> handler) = 0;
};
