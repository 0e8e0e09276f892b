#pragma once

/* What the look (xlook.c) and the hand (xhand.c) share; the probe's own, in no public header. */

#include <X11/Xlib.h>

/* Windows come and go while they are looked at or worked: an X error during a call fails that
 * call. The handler is Xlib's one for the whole process, so it is ours only for the call. */
typedef int (*XcallErrorHandler)(Display*, XErrorEvent*);
XcallErrorHandler xcallBegin(void);
/* Every request of a call waits for its reply, so its errors have come by then: 1 when none
 * came. */
int xcallEnd(XcallErrorHandler previous);
/* The code of the last error since xcallBegin; 0 when none came. */
unsigned char xcallLastError(void);

void xcallSleepMs(int ms);
