#pragma once

#include <QString>

class QLabel;
class QMenuBar;
class QWidget;

// Places `control` within its parent at the box the windows were drawn with, in twips; under a
// right-to-left language at its mirror image across the parent, where a layout would put it, so
// that the window reads from the right. The texts within each control keep their own order.
void placeInTwips(QWidget* control, int left, int top, int width, int height);

// For a language whose texts are longer than the fixed boxes drawn for the Russian ones: the
// font made smaller, in steps of three quarters of a point, until the single line of `label`
// fits its box, or every item of `bar` fits its row at `width` pixels (the bar keeps its
// height). A text that fits keeps its font, and so its pixels.
void shrinkToFit(QLabel* label);
void shrinkToFit(QMenuBar* bar, int width);
