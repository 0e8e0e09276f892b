/*
 * Changes and reads X server state for the end-to-end tests: it binds spare keys to letters that
 * no key gives, reads a window's icon widths, locks a layout group and types Alt with a letter's
 * key. Each function opens its own connection to the default display and closes it before
 * returning. The functions that change the server sync first. So the functions share no state and
 * need no order of calls.
 */
#include "xkeys.h"

// Xlib's macros clash with Qt's names: kept to this file.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <unistd.h>

bool mapCyrillicKeys()
{
    return mapLetters({"Cyrillic_pe", "Cyrillic_a", "Cyrillic_o", "Cyrillic_er", "Cyrillic_ve"});
}

// Reads the keymap once, then binds each letter to the highest free keycode left. Letters some key
// already gives are skipped. False comes back on an unknown name or when the free keycodes run
// out.
bool mapLetters(std::initializer_list<const char*> lowerCase)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int first = 0, last = 0;
    XDisplayKeycodes(display, &first, &last);
    int perKeycode = 0;
    KeySym* map =
        XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perKeycode);
    const auto isFree = [&](int keycode) {
        for (int i = 0; i < perKeycode; ++i)
            if (map[(keycode - first) * perKeycode + i] != NoSymbol)
                return false;
        return true;
    };

    bool mapped = true;
    int keycode = last;
    for (const char* name : lowerCase) {
        KeySym letter[2] = {XStringToKeysym(name), NoSymbol};
        if (letter[0] == NoSymbol) {
            mapped = false;
            break;
        }
        KeySym lower = NoSymbol;
        // letter[1] takes the upper case, so Shift gives it.
        XConvertCase(letter[0], &lower, &letter[1]);
        if (XKeysymToKeycode(display, letter[0]) != 0)
            continue;
        while (keycode >= first && !isFree(keycode))
            --keycode;
        if (keycode < first) {
            mapped = false;
            break;
        }
        XChangeKeyboardMapping(display, keycode, 2, letter, 1);
        // The snapshot never sees the new binding, so this step keeps the next letter off the
        // keycode just used.
        --keycode;
    }
    // Makes the server apply the new mapping before returning.
    XSync(display, False);
    XFree(map);
    XCloseDisplay(display);
    return mapped;
}

std::vector<int> windowIconWidths(unsigned long window)
{
    std::vector<int> widths;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return widths;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0,
                           1L << 24, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 32) {
        // Each icon: width, height, then width * height pixels; Xlib hands 32-bit items as longs.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        // With a 16x16 icon then a 32x32 one, i goes 0, then 2 + 256 = 258, giving widths 16 and
        // 32; the bound stops before a header cut short.
        for (unsigned long i = 0; i + 2 <= count; i += 2 + values[i] * values[i + 1])
            widths.push_back(static_cast<int>(values[i]));
    }
    if (data)
        XFree(data);
    XCloseDisplay(display);
    return widths;
}

bool lockLayout(int layout)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const bool locked = XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned>(layout));
    XSync(display, False);
    XCloseDisplay(display);
    return locked;
}

bool pressAltWithKeyOf(const char* keysym)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
    const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(keysym));
    bool pressed = alt != 0 && key != 0;
    if (pressed) {
        // As fingers do: Alt down, the key down and up, Alt up, each a moment apart.
        for (const auto& [code, down] : {std::pair{alt, True}, std::pair{key, True},
                                         std::pair{key, False}, std::pair{alt, False}}) {
            // The event is sent before the && is tested, so a failed event still lets the rest go
            // out, Alt's release among them, while the result stays false.
            pressed = XTestFakeKeyEvent(display, code, down, CurrentTime) && pressed;
            XSync(display, False);
            usleep(30000);
        }
    }
    XCloseDisplay(display);
    return pressed;
}
