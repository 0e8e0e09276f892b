#pragma once

// What the player asks of the game, whichever key, letter or menu item asked it.
enum class Command { Left, Right, CycleUp, CycleDown, Drop, Start, Pause, About, Records, Exit };

// Where a command came from. A key reads the timer when it acts (the start key starts only a
// stopped game, the About key opens only while it is stopped); a menu item does what it says,
// but only while enabled, as a disabled item cannot be chosen.
enum class CommandSource { Key, Menu };

// The commands that open a modal window, whose showing keeps the caller waiting until it closes.
constexpr bool mayOpenWindow(Command command)
{
    return command == Command::About || command == Command::Records;
}
