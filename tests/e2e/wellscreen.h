#pragma once

// The built game's main window as every real-window test sees it, whatever shows the window
// (an X server, a Wayland compositor): the colours of the well's cells and the menu bar, read
// from a picture of the window; helper programs run to their end.

#include "game/wellgeometry.h"

#include <QElapsedTimer>
#include <QFile>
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

// The well and the menu bar in a picture of the whole main window (device pixels, menu bar at
// the top); not valid when the picture cannot be one.
inline Screen readScreen(const QImage& image)
{
    Screen s;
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
    s.menuBar =
        image.copy(0, 0, image.width(), qRound(menuHeight * scale)).scaled(WindowWidth, menuHeight);
    s.well = image.copy(qRound(WellLeft * scale), qRound(menuHeight * scale),
                        qRound(WellWidth * scale), qRound(WellHeight * scale));
    s.valid = true;
    return s;
}

// Looks again and again until the well satisfies the condition or the time is up.
template <typename Look, typename Condition>
bool waitForScreen(Look look, Condition condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (condition(look()))
            return true;
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(50);
    }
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

// Whether the menu bar shows «Пуск» enabled: the pause key leaves it so, the start key greys
// it out while the game runs.
inline std::optional<bool> startItemEnabled(const Screen& s)
{
    const QList<Ink> ink = menuInk(s.menuBar);
    if (ink.isEmpty())
        return std::nullopt;
    return ink.first().darkest < 100;
}

// Presses the pause key while a lone column falls, as either window system's game takes keys,
// and watches the pause: the window shows it (the pause key enables «Пуск» again) and the column
// then stays where the window shows it for two ticks and more. `paused` gets the column held.
// What went wrong, with what the window showed; empty when the pause held.
template <typename Game> QString pauseHoldsTheColumn(Game& game, std::optional<SeenColumn>& paused)
{
    if (!game.keys({QStringLiteral("f")}))
        return QStringLiteral("the pause key was not sent");
    if (!game.waitFor([&](const Screen& s) {
            paused = loneColumn(s);
            return paused && startItemEnabled(s) == true;
        }))
        return QStringLiteral("no pause shown: ") + describe(game.last());
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2500) {
        if (loneColumn(game.look()) != paused)
            return QStringLiteral("the paused column moved: ") + describe(game.last());
        QTest::qWait(100);
    }
    return {};
}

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
