#pragma once

#include "mainwindowport.h"

#include <optional>

// What the player asks of the game, whichever key, letter or menu item asked it.
enum class Command { Left, Right, CycleUp, CycleDown, Drop, Start, Pause, About, Records, Exit };

// Where a command came from. A key reads the timer when it acts (the start key starts only a
// stopped game, the About key opens only while it is stopped); a menu item does what it says,
// but only while enabled, as a disabled item cannot be chosen.
enum class CommandSource { Key, Menu };

// The menu item that gives the command; none for the steering commands.
constexpr std::optional<MenuItem> menuItemOf(Command command)
{
    switch (command) {
    case Command::Start:
        return MenuItem::Start;
    case Command::Pause:
        return MenuItem::Pause;
    case Command::About:
        return MenuItem::About;
    case Command::Records:
        return MenuItem::Rec;
    case Command::Exit:
        return MenuItem::Exit;
    case Command::Left:
    case Command::Right:
    case Command::CycleUp:
    case Command::CycleDown:
    case Command::Drop:
        break;
    }
    return std::nullopt;
}

constexpr Command commandOf(MenuItem item)
{
    switch (item) {
    case MenuItem::Start:
        return Command::Start;
    case MenuItem::Pause:
        return Command::Pause;
    case MenuItem::About:
        return Command::About;
    case MenuItem::Rec:
        return Command::Records;
    case MenuItem::Exit:
        break;
    }
    return Command::Exit;
}

// The commands that open a modal window, whose showing keeps the caller waiting until it closes.
constexpr bool mayOpenWindow(Command command)
{
    return command == Command::About || command == Command::Records;
}
