#pragma once

// Gives the Cyrillic letters that the tests type keys of their own on the X server's keyboard
// (lower case, upper case with Shift), as a Russian layout would. Without this, xdotool binds
// a spare key for each keystroke and unbinds it at once, and a busy program may read the key
// after the unbinding. True when every letter has a key.
bool mapCyrillicKeys();
