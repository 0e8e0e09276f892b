#pragma once

// Tells Qt's accessibility how the game's own widgets stand for assistive technology: the
// secondary windows as dialogs, the well as a canvas, the About window's active labels as the
// button or links they act as. Any number of calls install it once; each of those widgets
// calls it as it is made, before Qt can be asked about it.
void installAccessibility();
