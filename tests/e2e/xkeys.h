#pragma once

// The test's keyboard and mouse on the X server: keys, typed text, the focus and the pointer,
// sent as a user's keyboard and mouse send them (XTEST, through xhand) from the test's own
// process, on the connection its looks use (xlook). Each returns once the server has taken what it
// sent, so that the window meant has it; true on success.

#include "probe/xhand.h"
#include "probe/xlook.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <iterator>
#include <vector>

// The test's own connection to the X server, kept for every look and every key; null without
// one.
inline _XDisplay* lookDisplay()
{
    static _XDisplay* const display = xlookOpen();
    return display;
}

// Pace of the keys, as a hand types: two presses of one key in the same millisecond would
// read as the key held down.
constexpr int KeyPaceMs = 12;

// Presses and releases each key in turn: keysyms named as X names them ("g", "G", "space",
// "Return", "Left", "Cyrillic_pe"), or keys held together ("ctrl+q").
inline bool pressKeys(const QStringList& keys)
{
    std::vector<QByteArray> names;
    for (const QString& key : keys)
        names.push_back(key.toUtf8());
    std::vector<const char*> pointers;
    for (const QByteArray& name : names)
        pointers.push_back(name.constData());
    return lookDisplay() &&
           xhandKeys(lookDisplay(), pointers.data(), int(pointers.size()), KeyPaceMs);
}

// Types the text, a key for each character, `delayMs` apart; a letter that no key of the
// keyboard gives (Cyrillic, é, ü, ß) gets a spare key of its own.
inline bool typeText(const QString& text, int delayMs = 30)
{
    return lookDisplay() && xhandType(lookDisplay(), text.toUtf8().constData(), delayMs);
}

// Gives the window the keyboard focus and waits until it has it (there is no window manager
// to give it).
inline bool focusWindow(quint64 window)
{
    return lookDisplay() && xhandFocus(lookDisplay(), window);
}

// Moves the pointer to a point of the window, in its pixels, and waits until it is there.
inline bool movePointer(quint64 window, int x, int y)
{
    return lookDisplay() && window != 0 && xhandPointerTo(lookDisplay(), window, x, y);
}

// Moves the pointer to a point of the screen and waits until it is there.
inline bool movePointer(int x, int y)
{
    return lookDisplay() && xhandPointerTo(lookDisplay(), 0, x, y);
}

// Presses and releases a mouse button where the pointer is: 1 the left one.
inline bool clickButton(int button = 1)
{
    return lookDisplay() && xhandClick(lookDisplay(), button);
}

// Gives the Cyrillic letters that the tests type keys of their own before the game starts
// (lower case, upper case with Shift), as a Russian layout would. True when every letter has a
// key.
inline bool mapCyrillicKeys()
{
    const char* const letters[] = {"Cyrillic_pe", "Cyrillic_a", "Cyrillic_o", "Cyrillic_er",
                                   "Cyrillic_ve"};
    return lookDisplay() && xhandBindKeys(lookDisplay(), letters, int(std::size(letters)));
}

// Gives these letters keys of their own before a program starts, as mapCyrillicKeys() does: by
// their keysyms' names in lower case ("eacute").
inline bool mapLetters(std::initializer_list<const char*> letters)
{
    return lookDisplay() && xhandBindKeys(lookDisplay(), letters.begin(), int(letters.size()));
}

// Switches the keyboard to its layout number `layout`, counted from 0, of those that setxkbmap
// gave it ("us,ru": 1 is Russian), as a player's layout switch does.
inline bool lockLayout(int layout)
{
    return lookDisplay() && xhandLockGroup(lookDisplay(), layout);
}

// Presses Alt with the key that holds `keysym` in the keyboard's first layout, by its place on
// the keyboard: under another layout the key gives that layout's letter.
inline bool pressAltWithKeyOf(const char* keysym)
{
    return pressKeys({QStringLiteral("alt+") + QString::fromLatin1(keysym)});
}
