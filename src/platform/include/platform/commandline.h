#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>

class GameLanguage;

// What the command line asks for. Read before any window system is touched, so that --help,
// --version and a mistyped option answer on a terminal without a display. The options that
// every Qt program takes (-platform, -style, -session ...) are accepted with their values and
// left in the arguments for QApplication, which reads them itself; the help does not list them.
struct CommandLine {
    bool patterns = false; // every coloured cell also carries a mark of its own

    // Set when the program ends without a window: the text for standard output and for
    // standard error, and the exit code.
    std::optional<int> exitCode;
    QString output;
    QString errors;
    // The program's name as it was started, for its messages.
    QString program;
};

// `arguments` as the program received them, its own name first. The texts are Russian, or in
// `language` where its catalogues have them.
CommandLine parseCommandLine(const QStringList& arguments, const GameLanguage* language = nullptr);

// Every option the command line takes, the game's own and Qt's, as the help names them: a
// letter after one dash, a word after two ("-h", "--help", "--platform").
QStringList commandLineOptions();

// Takes the options out of `argv` that would load a platform theme or a widget style
// (-platformtheme, -style, with one dash or two, their value after them or after "="), as the
// game sets the environment's aside: its look is its own. Returns the new count; argv[count] is
// null. For a command line that parseCommandLine accepted.
int setAsideLookOptions(int argc, char* argv[]);

// Writes the answer of a command line that ends the program and returns the exit code to end
// with: 1 when the output could not be written (a full disk, a closed pipe), with a message on
// `errors`, as GNU programs do, since a script must not take a lost answer for one given.
int writeAnswer(const CommandLine& line, std::FILE* output, std::FILE* errors,
                const GameLanguage* language = nullptr);

// The text --version prints, "Zembrit" and the version numbers.
QString versionText();
