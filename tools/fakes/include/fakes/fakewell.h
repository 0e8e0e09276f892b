#pragma once

// The rules' world made of test doubles: a well that paints on a recording surface.

#include "fakes.h"
#include "game/well.h"

struct FakeWell {
    RecordingSurface surface;
    ManualTimer timer;
    FakeScoreBox score;
    FakeEventPump events;
    NoPause pause;
    Well well{surface, timer, score, events, pause};
};
