#include "probe/xhand.h"

#include "xcall.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <string.h>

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

int xhandBindKeys(Display* display, const char* const* keysyms, int count)
{
    KeyMap map;
    if (!loadKeyMap(display, &map))
        return 0;
    const XcallErrorHandler previous = xcallBegin();
    int bound = 1;
    for (int i = 0; i < count && bound; ++i) {
        const KeySym keysym = keysymNamed(keysyms[i]);
        int shifted = 0;
        bound = keysym != NoSymbol && keyFor(display, &map, keysym, &shifted) != 0;
    }
    freeKeyMap(&map);
    return xcallEnd(previous) && bound;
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
    xcallSleepMs(delayMs / 2);
    for (int i = held - 1; i >= 0; --i)
        XTestFakeKeyEvent(display, keys[i], False, CurrentTime);
    XSync(display, False);
    xcallSleepMs(delayMs - delayMs / 2);
    return 1;
}

int xhandKeys(Display* display, const char* const* keys, int count, int delayMs)
{
    KeyMap map;
    if (!hasXTest(display) || !loadKeyMap(display, &map))
        return 0;
    const XcallErrorHandler previous = xcallBegin();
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
    return xcallEnd(previous) && sent;
}

int xhandType(Display* display, const char* text, int delayMs)
{
    KeyMap map;
    if (!hasXTest(display) || !loadKeyMap(display, &map))
        return 0;
    const XcallErrorHandler previous = xcallBegin();
    int sent = 1;
    for (long character; sent && (character = nextCharacter(&text)) != 0;) {
        const KeySym keysym = keysymOfCharacter(character);
        sent = keysym != NoSymbol && pressTogether(display, &map, &keysym, 1, delayMs);
    }
    freeKeyMap(&map);
    return xcallEnd(previous) && sent;
}

int xhandFocus(Display* display, unsigned long window)
{
    for (int waited = 0;; waited += PollMs) {
        const XcallErrorHandler previous = xcallBegin();
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        /* A round trip: any error of the request above has come by its reply. */
        Window focus = None;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        const int failed = !xcallEnd(previous);
        if (!failed && focus == window)
            return 1;
        /* A window not viewable yet fails with BadMatch; a window that is gone never comes. */
        if ((failed && xcallLastError() == BadWindow) || waited >= WaitMs)
            return 0;
        xcallSleepMs(PollMs);
    }
}

int xhandPointerTo(Display* display, unsigned long window, int x, int y)
{
    if (!hasXTest(display))
        return 0;
    const Window root = DefaultRootWindow(display);
    int rootX = x, rootY = y;
    Window child = None;
    XcallErrorHandler previous = xcallBegin();
    const int placed =
        !window || XTranslateCoordinates(display, window, root, x, y, &rootX, &rootY, &child);
    if (!xcallEnd(previous) || !placed)
        return 0;
    previous = xcallBegin();
    XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    XSync(display, False);
    if (!xcallEnd(previous))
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
        xcallSleepMs(PollMs);
    }
}

int xhandClick(Display* display, int button)
{
    if (!hasXTest(display) || button < 1)
        return 0;
    const XcallErrorHandler previous = xcallBegin();
    XTestFakeButtonEvent(display, (unsigned)button, True, CurrentTime);
    XTestFakeButtonEvent(display, (unsigned)button, False, CurrentTime);
    XSync(display, False);
    return xcallEnd(previous);
}

int xhandLockGroup(Display* display, int group)
{
    if (group < 0)
        return 0;
    const XcallErrorHandler previous = xcallBegin();
    const int locked = XkbLockGroup(display, XkbUseCoreKbd, (unsigned)group);
    XSync(display, False);
    return xcallEnd(previous) && locked;
}
