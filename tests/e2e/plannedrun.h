#pragma once

// A run planned in the real window: the test learns the game's colour sequence from the clock
// second it was seeded with, and plays four columns into a row of one colour. The game's own
// rules, linked into the test, foresee the colours and the well.

#include "clearingplan.h"
#include "gamewindow.h"

#include <QTime>
#include <functional>
#include <memory>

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
        const std::vector<int> seeds = seedsDealing(*seen, before, after);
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
            return columnRow(s, plan.before, turnedDown(d.colours, d.presses), d.x).has_value();
        });
    }
    return false;
}
