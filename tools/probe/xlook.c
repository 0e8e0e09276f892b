#include "probe/xlook.h"

#include "xcall.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static int callFailed;
static unsigned char callError; /* the code of the last error */

static int noteError(Display* display, XErrorEvent* error)
{
    (void)display;
    callFailed = 1;
    callError = error->error_code;
    return 0;
}

XcallErrorHandler xcallBegin(void)
{
    callFailed = 0;
    callError = 0;
    return XSetErrorHandler(noteError);
}

int xcallEnd(XcallErrorHandler previous)
{
    XSetErrorHandler(previous);
    return !callFailed;
}

unsigned char xcallLastError(void)
{
    return callError;
}

void xcallSleepMs(int ms)
{
    if (ms <= 0)
        return;
    struct timespec wait = {ms / 1000, (long)(ms % 1000) * 1000 * 1000};
    while (nanosleep(&wait, &wait) == -1 && errno == EINTR) {
    }
}

Display* xlookOpen(void)
{
    for (int i = 0; i < 40; ++i) {
        Display* display = XOpenDisplay(NULL);
        if (display)
            return display;
        xcallSleepMs(50);
    }
    return NULL;
}

void xlookClose(Display* display)
{
    if (display)
        XCloseDisplay(display);
}

static int nativeIsLsbFirst(void)
{
    const uint16_t one = 1;
    return *(const unsigned char*)&one == 1;
}

static unsigned channel(unsigned long pixel, unsigned long mask)
{
    return mask ? (unsigned)((pixel & mask) >> __builtin_ctzl(mask)) & 0xff : 0;
}

int xlookArea(Display* display, unsigned long window, int x, int y, int width, int height,
              XlookPicture* picture)
{
    picture->width = 0;
    picture->height = 0;
    picture->pixels = NULL;
    if (width <= 0 || height <= 0)
        return 0;
    const XcallErrorHandler previous = xcallBegin();
    XImage* image =
        XGetImage(display, window, x, y, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
    if (!xcallEnd(previous) || !image) {
        if (image)
            XDestroyImage(image);
        return 0;
    }
    uint32_t* pixels = malloc((size_t)width * (size_t)height * sizeof *pixels);
    if (!pixels) {
        XDestroyImage(image);
        return 0;
    }
    /* The usual 24-bit visual comes as 32-bit words 0x00RRGGBB in the server's byte order. */
    const int words = image->bits_per_pixel == 32 && image->red_mask == 0xff0000 &&
                      image->green_mask == 0xff00 && image->blue_mask == 0xff &&
                      (image->byte_order == LSBFirst) == nativeIsLsbFirst();
    for (int row = 0; row < height; ++row) {
        uint32_t* out = pixels + (size_t)row * (size_t)width;
        if (words) {
            memcpy(out, image->data + (size_t)row * (size_t)image->bytes_per_line,
                   (size_t)width * sizeof *out);
            for (int column = 0; column < width; ++column)
                out[column] |= 0xff000000u;
            continue;
        }
        for (int column = 0; column < width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            out[column] = 0xff000000u | channel(pixel, image->red_mask) << 16 |
                          channel(pixel, image->green_mask) << 8 | channel(pixel, image->blue_mask);
        }
    }
    XDestroyImage(image);
    picture->width = width;
    picture->height = height;
    picture->pixels = pixels;
    return 1;
}

int xlookWindow(Display* display, unsigned long window, XlookPicture* picture)
{
    picture->width = 0;
    picture->height = 0;
    picture->pixels = NULL;
    XWindowAttributes attributes;
    const XcallErrorHandler previous = xcallBegin();
    const Status got = XGetWindowAttributes(display, window, &attributes);
    if (!xcallEnd(previous) || !got || attributes.map_state != IsViewable)
        return 0;
    return xlookArea(display, window, 0, 0, attributes.width, attributes.height, picture);
}

void xlookFree(XlookPicture* picture)
{
    free(picture->pixels);
    picture->pixels = NULL;
}

/* A property of 8-bit items as text; 0 when the window has none. */
static int textProperty(Display* display, Window window, Atom property, char* text, int size)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = NULL;
    const int got =
        XGetWindowProperty(display, window, property, 0, size / 4 + 1, False, AnyPropertyType,
                           &type, &format, &count, &after, &data) == Success &&
        data && format == 8 && count > 0;
    if (got) {
        const size_t length = count < (unsigned long)size ? count : (size_t)size - 1;
        memcpy(text, data, length);
        text[length] = 0;
    }
    if (data)
        XFree(data);
    return got;
}

static int nameOf(Display* display, Window window, char* name, int size)
{
    if (size < 1)
        return 0;
    name[0] = 0;
    return textProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), name, size) ||
           textProperty(display, window, XA_WM_NAME, name, size);
}

int xlookName(Display* display, unsigned long window, char* name, int size)
{
    const XcallErrorHandler previous = xcallBegin();
    const int named = nameOf(display, window, name, size);
    return xcallEnd(previous) && named;
}

static long pidOf(Display* display, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = NULL;
    long pid = -1;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        pid = *(long*)data; /* Xlib hands 32-bit items as longs */
    if (data)
        XFree(data);
    return pid;
}

static int compareWindows(const void* a, const void* b)
{
    const unsigned long x = *(const unsigned long*)a, y = *(const unsigned long*)b;
    return (x > y) - (x < y);
}

int xlookWindowsOf(Display* display, long pid, unsigned long* windows, int capacity)
{
    const XcallErrorHandler previous = xcallBegin();
    Window root = DefaultRootWindow(display), parent = None, *children = NULL;
    unsigned int n = 0;
    int found = 0;
    if (XQueryTree(display, root, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n; ++i) {
            XWindowAttributes attributes;
            char name[2];
            /* A window that went away meanwhile is no longer on screen either. */
            callFailed = 0;
            if (!XGetWindowAttributes(display, children[i], &attributes) || callFailed ||
                attributes.map_state != IsViewable || pidOf(display, children[i]) != pid ||
                !nameOf(display, children[i], name, sizeof name) || callFailed)
                continue;
            if (found < capacity)
                windows[found] = children[i];
            ++found;
        }
    }
    if (children)
        XFree(children);
    XSetErrorHandler(previous);
    const int kept = found < capacity ? found : capacity;
    if (kept > 1)
        qsort(windows, (size_t)kept, sizeof *windows, compareWindows);
    return found;
}

int xlookIconWidths(Display* display, unsigned long window, int* widths, int capacity)
{
    const XcallErrorHandler previous = xcallBegin();
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = NULL;
    int found = 0;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0,
                           1L << 24, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 32) {
        /* Each icon: width, height, then width * height pixels; Xlib hands 32-bit items as
         * longs. An icon cut short ends the list. */
        const unsigned long* values = (const unsigned long*)data;
        for (unsigned long i = 0; i + 2 <= count;) {
            const unsigned long width = values[i], height = values[i + 1];
            if (width > 0xffff || height > 0xffff || width * height > count - i - 2)
                break;
            if (found < capacity)
                widths[found] = (int)width;
            ++found;
            i += 2 + width * height;
        }
    }
    if (data)
        XFree(data);
    return xcallEnd(previous) ? found : 0;
}
