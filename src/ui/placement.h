#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QMenuBar;
class QWidget;

// Places `control` within its parent at the box the windows were drawn with, in twips; under a
// right-to-left language at its mirror image across the parent, where a layout would put it, so
// that the window reads from the right. The texts within each control keep their own order.
void placeInTwips(QWidget* control, int left, int top, int width, int height);

// For a language whose texts are longer or taller (the line height of CJK fonts) than the fixed
// boxes drawn for the Russian ones. The single line of `label`: its box first grows around its
// middle as far as `room` allows (in the parent's coordinates; not at all when empty), then its
// font is made smaller, in steps of three quarters of a point, until the line fits. The items of
// `bar`: its font made smaller until every item fits its row at `width` pixels (the bar keeps
// its height). A text that fits keeps its box and font, and so its pixels.
void shrinkToFit(QLabel* label, const QRect& room = {});
void shrinkToFit(QMenuBar* bar, int width);
