#pragma once

#include <vector>

// Gives the Cyrillic letters that the tests type keys of their own on the X server's keyboard
// (lower case, upper case with Shift), as a Russian layout would. Without this, xdotool binds
// a spare key for each keystroke and unbinds it at once, and a busy program may read the key
// after the unbinding. True when every letter has a key.
bool mapCyrillicKeys();

// The widths of the icons that a window offers to docks and title bars (_NET_WM_ICON), in the
// order stored; empty when it offers none.
std::vector<int> windowIconWidths(unsigned long window);
