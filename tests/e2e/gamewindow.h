#pragma once

// The built game in a real X window, driven by real key and mouse events and watched, both
// in the test's own process: keys and the pointer as XTEST events (xkeys.h), its windows and
// their pixels as the X server shows them (xlook).

#include "probe/cputime.h"
#include "probe/xlook.h"
#include "wellscreen.h"
#include "xkeys.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>

#include <cmath>
#include <cstdlib>
#include <vector>

// CPU time (user + system) of a process so far, in milliseconds, as the probe reads it; -1
// when it cannot.
inline qint64 cpuMilliseconds(qint64 pid)
{
    CpuTime time;
    return processCpuTime(long(pid), &time) ? std::llround(time.statMs) : -1;
}

// The pixels of an X window as the X server shows them, in device pixels; null while the
// window has none.
inline QImage grabWindow(quint64 window)
{
    XlookPicture picture;
    if (!lookDisplay() || !xlookWindow(lookDisplay(), window, &picture))
        return {};
    return QImage(
        reinterpret_cast<uchar*>(picture.pixels), picture.width, picture.height, picture.width * 4,
        QImage::Format_RGB32, [](void* pixels) { std::free(pixels); }, picture.pixels);
}

// The window's picture once its painting has settled: two grabs a moment apart that agree;
// null when they never do.
inline QImage settledPicture(quint64 window)
{
    QImage last = grabWindow(window);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ReactionMs) {
        QTest::qWait(150);
        const QImage now = grabWindow(window);
        if (!now.isNull() && now == last)
            return now;
        last = now;
    }
    return {};
}

// The windows on screen that a process shows, with a name, as X window ids in ascending
// order.
inline QList<quint64> windowsOf(qint64 pid)
{
    std::array<unsigned long, 32> found{};
    const int count =
        lookDisplay() ? xlookWindowsOf(lookDisplay(), pid, found.data(), int(found.size())) : 0;
    QList<quint64> windows;
    for (int i = 0; i < std::min(count, int(found.size())); ++i)
        windows << found[static_cast<std::size_t>(i)];
    return windows;
}

inline QString windowName(quint64 window)
{
    char name[256];
    if (!lookDisplay() || !xlookName(lookDisplay(), window, name, sizeof name))
        return {};
    return QString::fromUtf8(name);
}

// The widths of the icons that a window offers to docks and title bars, in the order stored;
// empty when it offers none.
inline std::vector<int> windowIconWidths(quint64 window)
{
    std::vector<int> widths(64);
    const int count =
        lookDisplay() ? xlookIconWidths(lookDisplay(), window, widths.data(), int(widths.size()))
                      : 0;
    widths.resize(static_cast<std::size_t>(std::min(count, int(widths.size()))));
    return widths;
}

// One run of the game: its process, its window, keys sent to it, its well seen.
class Game {
public:
    explicit Game(const QString& binary, QStringList arguments = {})
        : m_binary(binary), m_arguments(std::move(arguments))
    {
    }
    // Started through `launcher` (e.g. setpriv, to run as another user) in `environment`.
    Game(const QString& binary, const QStringList& launcher, const QProcessEnvironment& environment,
         QStringList arguments = {})
        : m_binary(binary), m_arguments(std::move(arguments)), m_launcher(launcher),
          m_environment(environment)
    {
    }
    ~Game()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool start()
    {
        QProcessEnvironment env = m_environment;
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (m_launcher.isEmpty())
            m_process.start(m_binary, m_arguments);
        else
            m_process.start(m_launcher.first(),
                            m_launcher.mid(1) + QStringList{m_binary} + m_arguments);
        if (!m_process.waitForStarted(StartupMs))
            return false;
        const bool shown = QTest::qWaitFor(
            [this] {
                for (const quint64 window : windowsOf(m_process.processId()))
                    if (windowName(window) == u"Zembrit")
                        m_window = window;
                return m_window != 0 || m_process.state() == QProcess::NotRunning;
            },
            StartupMs);
        if (!shown || m_window == 0)
            return false;
        // No window manager: the window gets the keyboard focus directly.
        if (!focusWindow(m_window))
            return false;
        // Painted and on screen: an all-white well.
        return waitFor([](const Screen& s) { return s.nonWhiteCount() == 0; }, StartupMs);
    }

    qint64 pid() const { return m_process.processId(); }
    quint64 window() const { return m_window; }
    QProcess& process() { return m_process; }

    bool keys(const QStringList& keysyms) { return pressKeys(keysyms); }

    // A left click at a point of the menu bar, in logical pixels of the window.
    bool clickMenu(int x, int y) { return movePointer(m_window, x, y) && clickButton(1); }

    Screen look()
    {
        m_last = readScreen(grab());
        return m_last;
    }

    // Looks again and again until the well satisfies the condition or the time is up.
    template <typename Condition> bool waitFor(Condition condition, int timeoutMs = ReactionMs)
    {
        return waitForScreen([this] { return look(); }, condition, timeoutMs);
    }

    // What the last look saw.
    const Screen& last() const { return m_last; }

private:
    QImage grab() const { return grabWindow(m_window); }

    QString m_binary;
    QStringList m_arguments;
    QStringList m_launcher;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_process;
    quint64 m_window = 0;
    Screen m_last;
};

// The game's windows on screen, as X window ids in ascending order.
inline QList<quint64> visibleWindows(const Game& game)
{
    return windowsOf(game.pid());
}

// The game's windows on screen other than its main window: its message and input boxes, and
// the About and records windows.
inline QList<quint64> otherWindows(const Game& game)
{
    QList<quint64> windows = visibleWindows(game);
    windows.removeAll(game.window());
    return windows;
}

inline bool focusAndPress(quint64 window, const QStringList& keys)
{
    return focusWindow(window) && pressKeys(keys);
}

// Starts a game with the start key, unless `started` (it runs already), and drops each column as
// soon as it is dealt with room below it, until one has no room and the game is over: the window
// that then comes up («Игра окончена!»), 0 when none did within a generous time (such a game ends
// in seconds).
inline quint64 dropColumnsToTheEnd(Game& game, bool started = false)
{
    if (!focusAndPress(game.window(), started ? QStringList{} : QStringList{"g"}))
        return 0;
    const auto dealtWithRoom = [](const Screen& s) {
        return !s.isWhite(WellEntryColumn, 1) && !s.isWhite(WellEntryColumn, ColumnCells) &&
               s.isWhite(WellEntryColumn, ColumnCells + 1);
    };
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 120000) {
        if (game.waitFor(dealtWithRoom, 200)) {
            if (!game.keys({"space"}))
                return 0;
            game.waitFor([&](const Screen& s) { return !dealtWithRoom(s); });
        }
        if (const QList<quint64> others = otherWindows(game); !others.isEmpty())
            return others.first();
    }
    return 0;
}
