#pragma once

// Lets the toolkit handle what is pending (painting, keys, menu clicks) once, then returns.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void processPendingEvents() = 0;
};
