#pragma once

// A wait of the game for what another program holds for a moment (the records lock of a game
// that is writing). The player sees that the game is busy and its windows go on painting, but
// no key, click or menu command is taken while it lasts.
class Waiter {
public:
    virtual ~Waiter() = default;
    // Shows that the game is busy, until end().
    virtual void begin() = 0;
    // Returns after about `milliseconds`, the windows painted meanwhile.
    virtual void pause(int milliseconds) = 0;
    virtual void end() = 0;
};
