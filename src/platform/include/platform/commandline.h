#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks for. Read before any window system is touched, so that --help,
// --version and a mistyped option answer on a terminal without a display.
struct CommandLine {
    bool patterns = false; // every coloured cell also carries a mark of its own

    // Set when the program ends without a window: the text for standard output and for
    // standard error, and the exit code.
    std::optional<int> exitCode;
    QString output;
    QString errors;
};

// `arguments` as the program received them, its own name first.
CommandLine parseCommandLine(const QStringList& arguments);

// The text --version prints, "Zembrit" and the version numbers.
QString versionText();
