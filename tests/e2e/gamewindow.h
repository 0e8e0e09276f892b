#pragma once

// The built game in a real X window, driven by real key and mouse events (XTEST through
// xdotool) and watched through the X server's pixels of its window, read by the probe
// (zprobe, ZEMBRIT_PROBE) outside the test.

#include "wellgeometry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <array>
#include <optional>

// Generous, for a loaded two-core machine; waits end as soon as what they wait for is seen.
constexpr int StartupMs = 20000;
constexpr int ReactionMs = 8000;

constexpr int WindowWidth = MainClientWidthPx; // logical pixels
constexpr int ClientHeight = MainClientHeightPx;
constexpr int WellLeft = WellLeftPx;
constexpr int CellPx = WellCellPx;
constexpr int WellWidth = WellWidthPx;
constexpr int WellHeight = WellHeightPx;
constexpr QRgb White = 0xffffffff;

// The well as seen on screen: the colour at the centre of each cell, and the menu bar.
struct Screen {
    std::array<QRgb, WellColumns * WellRows> cells{};
    QImage menuBar; // logical pixels
    QImage well;    // device pixels
    bool valid = false;

    QRgb cell(int x, int y) const
    {
        return cells[static_cast<std::size_t>((y - 1) * WellColumns + x - 1)];
    }
    bool isWhite(int x, int y) const { return cell(x, y) == White; }
    int nonWhiteCount() const
    {
        return static_cast<int>(
            std::count_if(cells.begin(), cells.end(), [](QRgb c) { return c != White; }));
    }
};

// A column as seen: four vertically adjacent coloured cells, top first.
struct SeenColumn {
    int x = 0;
    int y = 0;
    std::array<QRgb, 4> colours{};
    bool operator==(const SeenColumn&) const = default;
};

// The only column in an otherwise white well, if that is what the well shows.
inline std::optional<SeenColumn> loneColumn(const Screen& s)
{
    if (!s.valid || s.nonWhiteCount() != 4)
        return std::nullopt;
    for (int x = 1; x <= WellColumns; ++x)
        for (int y = 1; y <= WellRows - 3; ++y)
            if (!s.isWhite(x, y) && !s.isWhite(x, y + 1) && !s.isWhite(x, y + 2) &&
                !s.isWhite(x, y + 3))
                return SeenColumn{
                    x, y, {s.cell(x, y), s.cell(x, y + 1), s.cell(x, y + 2), s.cell(x, y + 3)}};
    return std::nullopt;
}

inline bool uniform(const SeenColumn& c)
{
    return c.colours[0] == c.colours[1] && c.colours[1] == c.colours[2] &&
           c.colours[2] == c.colours[3];
}

inline QString describe(const Screen& s)
{
    if (!s.valid)
        return QStringLiteral("(no screenshot)");
    QString text;
    for (int y = 1; y <= WellRows; ++y) {
        text += QStringLiteral("\n  ");
        for (int x = 1; x <= WellColumns; ++x)
            text += s.isWhite(x, y) ? u'.' : u'#';
    }
    return text;
}

// Runs a helper program to its end; true when it ended with code 0.
inline bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr,
                int timeoutMs = ReactionMs)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        qWarning("%s %s: no end within %d ms", qPrintable(program),
                 qPrintable(arguments.join(u' ')), timeoutMs);
        return false;
    }
    if (output)
        *output = p.readAllStandardOutput();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(u' ')),
                 p.readAllStandardError().constData());
        return false;
    }
    return true;
}

inline bool xdotool(const QStringList& arguments, QByteArray* output = nullptr)
{
    return run(QStringLiteral("xdotool"), arguments, output);
}

// CPU time (user + system) of a process so far, in milliseconds, as the probe reads it; -1
// when it cannot.
inline qint64 cpuMilliseconds(qint64 pid)
{
    QByteArray output;
    if (!run(QStringLiteral(ZEMBRIT_PROBE), {"cpu", QString::number(pid)}, &output))
        return -1;
    for (const QByteArray& field : output.trimmed().split(' '))
        if (field.startsWith("stat_ms="))
            return field.mid(8).toLongLong();
    return -1;
}

// The text of the menu bar in groups of columns with ink, left to right: the first is "Пуск".
struct Ink {
    int left;
    int right;
    int darkest; // the lowest grey level of the group's ink
};

inline QList<Ink> menuInk(const QImage& bar)
{
    QList<Ink> groups;
    if (bar.isNull())
        return groups;
    const int background = qGray(bar.pixel(1, bar.height() / 2));
    int gap = 100;
    for (int x = 0; x < bar.width(); ++x) {
        int darkest = 255;
        for (int y = 2; y < bar.height() - 2; ++y)
            darkest = std::min(darkest, qGray(bar.pixel(x, y)));
        if (background - darkest < 40) {
            ++gap;
            continue;
        }
        if (gap >= 6 || groups.isEmpty())
            groups.append({x, x, darkest});
        groups.last().right = x;
        groups.last().darkest = std::min(groups.last().darkest, darkest);
        gap = 0;
    }
    return groups;
}

// The pixels of an X window as the X server shows them, in device pixels, read by the probe;
// null while the window has none.
inline QImage grabWindow(quint64 window)
{
    QProcess probe;
    probe.start(QStringLiteral(ZEMBRIT_PROBE), {"grab", QString::number(window)});
    if (!probe.waitForFinished(ReactionMs) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
        return {};
    return QImage::fromData(probe.readAllStandardOutput(), "PPM");
}

// One run of the game: its process, its window, keys sent to it, its well seen.
class Game {
public:
    explicit Game(const QString& binary, QStringList arguments = {})
        : m_binary(binary), m_arguments(std::move(arguments))
    {
    }
    // Started through `launcher` (e.g. setpriv, to run as another user) in `environment`.
    Game(const QString& binary, const QStringList& launcher, const QProcessEnvironment& environment)
        : m_binary(binary), m_launcher(launcher), m_environment(environment)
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
        QByteArray ids;
        if (!run(QStringLiteral("xdotool"),
                 {"search", "--sync", "--all", "--onlyvisible", "--pid",
                  QString::number(m_process.processId()), "--name", "^Zembrit$"},
                 &ids, StartupMs))
            return false;
        m_window = ids.split('\n').value(0).trimmed().toULongLong();
        if (m_window == 0)
            return false;
        // No window manager: the window gets the keyboard focus directly.
        if (!xdotool({"windowfocus", "--sync", QString::number(m_window)}))
            return false;
        // Painted and on screen: an all-white well.
        return waitFor([](const Screen& s) { return s.nonWhiteCount() == 0; }, StartupMs);
    }

    qint64 pid() const { return m_process.processId(); }
    quint64 window() const { return m_window; }
    QProcess& process() { return m_process; }

    bool keys(const QStringList& keysyms) { return xdotool(QStringList{"key"} + keysyms); }

    // A left click at a point of the menu bar, in logical pixels of the window.
    bool clickMenu(int x, int y)
    {
        return xdotool({"mousemove", "--window", QString::number(m_window), QString::number(x),
                        QString::number(y), "click", "1"});
    }

    Screen look()
    {
        Screen s;
        const QImage image = grab();
        if (image.isNull() || image.width() < WindowWidth)
            return s;
        const double scale = double(image.width()) / WindowWidth;
        const int menuHeight = qRound(image.height() / scale) - ClientHeight;
        if (menuHeight < 0)
            return s;
        for (int y = 1; y <= WellRows; ++y)
            for (int x = 1; x <= WellColumns; ++x) {
                const QPoint centre(WellLeft + (x - 1) * CellPx + CellPx / 2,
                                    menuHeight + (y - 1) * CellPx + CellPx / 2);
                s.cells[static_cast<std::size_t>((y - 1) * WellColumns + x - 1)] =
                    image.pixel(centre * scale) | 0xff000000;
            }
        s.menuBar = image.copy(0, 0, image.width(), qRound(menuHeight * scale))
                        .scaled(WindowWidth, menuHeight);
        s.well = image.copy(qRound(WellLeft * scale), qRound(menuHeight * scale),
                            qRound(WellWidth * scale), qRound(WellHeight * scale));
        s.valid = true;
        m_last = s;
        return s;
    }

    // Looks again and again until the well satisfies the condition or the time is up.
    template <typename Condition> bool waitFor(Condition condition, int timeoutMs = ReactionMs)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            if (condition(look()))
                return true;
            if (clock.elapsed() > timeoutMs)
                return false;
            QTest::qWait(15);
        }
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

// A copy of the built game in the test's own folder, so that no records file is ever written
// beside the build; empty when it could not be made.
inline QString copyOfGame(const QString& folder)
{
    const QString binary = folder + QStringLiteral("/zembrit");
    if (!QFile::copy(QStringLiteral(ZEMBRIT_BINARY), binary) ||
        !QFile::setPermissions(binary, QFile::permissions(binary) | QFile::ExeOwner))
        return {};
    return binary;
}
