#include "xkeys.h"

// Xlib's macros clash with Qt's names: kept to this file.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

bool mapCyrillicKeys()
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

    KeySym letters[][2] = {
        {XK_Cyrillic_pe, XK_Cyrillic_PE}, {XK_Cyrillic_a, XK_Cyrillic_A},
        {XK_Cyrillic_o, XK_Cyrillic_O},   {XK_Cyrillic_er, XK_Cyrillic_ER},
        {XK_Cyrillic_ve, XK_Cyrillic_VE},
    };
    bool mapped = true;
    int keycode = last;
    for (KeySym* letter : letters) {
        if (XKeysymToKeycode(display, letter[0]) != 0)
            continue;
        while (keycode >= first && !isFree(keycode))
            --keycode;
        if (keycode < first) {
            mapped = false;
            break;
        }
        XChangeKeyboardMapping(display, keycode, 2, letter, 1);
        --keycode;
    }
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
        for (unsigned long i = 0; i + 2 <= count; i += 2 + values[i] * values[i + 1])
            widths.push_back(static_cast<int>(values[i]));
    }
    if (data)
        XFree(data);
    XCloseDisplay(display);
    return widths;
}
