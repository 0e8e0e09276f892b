#pragma once

#include <cstdint>

struct Well;

// Removes every straight run of four or more cells of one colour, sweep after sweep, until a
// whole sweep finds none. Each run is flashed, held for 300 ms, removed column by column with
// the cells above falling into the gap, and scored. Other events run twice per run (while
// the flash is held and after the score is written); Well::Clearing is true meanwhile.
void ClearMatches(Well& well);

// Adds to the number in the score box. The score stops at 32767 rather than wrapping.
void AddScore(Well& well, std::int16_t amount);
