#pragma once

#include "game/colors.h"

#include <QRgb>
#include <optional>

class QPainter;
class QPoint;

// Pattern mode: a mark over each coloured cell, so that the cells can be told apart by shape
// as well as by colour. Every code a column uses and the flash have a mark of their own
// (a ring, a diagonal cross, a triangle, bars, an upright cross; a frame for the flash); empty
// cells have none.

// The code whose cells carry a mark, for the colour of a filled box; none for white and for
// colours the game never paints.
std::optional<ColorCode> markedCode(QRgb colour);

// Draws the mark of `code` over the cell whose top-left corner is `cell`, in logical pixels.
// The mark stays inside the cell; drawn at the painter's device resolution, it stays sharp
// on scaled screens.
void paintCellMark(QPainter& painter, QPoint cell, ColorCode code);
