#pragma once

/* A look at an X server's windows from outside: which windows a process shows, their names,
 * icons and pixels as the server shows them; and the connection that the hand on its keyboard
 * and mouse (probe/xhand.h) works through too. The probe uses it, and the real-window tests in
 * their own process, on a connection they keep. Plain C as well as C++; no Xlib header here,
 * whose macros clash with Qt's names. X errors of a call (a window gone meanwhile) make it fail
 * and nothing else. */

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

#ifdef __cplusplus
}
#endif
