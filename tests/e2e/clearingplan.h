#pragma once

// A game foreseen with the game's own rules: the colours it deals from the clock second it was
// seeded with, and a few drops that clear one row of one colour and nothing else, with the well
// that each of them must leave on screen. The game is started with its clock pinned at that
// second.

#include "fakes/fakewell.h"
#include "game/cline.h"
#include "game/paint.h"
#include "game/well.h"
#include "wellscreen.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

struct Drop {
    ColumnColors colours; // as dealt, top first
    int presses;          // of the Down arrow, each turning the colours one cell down
    int x;                // where it is dropped
};

struct Plan {
    std::vector<Drop> drops;
    std::vector<Board> boards; // the well before each drop, then once the run is cleared
    Board before;              // the well just before the last drop
    Board after;               // once the run is cleared
    int run[4];                // the run's x range and row: xL, xR, y, colour
};

inline std::vector<ColumnColors> dealt(int seed, int count)
{
    SeededRandom random;
    random.seed(seed);
    std::vector<ColumnColors> columns;
    for (int i = 0; i < count; ++i)
        columns.push_back(dealColors(random));
    return columns;
}

// The colours turned by `presses` of the Down arrow, each moving the bottom one to the top.
inline ColumnColors turnedDown(ColumnColors colours, int presses)
{
    for (int p = 0; p < presses; ++p)
        colours = {colours[3], colours[0], colours[1], colours[2]};
    return colours;
}

// Plays the drops with the game's own rules; the number of runs each landing cleared. `boards`
// gets the well before each drop and the last one.
inline std::vector<int> simulate(const std::vector<Drop>& drops, std::vector<Board>& boards,
                                 std::vector<RecordingSurface::Op>* lastPainting = nullptr)
{
    FakeWell fake;
    Well& well = fake.well;
    RecordingSurface& surface = fake.surface;
    FakeEventPump& events = fake.events;
    well.board.fill(EMPTY);
    boards.clear();
    std::vector<int> runs;
    for (const Drop& d : drops) {
        if (well.board(SpawnCell.x, SpawnCell.y) != EMPTY)
            return {};
        boards.push_back(well.board);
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
    boards.push_back(well.board);
    return runs;
}

// Four columns that share a colour, each turned so that colour is at its bottom, dropped side
// by side at x 1..4; the columns dealt before them go to the right-hand side. Only plans in
// which nothing but that one row is ever cleared are taken.
inline std::optional<Plan> planRun(int seed)
{
    const std::vector<ColumnColors> columns = dealt(seed, 12);
    for (int first = 0; first <= 6; ++first) {
        for (ColorCode c = 8; c <= 12; ++c) {
            Plan plan;
            for (int j = 0; j < first; ++j)
                plan.drops.push_back({columns[j], 0, WellColumns - j % 3});
            bool shared = true;
            for (int k = 0; k < 4 && shared; ++k) {
                const ColumnColors& col = columns[first + k];
                const auto at = std::find(col.begin(), col.end(), c);
                shared = at != col.end();
                if (shared)
                    plan.drops.push_back({col, int(3 - (at - col.begin())), 1 + k});
            }
            if (!shared)
                continue;
            std::vector<RecordingSurface::Op> painting;
            const std::vector<int> runs = simulate(plan.drops, plan.boards, &painting);
            if (runs.size() != plan.drops.size() || runs.back() != 1 ||
                std::count(runs.begin(), runs.end(), 0) != int(runs.size()) - 1)
                continue;
            // The one run must be the row, not a diagonal the stacked columns also make.
            const RecordingSurface::Op row{0, (WellRows - 1) * CELL, 4 * CELL, WellRows * CELL,
                                           paletteRgb(FLASH)};
            if (std::find(painting.begin(), painting.end(), row) == painting.end())
                continue;
            plan.before = plan.boards[plan.boards.size() - 2];
            plan.after = plan.boards.back();
            plan.run[0] = 1;
            plan.run[1] = 4;
            plan.run[2] = WellRows;
            plan.run[3] = c;
            return plan;
        }
    }
    return std::nullopt;
}

// The first second of the minute whose colours make a clean run within a few columns: the one
// a planned game is started at.
inline std::optional<int> plannedSecond()
{
    for (int second = 0; second < 60; ++second)
        if (planRun(second))
            return second;
    return std::nullopt;
}

// What runs a game with its wall clock standing still at `second` of a minute, which it seeds
// its colours from: libfaketime (ZEMBRIT_FAKETIME) preloaded by `env`, after any launcher and
// into the game alone. Its timers run on the monotonic clock, which goes on.
inline QStringList pinnedClock(int second)
{
    // A game built with AddressSanitizer wants the sanitizer's runtime first of all libraries.
    const QString asan = qEnvironmentVariable("ASAN_OPTIONS");
    return {QStringLiteral("env"), QStringLiteral("LD_PRELOAD=" ZEMBRIT_FAKETIME),
            QStringLiteral("FAKETIME=2024-01-01 12:00:%1").arg(second, 2, 10, QLatin1Char('0')),
            QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC=1"),
            // File times as they are, which fontconfig checks its caches by.
            QStringLiteral("NO_FAKE_STAT=1"),
            QStringLiteral("ASAN_OPTIONS=") + (asan.isEmpty() ? QString() : asan + u':') +
                QStringLiteral("verify_asan_link_order=0")};
}

// libfaketime names a semaphore and shared memory after the process when it starts, and leaves
// them behind in /dev/shm when the process is killed; a later process of the same number would
// fail on them. Once the game is up it has them open, and their names can go.
inline void releasePinnedClock(qint64 pid)
{
    QFile::remove(QStringLiteral("/dev/shm/faketime_shm_%1").arg(pid));
    QFile::remove(QStringLiteral("/dev/shm/sem.faketime_sem_%1").arg(pid));
}

// Whether the column is the first one a game seeded at `second` deals.
inline bool firstDealtAt(int second, const SeenColumn& seen)
{
    const ColumnColors column = dealt(second, 1).front();
    for (std::size_t i = 0; i < column.size(); ++i)
        if ((paletteRgb(column[i]) | 0xff000000) != seen.colours[i])
            return false;
    return true;
}

inline bool shows(const Screen& s, const Board& board)
{
    for (int y = 1; y <= WellRows; ++y)
        for (int x = 1; x <= WellColumns; ++x)
            if (s.cell(x, y) != (paletteRgb(board(x, y)) | 0xff000000))
                return false;
    return true;
}

inline bool showsColumn(const Screen& s, const ColumnColors& colours, int y = 1)
{
    for (int i = 0; i < ColumnCells; ++i)
        if (s.cell(WellEntryColumn, y + i) !=
            (paletteRgb(colours[static_cast<std::size_t>(i)]) | 0xff000000))
            return false;
    return true;
}

// The row of the top of a falling column with these colours at x over the board, when that
// is all the screen shows.
inline std::optional<int> columnRow(const Screen& s, const Board& board,
                                    const ColumnColors& colours, int x)
{
    for (int r = 1; r + ColumnCells - 1 <= WellRows; ++r) {
        Board withColumn = board;
        bool free = true;
        for (int k = 0; k < ColumnCells; ++k) {
            free = free && board(x, r + k) == EMPTY;
            withColumn(x, r + k) = colours[static_cast<std::size_t>(k)];
        }
        if (free && shows(s, withColumn))
            return r;
    }
    return std::nullopt;
}
