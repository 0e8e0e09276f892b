#pragma once

// A run planned in the real window: the game is started with its clock pinned at a second
// whose colour sequence the test knows, and plays four columns into a row of one colour. The
// game's own rules, linked into the test, foresee the colours and the well.

#include "clearingplan.h"
#include "gamewindow.h"

#include <functional>
#include <memory>

struct PlannedGame {
    std::unique_ptr<Game> game;
    Plan plan;
};

// Starts the program with its clock pinned at the planned second and, with `startGame`, a game
// in it; empty when the game did not deal the planned colours.
inline std::optional<PlannedGame> startPlannedGame(const QString& binary,
                                                   const std::function<bool(Game&)>& startGame)
{
    const std::optional<int> second = plannedSecond();
    if (!second) {
        qWarning("no second of the minute gives a clean run within a few columns");
        return std::nullopt;
    }
    auto game = std::make_unique<Game>(binary, pinnedClock(*second),
                                       QProcessEnvironment::systemEnvironment());
    const bool started = game->start();
    releasePinnedClock(game->pid());
    if (!started) {
        qWarning("the game window did not come up");
        return std::nullopt;
    }
    if (!startGame(*game))
        return std::nullopt;
    std::optional<SeenColumn> seen;
    if (!game->waitFor([&](const Screen& s) {
            seen = loneColumn(s);
            return seen && seen->x == WellEntryColumn;
        })) {
        qWarning("no column was dealt:%s", qPrintable(describe(game->last())));
        return std::nullopt;
    }
    if (!firstDealtAt(*second, *seen)) {
        qWarning("the first column is not the one dealt at second %d: the clock was not pinned",
                 *second);
        return std::nullopt;
    }
    return PlannedGame{std::move(game), *planRun(*second)};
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
        for (int m = WellEntryColumn; m > d.x; --m)
            keys << QStringLiteral("Left");
        for (int m = WellEntryColumn; m < d.x; ++m)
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
            return columnRow(s, plan.before, turnedDown(d.colours, d.presses), d.x).has_value();
        });
    }
    return false;
}
