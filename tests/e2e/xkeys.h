#pragma once

#include <initializer_list>
#include <vector>

// Gives the Cyrillic letters that the tests type keys of their own on the X server's keyboard
// (lower case, upper case with Shift), as a Russian layout would. Without this, xdotool binds
// a spare key for each keystroke and unbinds it at once, and a busy program may read the key
// after the unbinding. True when every letter has a key.
bool mapCyrillicKeys();
// The same for these letters, by their keysyms' names in lower case ("eacute").
bool mapLetters(std::initializer_list<const char*> lowerCase);

// Switches the keyboard to its layout number `layout`, counted from 0, of those that setxkbmap
// gave it ("us,ru": 1 is Russian), as a player's layout switch does.
bool lockLayout(int layout);
// Presses Alt with the key that holds `keysym` in the keyboard's first layout, by its place on
// the keyboard: under another layout the key gives that layout's letter.
bool pressAltWithKeyOf(const char* keysym);

// The widths of the icons that a window offers to docks and title bars (_NET_WM_ICON), in the
// order stored; empty when it offers none.
std::vector<int> windowIconWidths(unsigned long window);
