#pragma once

#include "board.h"

class EventPump;
class GameTimer;
class Pause;
class ScoreBox;
class Surface;

// Everything the rules work on: the board, the game's flags and the ports through which
// the rules paint, time, pause and keep the score.
struct Well {
    Well(Surface& surface, GameTimer& timer, ScoreBox& score, EventPump& events, Pause& pause)
        : surface(surface), timer(timer), score(score), events(events), pause(pause)
    {
    }

    Board board;
    // The current column is in the board; the next tick deals a new one or ends the game.
    // Set by cline::Move (a step down that lands) and cline::Fall, once ClearMatches is done;
    // cleared by Ml::StartGame and by Ml::tick when it deals the next column.
    bool Landed = false;
    // The steering commands (the arrow keys and Space) may act on the column. Set by Ml when
    // it deals a column (StartGame and the tick); cleared by the drop command before
    // cline::Fall, and by cline::Move when the column lands.
    bool Steerable = false;
    // ClearMatches is running; it lets other events in twice per run. Set and cleared by
    // ClearMatches alone, around its whole work.
    bool Clearing = false;

    Surface& surface;
    GameTimer& timer;
    ScoreBox& score;
    EventPump& events;
    Pause& pause;
};
