#pragma once

class Clock {
public:
    virtual ~Clock() = default;
    // The seconds (0 to 59) of the current time of day.
    virtual int secondsOfMinute() const = 0;
};
