#pragma once

#include <functional>

// Runs a call once the caller has returned to the event loop, after what is already pending.
// The call may come inside a nested loop (a modal window, processing of pending events).
class Later {
public:
    virtual ~Later() = default;
    virtual void call(std::function<void()> what) = 0;
};
