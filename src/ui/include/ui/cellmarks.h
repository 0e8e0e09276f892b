#pragma once

#include "game/colors.h"

#include <QRgb>
#include <optional>

class QPainter;
class QRect;

// Pattern mode: a mark over each coloured cell, so that the cells can be told apart by shape
// as well as by colour. Every code a column uses and the flash have a mark of their own
// (a ring, a diagonal cross, a triangle, bars, an upright cross; a frame for the flash); empty
// cells have none.

// The code whose cells carry a mark, for the colour of a filled box; none for white and for
// colours the game never paints.
std::optional<ColorCode> markedCode(QRgb colour);

// Draws the mark of `code` over a cell: `cell` is the cell's box in device pixels, between the
// device edges of its boundaries, and `painter` paints in device pixels. The mark is drawn at
// the device pixel ratio `ratio`, sharp on scaled screens, from the cell's own top-left pixel,
// and stays inside the box; cells of one size carry the same pixels.
void paintCellMark(QPainter& painter, const QRect& cell, qreal ratio, ColorCode code);
