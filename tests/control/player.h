#pragma once

// A player who picks a place for each column, steers it there and drops it, with now and then
// a command that pauses or restarts. Seeded, so that a game can be played again.

#include "mlgame.h"

#include <random>

enum class Action { Tick, Toward, Up, Down, Drop, PauseKey, StartKey, MenuStart, MenuPause };

struct Player {
    std::mt19937 rng;
    int target = 5;
    const cline* column = nullptr;

    Action pick(const MlGame& g, bool commands)
    {
        if (g.ml.CurColumn() != column) {
            column = g.ml.CurColumn();
            target = 1 + int(rng() % 9);
        }
        const double c = commands ? 1.0 : 0.0;
        std::discrete_distribution<int> weights({10, 20, 4, 4, 6, 1.5 * c, 1.5 * c, 0.3 * c, c});
        return static_cast<Action>(weights(rng));
    }

    void perform(MlGame& g, Action action)
    {
        const cline* col = g.ml.CurColumn();
        switch (action) {
        case Action::Tick:
            g.timer.fire();
            break;
        case Action::Toward:
            if (col && col->X() != target)
                g.ml.keyDown(col->X() < target ? Qt::Key_Right : Qt::Key_Left);
            break;
        case Action::Up:
            g.ml.keyDown(Qt::Key_Up);
            break;
        case Action::Down:
            g.ml.keyDown(Qt::Key_Down);
            break;
        case Action::Drop:
            if (!col || col->X() == target || rng() % 4 == 0)
                g.ml.keyDown(Qt::Key_Space);
            break;
        case Action::PauseKey:
            g.ml.keyPress(QStringLiteral("f"));
            break;
        case Action::StartKey:
            g.ml.keyPress(QStringLiteral("g"));
            break;
        case Action::MenuStart: // a disabled item cannot be chosen
            if (g.window.isMenuEnabled(MenuItem::Start))
                g.ml.menuClicked(MenuItem::Start);
            break;
        case Action::MenuPause:
            if (g.window.isMenuEnabled(MenuItem::Pause))
                g.ml.menuClicked(MenuItem::Pause);
            break;
        }
    }
};
