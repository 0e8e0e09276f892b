#pragma once

#include "board.h"

class EventPump;
class GameTimer;
class Pause;
class ScoreBox;
class Surface;

// Everything the rules work on: the board, the two game flags and the ports through which
// the rules paint, time, pause and keep the score.
struct Well {
    Well(Surface& surface, GameTimer& timer, ScoreBox& score, EventPump& events, Pause& pause)
        : surface(surface), timer(timer), score(score), events(events), pause(pause)
    {
    }

    Board board;
    bool Landed = false;    // the current column is in the board; the next tick deals or ends
    bool Steerable = false; // the arrow keys and Space may act on the column
    bool Clearing = false;  // ClearMatches is running; it lets other events in twice per run

    Surface& surface;
    GameTimer& timer;
    ScoreBox& score;
    EventPump& events;
    Pause& pause;
};
