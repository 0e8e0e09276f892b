#pragma once

#include "control/command.h"

#include <QString>
#include <Qt>
#include <span>
#include <vector>

// What gives each of the game's commands: a key on the well (an arrow, Space) or a letter, and a
// menu item. Whatever names a command's key or caption reads it here, so that another way of
// giving commands (a gamepad, keys of the player's choosing) is a change here alone.
struct CommandBinding {
    Command command;
    // The key that gives the command; none (0) for a letter's command.
    Qt::Key key;
    // The letter on the Russian layout (ЙЦУКЕН) that gives the command, typed in either case;
    // the Latin letter on the same key gives it too. None (0) for a key's command.
    char16_t letter;
    // The menu item's caption, its Alt letter after "&" (translated in the context frmMain);
    // null for a command without an item.
    const char* caption;
    // What the About window says a letter's command does (context frmAbout, with a
    // disambiguation); none for the steering commands, which the About window's rules name.
    struct {
        const char* source = nullptr;
        const char* disambiguation = nullptr;
    } purpose;
};

// Every command, in the order of the menu bar and the About window.
std::span<const CommandBinding> commandBindings();

// The commands a key on the well gives, in order: the key's own (an arrow, Space), then each
// typed letter's. Nothing follows the exit.
std::vector<Command> commandsOfKey(int key, const QString& text);

// The Latin letter on the key of a Cyrillic one in the standard Russian layout (ЙЦУКЕН), the
// letter itself for any other; upper case.
QChar latinOnTheSameKey(QChar letter);

// A letter command's line in the About window, in the language shown: «П (G) - Пуск игрушки;».
QString keyLine(const CommandBinding& binding);
