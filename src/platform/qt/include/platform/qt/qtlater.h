#pragma once

#include "platform/later.h"

#include <QObject>

// A queued call on the GUI thread; the calls still pending when it goes are dropped.
class QtLater final : public Later {
public:
    void call(std::function<void()> what) override;

private:
    QObject m_context;
};
