#pragma once

// A run planned in the real window: the test learns the game's colour sequence from the clock
// second it was seeded with, and plays four columns into a row of one colour. The game's own
// rules, linked into the test, foresee the colours and the well.

#include "fakewell.h"
#include "game/cline.h"
#include "game/paint.h"
#include "game/well.h"
#include "gamewindow.h"

#include <QTime>
#include <functional>
#include <memory>
#include <vector>

using Colours = std::array<ColorCode, 4>;

struct Drop {
    Colours colours; // as dealt, top first
    int presses;     // of the Down arrow, each turning the colours one cell down
    int x;           // where it is dropped
};

struct Plan {
    std::vector<Drop> drops;
    Board before; // the well just before the last drop
    Board after;  // once the run is cleared
    int run[4];   // the run's x range and row: xL, xR, y, colour
};

inline std::vector<Colours> dealt(int seed, int count)
{
    SeededRandom random;
    random.seed(seed);
    std::vector<Colours> columns;
    for (int i = 0; i < count; ++i)
        columns.push_back(dealColors(random));
    return columns;
}

// Plays the drops with the game's own rules; the number of runs each landing cleared.
inline std::vector<int> simulate(const std::vector<Drop>& drops, Board& board, Board* beforeLast,
                                 std::vector<RecordingSurface::Op>* lastPainting = nullptr)
{
    FakeWell fake;
    Well& well = fake.well;
    RecordingSurface& surface = fake.surface;
    FakeEventPump& events = fake.events;
    well.board.fill(EMPTY);
    std::vector<int> runs;
    for (const Drop& d : drops) {
        if (well.board(5, 4) != EMPTY)
            return {};
        if (beforeLast && &d == &drops.back())
            *beforeLast = well.board;
        cline column(well, d.colours);
        for (int i = 0; i < d.presses; ++i)
            column.repaint(1);
        while (column.X() > d.x)
            column.Move(Direction::Left);
        while (column.X() < d.x)
            column.Move(Direction::Right);
        const int points = events.count;
        surface.ops.clear();
        column.Fall();
        if (lastPainting)
            *lastPainting = surface.ops;
        runs.push_back((events.count - points) / 2);
    }
    board = well.board;
    return runs;
}

// Four columns that share a colour, each turned so that colour is at its bottom, dropped side
// by side at x 1..4; the columns dealt before them go to the right-hand side. Only plans in
// which nothing but that one row is ever cleared are taken.
inline std::optional<Plan> planRun(int seed)
{
    const std::vector<Colours> columns = dealt(seed, 12);
    for (int first = 0; first <= 6; ++first) {
        for (ColorCode c = 8; c <= 12; ++c) {
            Plan plan;
            for (int j = 0; j < first; ++j)
                plan.drops.push_back({columns[j], 0, 9 - j % 3});
            bool shared = true;
            for (int k = 0; k < 4 && shared; ++k) {
                const Colours& col = columns[first + k];
                const auto at = std::find(col.begin(), col.end(), c);
                shared = at != col.end();
                if (shared)
                    plan.drops.push_back({col, int(3 - (at - col.begin())), 1 + k});
            }
            if (!shared)
                continue;
            std::vector<RecordingSurface::Op> painting;
            const std::vector<int> runs = simulate(plan.drops, plan.after, &plan.before, &painting);
            if (runs.size() != plan.drops.size() || runs.back() != 1 ||
                std::count(runs.begin(), runs.end(), 0) != int(runs.size()) - 1)
                continue;
            // The one run must be the row, not a diagonal the stacked columns also make.
            const RecordingSurface::Op row{0, 15 * CELL, 4 * CELL, 16 * CELL, paletteRgb(FLASH)};
            if (std::find(painting.begin(), painting.end(), row) == painting.end())
                continue;
            plan.run[0] = 1;
            plan.run[1] = 4;
            plan.run[2] = 16;
            plan.run[3] = c;
            return plan;
        }
    }
    return std::nullopt;
}

inline bool shows(const Screen& s, const Board& board)
{
    for (int y = 1; y <= 16; ++y)
        for (int x = 1; x <= 9; ++x)
            if (s.cell(x, y) != (paletteRgb(board(x, y)) | 0xff000000))
                return false;
    return true;
}

inline bool showsColumn(const Screen& s, const Colours& colours, int y = 1)
{
    for (int i = 0; i < 4; ++i)
        if (s.cell(5, y + i) != (paletteRgb(colours[static_cast<std::size_t>(i)]) | 0xff000000))
            return false;
    return true;
}

struct PlannedGame {
    std::unique_ptr<Game> game;
    Plan plan;
};

// Starts the program and, with `startGame`, a game in it, until a start can be told apart
// from the other seconds it may have been seeded at and its colours make a clean run within a
// few columns. Empty when no start did.
inline std::optional<PlannedGame> startPlannedGame(const QString& binary,
                                                   const std::function<bool(Game&)>& startGame)
{
    for (int attempt = 0; attempt < 12; ++attempt) {
        auto game = std::make_unique<Game>(binary);
        const int before = QTime::currentTime().second();
        if (!game->start()) {
            qWarning("the game window did not come up");
            return std::nullopt;
        }
        const int after = QTime::currentTime().second();
        if (!startGame(*game))
            return std::nullopt;
        std::optional<SeenColumn> seen;
        if (!game->waitFor([&](const Screen& s) {
                seen = loneColumn(s);
                return seen && seen->x == 5;
            })) {
            qWarning("no column was dealt:%s", qPrintable(describe(game->last())));
            return std::nullopt;
        }
        std::vector<int> seeds;
        for (int second = before;; second = (second + 1) % 60) {
            const Colours first = dealt(second, 1).front();
            bool same = true;
            for (int i = 0; i < 4; ++i)
                same = same && (paletteRgb(first[static_cast<std::size_t>(i)]) | 0xff000000) ==
                                   seen->colours[static_cast<std::size_t>(i)];
            if (same)
                seeds.push_back(second);
            if (second == after)
                break;
        }
        if (seeds.size() != 1)
            continue;
        if (std::optional<Plan> plan = planRun(seeds.front()))
            return PlannedGame{std::move(game), *plan};
    }
    qWarning("no start gave a clean run within a few columns");
    return std::nullopt;
}

// Drops every column of the plan but the last, and steers the last one into place above its
// landing; true once the well shows it there, everything else as the rules left it.
inline bool playUpToTheLastDrop(Game& game, const Plan& plan)
{
    for (std::size_t i = 0; i < plan.drops.size(); ++i) {
        const Drop& d = plan.drops[i];
        if (!game.waitFor([&](const Screen& s) {
                return showsColumn(s, d.colours, 1) || showsColumn(s, d.colours, 2);
            })) {
            qWarning("column %zu was not dealt:%s", i, qPrintable(describe(game.last())));
            return false;
        }
        QStringList keys;
        for (int p = 0; p < d.presses; ++p)
            keys << QStringLiteral("Down");
        for (int m = 5; m > d.x; --m)
            keys << QStringLiteral("Left");
        for (int m = 5; m < d.x; ++m)
            keys << QStringLiteral("Right");
        if (i + 1 < plan.drops.size()) {
            keys << QStringLiteral("space");
            if (!game.keys(keys))
                return false;
            continue;
        }
        if (!game.keys(keys))
            return false;
        return game.waitFor([&](const Screen& s) {
            Colours turned = d.colours;
            for (int p = 0; p < d.presses; ++p)
                turned = {turned[3], turned[0], turned[1], turned[2]};
            for (int r = 1; r <= 13; ++r) {
                Board withColumn = plan.before;
                for (int k = 0; k < 4; ++k)
                    withColumn(d.x, r + k) = turned[static_cast<std::size_t>(k)];
                if (shows(s, withColumn))
                    return true;
            }
            return false;
        });
    }
    return false;
}
