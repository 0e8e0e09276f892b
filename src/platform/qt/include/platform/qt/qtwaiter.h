#pragma once

#include "platform/waiter.h"

// Waits with the busy cursor shown over the game's windows, which go on painting; the player's
// keys, clicks and menu commands are taken only once the wait is over.
class QtWaiter final : public Waiter {
public:
    void begin() override;
    void pause(int milliseconds) override;
    void end() override;
};
