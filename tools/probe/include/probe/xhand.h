#pragma once

/* A hand on an X server's keyboard and mouse, as a user's give them (XTEST): keys, text, the
 * focus and the pointer, on a connection of xlookOpen (probe/xlook.h). Each call returns once
 * the server has taken its events, so that they have gone to the windows they were meant for;
 * 1 on success. Plain C as well as C++, without Xlib's headers, as xlook.h. X errors of a call
 * (a window gone meanwhile) make it fail and nothing else. */

#ifdef __cplusplus
extern "C" {
#endif

struct _XDisplay; /* Xlib's Display */

/* Gives each keysym a key of its own, unless a key gives it already: a keysym named as X names
 * it ("g", "G", "space", "Return", "Left", "Cyrillic_pe") or a character ("é"); a letter in
 * lower case alone and in upper case with Shift, as a keyboard layout of its language would. A
 * key once given is never taken back: a program that reads a key event after its key changed
 * again would read another symbol. The keys and the text below do this themselves when they
 * need; done before a program starts, it spares the program a change of its keyboard map. */
int xhandBindKeys(struct _XDisplay* display, const char* const* keysyms, int count);

/* Presses and releases each key in turn, `delayMs` apart: a keysym named as above, or keys
 * held together joined by '+' ("ctrl+q", "shift+Tab"; ctrl, shift, alt, super and meta stand
 * for the left ones). Shift is held for a keysym that its key gives with Shift. */
int xhandKeys(struct _XDisplay* display, const char* const* keys, int count, int delayMs);

/* Types UTF-8 text, a key for each character, `delayMs` apart; a line break is Return. */
int xhandType(struct _XDisplay* display, const char* text, int delayMs);

/* Gives the window the keyboard focus and waits until it has it, for as long as a window just
 * mapped may take to become viewable. */
int xhandFocus(struct _XDisplay* display, unsigned long window);

/* Moves the pointer to (x, y) of the window, or of the screen with window 0, and waits until
 * it is there. */
int xhandPointerTo(struct _XDisplay* display, unsigned long window, int x, int y);

/* Presses and releases a mouse button (1 the left one, 3 the right one) where the pointer is. */
int xhandClick(struct _XDisplay* display, int button);

/* Switches the keyboard to its layout `group`, counted from 0, of those it was given
 * (setxkbmap -layout us,ru: 1 is the Russian one), as a player's layout switch does. */
int xhandLockGroup(struct _XDisplay* display, int group);

#ifdef __cplusplus
}
#endif
