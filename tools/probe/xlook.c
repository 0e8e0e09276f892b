#include "probe/xlook.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Windows come and go while they are looked at: an error of a look fails that look. The
 * handler is Xlib's one for the whole process, so it is ours only for the look. */
static int lookFailed;
static unsigned char lookError; /* the code of the last error */

static int noteError(Display* display, XErrorEvent* error)
{
    (void)display;
    lookFailed = 1;
    lookError = error->error_code;
    return 0;
}

typedef int (*ErrorHandler)(Display*, XErrorEvent*);

static ErrorHandler beginLook(void)
{
    lookFailed = 0;
    lookError = 0;
    return XSetErrorHandler(noteError);
}

/* Every request of a look waits for its reply, so its errors have come by then. */
static int endLook(ErrorHandler previous)
{
    XSetErrorHandler(previous);
    return !lookFailed;
}

static void sleepMs(int ms)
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
        sleepMs(50);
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
    const ErrorHandler previous = beginLook();
    XImage* image =
        XGetImage(display, window, x, y, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
    if (!endLook(previous) || !image) {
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
    const ErrorHandler previous = beginLook();
    const Status got = XGetWindowAttributes(display, window, &attributes);
    if (!endLook(previous) || !got || attributes.map_state != IsViewable)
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
    const ErrorHandler previous = beginLook();
    const int named = nameOf(display, window, name, size);
    return endLook(previous) && named;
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
    const ErrorHandler previous = beginLook();
    Window root = DefaultRootWindow(display), parent = None, *children = NULL;
    unsigned int n = 0;
    int found = 0;
    if (XQueryTree(display, root, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n; ++i) {
            XWindowAttributes attributes;
            char name[2];
            /* A window that went away meanwhile is no longer on screen either. */
            lookFailed = 0;
            if (!XGetWindowAttributes(display, children[i], &attributes) || lookFailed ||
                attributes.map_state != IsViewable || pidOf(display, children[i]) != pid ||
                !nameOf(display, children[i], name, sizeof name) || lookFailed)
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
    const ErrorHandler previous = beginLook();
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
    return endLook(previous) ? found : 0;
}

/* Generous, for a loaded machine: the waits end as soon as what they wait for has come. */
enum { WaitMs = 10000, PollMs = 10 };

static int hasXTest(Display* display)
{
    int event = 0, error = 0, major = 0, minor = 0;
    return XTestQueryExtension(display, &event, &error, &major, &minor);
}

/* The keyboard map as the server holds it now. Xlib's own copy is renewed only for a
 * connection that reads its events, and this one changes the map itself. */
typedef struct {
    int first;
    int last;
    int perKey;
    KeySym* syms;
} KeyMap;

static int loadKeyMap(Display* display, KeyMap* map)
{
    XDisplayKeycodes(display, &map->first, &map->last);
    map->perKey = 0;
    map->syms =
        XGetKeyboardMapping(display, (KeyCode)map->first, map->last - map->first + 1, &map->perKey);
    return map->syms != NULL && map->perKey > 0;
}

static void freeKeyMap(KeyMap* map)
{
    if (map->syms)
        XFree(map->syms);
    map->syms = NULL;
}

static KeySym symAt(const KeyMap* map, int keycode, int column)
{
    return map->syms[(keycode - map->first) * map->perKey + column];
}

/* The key that gives the keysym, alone or with Shift (`shifted`); 0 when none does. */
static int keyOf(const KeyMap* map, KeySym keysym, int* shifted)
{
    for (int column = 0; column < 2 && column < map->perKey; ++column)
        for (int keycode = map->first; keycode <= map->last; ++keycode)
            if (symAt(map, keycode, column) == keysym) {
                *shifted = column;
                return keycode;
            }
    return 0;
}

/* Whether a key is spare: it gives nothing, or (with `vendorToo`) only the vendor's keysyms
 * of media and launch keys, which no test presses. A keyboard map has some twenty of the first
 * kind and some ninety of the second. */
static int spareKey(const KeyMap* map, int keycode, int vendorToo)
{
    for (int column = 0; column < map->perKey; ++column) {
        const KeySym keysym = symAt(map, keycode, column);
        if (keysym != NoSymbol && !(vendorToo && keysym >= 0x1008ff00 && keysym <= 0x1008ffff))
            return 0;
    }
    return 1;
}

/* The key for the keysym, a spare one bound to it when no key gives it; 0 when none is left. */
static int keyFor(Display* display, KeyMap* map, KeySym keysym, int* shifted)
{
    const int found = keyOf(map, keysym, shifted);
    if (found)
        return found;
    for (int vendorToo = 0; vendorToo < 2; ++vendorToo)
        for (int keycode = map->last; keycode >= map->first; --keycode) {
            if (!spareKey(map, keycode, vendorToo))
                continue;
            KeySym cases[2];
            XConvertCase(keysym, &cases[0], &cases[1]);
            XChangeKeyboardMapping(display, keycode, 2, cases, 1);
            XSync(display, False);
            freeKeyMap(map);
            return loadKeyMap(display, map) ? keyOf(map, keysym, shifted) : 0;
        }
    return 0;
}

/* The next character of UTF-8 text, and where the one after it starts; 0 at the end, -1 for a
 * byte that starts none. */
static long nextCharacter(const char** text)
{
    const unsigned char* s = (const unsigned char*)*text;
    if (!*s)
        return 0;
    int length = *s < 0x80             ? 1
                 : (*s & 0xe0) == 0xc0 ? 2
                 : (*s & 0xf0) == 0xe0 ? 3
                 : (*s & 0xf8) == 0xf0 ? 4
                                       : 0;
    if (!length)
        return -1;
    long character = length == 1 ? *s : *s & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if ((s[i] & 0xc0) != 0x80)
            return -1;
        character = character << 6 | (s[i] & 0x3f);
    }
    *text += length;
    return character;
}

/* The keysym that types a character: Latin-1 ones are their own, the rest Unicode's. */
static KeySym keysymOfCharacter(long character)
{
    if (character == '\n' || character == '\r')
        return XK_Return;
    if (character == '\t')
        return XK_Tab;
    if ((character >= 0x20 && character <= 0x7e) || (character >= 0xa0 && character <= 0xff))
        return (KeySym)character;
    return character > 0 ? (KeySym)(0x01000000 | character) : NoSymbol;
}

/* A keysym by its X name, by the short names of the modifiers, or as the one character it is. */
static KeySym keysymNamed(const char* name)
{
    static const struct {
        const char* name;
        KeySym keysym;
    } modifiers[] = {{"ctrl", XK_Control_L},
                     {"shift", XK_Shift_L},
                     {"alt", XK_Alt_L},
                     {"super", XK_Super_L},
                     {"meta", XK_Meta_L}};
    for (size_t i = 0; i < sizeof modifiers / sizeof *modifiers; ++i)
        if (strcmp(name, modifiers[i].name) == 0)
            return modifiers[i].keysym;
    const KeySym named = XStringToKeysym(name);
    if (named != NoSymbol)
        return named;
    const char* rest = name;
    const long character = nextCharacter(&rest);
    return character > 0 && !*rest ? keysymOfCharacter(character) : NoSymbol;
}

int xlookBindKeys(Display* display, const char* const* keysyms, int count)
{
    KeyMap map;
    if (!loadKeyMap(display, &map))
        return 0;
    const ErrorHandler previous = beginLook();
    int bound = 1;
    for (int i = 0; i < count && bound; ++i) {
        const KeySym keysym = keysymNamed(keysyms[i]);
        int shifted = 0;
        bound = keysym != NoSymbol && keyFor(display, &map, keysym, &shifted) != 0;
    }
    freeKeyMap(&map);
    return endLook(previous) && bound;
}

/* Holds the keysyms' keys down together, in order, then lets them go in the opposite order,
 * Shift held first for any that needs it; `delayMs` from the press to the end. */
static int pressTogether(Display* display, KeyMap* map, const KeySym* keysyms, int count,
                         int delayMs)
{
    enum { Most = 8 };
    KeyCode keys[Most + 1];
    int held = 0;
    int shift = 0;
    for (int i = 0; i < count; ++i) {
        int shifted = 0;
        const int keycode = keyFor(display, map, keysyms[i], &shifted);
        if (!keycode || held >= Most)
            return 0;
        if (shifted && !shift) {
            int unused = 0;
            shift = keyOf(map, XK_Shift_L, &unused);
            if (!shift)
                return 0;
            keys[held++] = (KeyCode)shift;
        }
        keys[held++] = (KeyCode)keycode;
    }
    for (int i = 0; i < held; ++i)
        XTestFakeKeyEvent(display, keys[i], True, CurrentTime);
    XFlush(display);
    sleepMs(delayMs / 2);
    for (int i = held - 1; i >= 0; --i)
        XTestFakeKeyEvent(display, keys[i], False, CurrentTime);
    XSync(display, False);
    sleepMs(delayMs - delayMs / 2);
    return 1;
}

int xlookKeys(Display* display, const char* const* keys, int count, int delayMs)
{
    KeyMap map;
    if (!hasXTest(display) || !loadKeyMap(display, &map))
        return 0;
    const ErrorHandler previous = beginLook();
    int sent = 1;
    for (int i = 0; i < count && sent; ++i) {
        /* "a+b": a and b together; a "+" of its own is the plus key. */
        KeySym together[8];
        int n = 0;
        const char* part = keys[i];
        while (sent && *part) {
            const char* plus = strchr(part + 1, '+');
            const size_t length = plus ? (size_t)(plus - part) : strlen(part);
            char name[64];
            if (length >= sizeof name || n == 8) {
                sent = 0;
                break;
            }
            memcpy(name, part, length);
            name[length] = 0;
            together[n] = keysymNamed(name);
            sent = together[n++] != NoSymbol;
            part += length + (plus ? 1 : 0);
        }
        sent = sent && n > 0 && pressTogether(display, &map, together, n, delayMs);
    }
    freeKeyMap(&map);
    return endLook(previous) && sent;
}

int xlookType(Display* display, const char* text, int delayMs)
{
    KeyMap map;
    if (!hasXTest(display) || !loadKeyMap(display, &map))
        return 0;
    const ErrorHandler previous = beginLook();
    int sent = 1;
    for (long character; sent && (character = nextCharacter(&text)) != 0;) {
        const KeySym keysym = keysymOfCharacter(character);
        sent = keysym != NoSymbol && pressTogether(display, &map, &keysym, 1, delayMs);
    }
    freeKeyMap(&map);
    return endLook(previous) && sent;
}

int xlookFocus(Display* display, unsigned long window)
{
    for (int waited = 0;; waited += PollMs) {
        const ErrorHandler previous = beginLook();
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        /* A round trip: any error of the request above has come by its reply. */
        Window focus = None;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        const int failed = !endLook(previous);
        if (!failed && focus == window)
            return 1;
        /* A window not viewable yet fails with BadMatch; a window that is gone never comes. */
        if ((failed && lookError == BadWindow) || waited >= WaitMs)
            return 0;
        sleepMs(PollMs);
    }
}

int xlookPointerTo(Display* display, unsigned long window, int x, int y)
{
    if (!hasXTest(display))
        return 0;
    const Window root = DefaultRootWindow(display);
    int rootX = x, rootY = y;
    Window child = None;
    ErrorHandler previous = beginLook();
    const int placed =
        !window || XTranslateCoordinates(display, window, root, x, y, &rootX, &rootY, &child);
    if (!endLook(previous) || !placed)
        return 0;
    previous = beginLook();
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    XSync(display, False);
    if (!endLook(previous))
        return 0;
    for (int waited = 0;; waited += PollMs) {
        Window pointerRoot = None, pointerChild = None;
        int atX = 0, atY = 0, inX = 0, inY = 0;
        unsigned int buttons = 0;
        if (XQueryPointer(display, root, &pointerRoot, &pointerChild, &atX, &atY, &inX, &inY,
                          &buttons) &&
            atX == rootX && atY == rootY)
            return 1;
        if (waited >= WaitMs)
            return 0;
        sleepMs(PollMs);
    }
}

int xlookClick(Display* display, int button)
{
    if (!hasXTest(display) || button < 1)
        return 0;
    const ErrorHandler previous = beginLook();
    XTestFakeButtonEvent(display, (unsigned)button, True, CurrentTime);
    XTestFakeButtonEvent(display, (unsigned)button, False, CurrentTime);
    XSync(display, False);
    return endLook(previous);
}

int xlookLockGroup(Display* display, int group)
{
    if (group < 0)
        return 0;
    const ErrorHandler previous = beginLook();
    const int locked = XkbLockGroup(display, XkbUseCoreKbd, (unsigned)group);
    XSync(display, False);
    return endLook(previous) && locked;
}
