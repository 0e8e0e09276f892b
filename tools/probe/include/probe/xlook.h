#pragma once

/* A look at an X server's windows from outside, and a hand on its keyboard and mouse: which
 * windows a process shows, their names, icons and pixels as the server shows them, and keys,
 * text, the focus and the pointer as a user's keyboard and mouse give them (XTEST). The probe
 * uses it, and the real-window tests in their own process, on a connection they keep. Plain C
 * as well as C++; no Xlib header here, whose macros clash with Qt's names. X errors of a call
 * (a window gone meanwhile) make it fail and nothing else. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct _XDisplay; /* Xlib's Display */

/* A connection to $DISPLAY, asked for again for a while when the server is busy with others
 * coming and going; NULL when there is none. */
struct _XDisplay* xlookOpen(void);
void xlookClose(struct _XDisplay* display);

/* Pixels as 0xffRRGGBB, rows from the top; `pixels` is malloc'ed and goes with xlookFree. */
typedef struct {
    int width;
    int height;
    uint32_t* pixels;
} XlookPicture;

/* A rectangle of a window, or of the root for what the screen shows there. 1 on success; 0
 * when the window is gone or the rectangle is not all in it. */
int xlookArea(struct _XDisplay* display, unsigned long window, int x, int y, int width, int height,
              XlookPicture* picture);
/* The whole of a window that is on screen. */
int xlookWindow(struct _XDisplay* display, unsigned long window, XlookPicture* picture);
void xlookFree(XlookPicture* picture);

/* The top-level windows on screen that process `pid` names as its own (_NET_WM_PID) and that
 * have a name, lowest id first: up to `capacity` of them in `windows`. How many there are. */
int xlookWindowsOf(struct _XDisplay* display, long pid, unsigned long* windows, int capacity);

/* The window's name (UTF-8, as a title bar shows it) in `name`, cut to `size` bytes with the
 * 0; 0 when it has none or is gone. */
int xlookName(struct _XDisplay* display, unsigned long window, char* name, int size);

/* The widths of the icons that the window offers to docks and title bars (_NET_WM_ICON), in
 * the order stored: up to `capacity` of them in `widths`. How many there are; 0 when it offers
 * none or is gone. */
int xlookIconWidths(struct _XDisplay* display, unsigned long window, int* widths, int capacity);

/* The keyboard and the mouse. Each call returns once the server has taken its events, so that
 * they have gone to the windows they were meant for; 1 on success. */

/* Gives each keysym a key of its own, unless a key gives it already: a keysym named as X names
 * it ("g", "G", "space", "Return", "Left", "Cyrillic_pe") or a character ("é"); a letter in
 * lower case alone and in upper case with Shift, as a keyboard layout of its language would. A
 * key once given is never taken back: a program that reads a key event after its key changed
 * again would read another symbol. The keys and the text below do this themselves when they
 * need; done before a program starts, it spares the program a change of its keyboard map. */
int xlookBindKeys(struct _XDisplay* display, const char* const* keysyms, int count);

/* Presses and releases each key in turn, `delayMs` apart: a keysym named as above, or keys
 * held together joined by '+' ("ctrl+q", "shift+Tab"; ctrl, shift, alt, super and meta stand
 * for the left ones). Shift is held for a keysym that its key gives with Shift. */
int xlookKeys(struct _XDisplay* display, const char* const* keys, int count, int delayMs);

/* Types UTF-8 text, a key for each character, `delayMs` apart; a line break is Return. */
int xlookType(struct _XDisplay* display, const char* text, int delayMs);

/* Gives the window the keyboard focus and waits until it has it, for as long as a window just
 * mapped may take to become viewable. */
int xlookFocus(struct _XDisplay* display, unsigned long window);

/* Moves the pointer to (x, y) of the window, or of the screen with window 0, and waits until
 * it is there. */
int xlookPointerTo(struct _XDisplay* display, unsigned long window, int x, int y);

/* Presses and releases a mouse button (1 the left one, 3 the right one) where the pointer is. */
int xlookClick(struct _XDisplay* display, int button);

/* Switches the keyboard to its layout `group`, counted from 0, of those it was given
 * (setxkbmap -layout us,ru: 1 is the Russian one), as a player's layout switch does. */
int xlookLockGroup(struct _XDisplay* display, int group);

#ifdef __cplusplus
}
#endif
