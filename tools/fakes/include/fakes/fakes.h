#pragma once

// Test doubles of the platform and window interfaces.

#include "game/wellgeometry.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/eventpump.h"
#include "platform/gametimer.h"
#include "platform/later.h"
#include "platform/pause.h"
#include "platform/random.h"
#include "platform/scorebox.h"
#include "platform/surface.h"
#include "platform/waiter.h"

#include <QList>

#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <functional>
#include <vector>

// Records every painting operation and keeps the picture it makes, one colour per cell
// (every box the game paints covers whole cells).
class RecordingSurface final : public Surface {
public:
    struct Op {
        int left, top, right, bottom; // twips; a clear is recorded as the whole well
        Rgb colour;
        bool operator==(const Op&) const = default;
    };

    RecordingSurface() { m_cells.fill(Rgb{0xffffffff}); }

    void fillBox(int left, int top, int right, int bottom, Rgb colour) override
    {
        ops.push_back({left, top, right, bottom, colour});
        for (int y = top / WellCellTwips; y < bottom / WellCellTwips; ++y)
            for (int x = left / WellCellTwips; x < right / WellCellTwips; ++x)
                m_cells[static_cast<std::size_t>(y * WellColumns + x)] = colour;
    }
    void clear() override
    {
        ops.push_back({0, 0, WellWidthTwips, WellHeightTwips, Rgb{0xffffffff}});
        ++clears;
        m_cells.fill(Rgb{0xffffffff});
    }
    // x 1..9, y 1..16
    Rgb cell(int x, int y) const
    {
        return m_cells[static_cast<std::size_t>((y - 1) * WellColumns + x - 1)];
    }

    std::vector<Op> ops;
    int clears = 0;

private:
    std::array<Rgb, WellColumns * WellRows> m_cells;
};

// A timer that ticks only when the test says so, and only as the real one would.
class ManualTimer final : public GameTimer {
public:
    void setInterval(int ms) override
    {
        m_interval = ms;
        if (m_enabled)
            ++freshIntervals;
    }
    int interval() const override { return m_interval; }
    void setEnabled(bool on) override
    {
        if (on && !m_enabled)
            ++freshIntervals;
        m_enabled = on;
    }
    bool isEnabled() const override { return m_enabled; }
    void setTickHandler(std::function<void()> handler) override { m_handler = std::move(handler); }

    // Delivers a tick if the real timer would give one; returns whether it did.
    bool fire()
    {
        if (!m_enabled || m_interval <= 0 || !m_handler)
            return false;
        m_handler();
        return true;
    }

    int freshIntervals = 0; // times a full new interval was started

private:
    int m_interval = 0;
    bool m_enabled = false;
    std::function<void()> m_handler;
};

class FakeScoreBox final : public ScoreBox {
public:
    QString text() const override { return value; }
    void setText(const QString& text) override { value = text; }
    QString value;
};

// Counts the event points; a test may run code at each one, as the event loop would.
class FakeEventPump final : public EventPump {
public:
    void processPendingEvents() override
    {
        ++count;
        if (onEvents)
            onEvents();
    }
    int count = 0;
    std::function<void()> onEvents;
};

class NoPause final : public Pause {
public:
    void sleep(int ms) override { sleeps.push_back(ms); }
    std::vector<int> sleeps;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(int seconds) : seconds(seconds) {}
    int secondsOfMinute() const override { return seconds; }
    int seconds;
};

// Returns the given numbers in turn, over and over.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values = {0.5}) : values(std::move(values)) {}
    void seed(int value) override { seeds.push_back(value); }
    double next() override { return values[m_next++ % values.size()]; }
    std::vector<double> values;
    std::vector<int> seeds;

private:
    std::size_t m_next = 0;
};

// Messages are recorded; questions are answered from a queue (empty: cancelled). An answer
// Keep accepts the text the entry opened with, as it was offered.
class ScriptedDialogs final : public Dialogs {
public:
    static inline const QString Keep = QStringLiteral("<keep what is offered>");
    void showMessage(const QString& text) override
    {
        messages << text;
        if (onMessage)
            onMessage(text);
    }
    QString askText(const Question& question) override
    {
        prompts << question.prompt;
        offered << question.text;
        descriptions << question.description;
        announcements << question.announcement;
        const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
        return answer == Keep ? question.text : answer;
    }
    QStringList messages;
    QStringList prompts;
    QStringList offered;       // the text each question opened with
    QStringList descriptions;  // what a screen reader reads of each
    QStringList announcements; // what it was told at once as each opened
    QStringList answers;
    std::function<void(const QString&)> onMessage;
};

// A wait whose time passes on the test's word: every pause adds what it asked for to `waited`
// and returns at once, after whatever the test does then (a lock let go, a file replaced).
class CountingWaiter final : public Waiter {
public:
    void begin() override
    {
        ++begun;
        busy = true;
    }
    void pause(int milliseconds) override
    {
        ++pauses;
        waited += milliseconds;
        if (onPause)
            onPause(pauses);
    }
    void end() override { busy = false; }
    int begun = 0;
    int pauses = 0;
    qint64 waited = 0; // milliseconds, as the pauses asked
    bool busy = false; // shown as busy now
    std::function<void(int pauses)> onPause;
};

// The event loop's coming back, as the test wants it: at once (the call runs inside the one that
// asks it), or, while `held`, only when the test runs the calls pending.
class FakeLater final : public Later {
public:
    void call(std::function<void()> what) override
    {
        ++asked;
        if (held)
            pending.push_back(std::move(what));
        else
            what();
    }
    // Runs the calls pending, and those they ask meanwhile; returns how many ran.
    int runPending()
    {
        int ran = 0;
        while (!pending.empty()) {
            const std::function<void()> next = std::move(pending.front());
            pending.pop_front();
            next();
            ++ran;
        }
        return ran;
    }
    bool held = false;
    int asked = 0;
    std::deque<std::function<void()>> pending;
};
