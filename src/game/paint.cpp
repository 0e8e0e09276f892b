/*
 * Maps 1-based cell blocks to twips: cell 1 spans 0 to 450.
 */
#include "game/paint.h"

#include "platform/surface.h"

void PaintCells(Surface& surface, int x1, int y1, int x2, int y2, ColorCode code)
{
    surface.fillBox((x1 - 1) * CELL, (y1 - 1) * CELL, x2 * CELL, y2 * CELL, paletteRgb(code));
}
