#pragma once

/* For the tests that still include the well's numbers by this bare name: they are the game's,
 * in game/wellgeometry.h. */
#include "game/wellgeometry.h"
