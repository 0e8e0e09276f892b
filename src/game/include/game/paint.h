#pragma once

#include "colors.h"
#include "game/wellgeometry.h"

class Surface;

inline constexpr int CELL = WellCellTwips;

// The one way cells are painted: one filled box over the block of cells x1..x2, y1..y2.
void PaintCells(Surface& surface, int x1, int y1, int x2, int y2, ColorCode code);
