#pragma once

// Tells Qt's accessibility how the game's own widgets stand for assistive technology: the
// secondary windows as dialogs, the well as a canvas, the About window's active labels as the
// button or links they act as. Any number of calls install it once; each of those widgets
// calls it as it is made, before Qt can be asked about it.
void installAccessibility();

class QString;
class QWidget;

// Tells assistive technology something that happened in `from` that no change of focus tells:
// a screen reader says `text`, as an announcement where Qt has them (6.8), else as an alert.
// `from` keeps it as its accessible description, for a screen reader that asks again later.
void announce(QWidget* from, const QString& text);
