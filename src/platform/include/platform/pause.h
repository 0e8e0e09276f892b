#pragma once

// Blocks the GUI thread; used to hold a flashed run on screen.
class Pause {
public:
    virtual ~Pause() = default;
    virtual void sleep(int milliseconds) = 0;
};
