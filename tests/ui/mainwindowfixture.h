#pragma once

#include "control/ml.h"
#include "fakes.h"
#include "fakeshell.h"
#include "ui/frmmain.h"

#include <QString>

// The main window wired to the game state as the program wires it, with test doubles for
// the timer, the events, the pause, the random numbers, the shell and the message boxes.
// Ending the program is counted instead. The window is not shown.
struct MainWindowFixture {
    explicit MainWindowFixture(const QString& recordsFolder = QString(),
                               std::vector<double> draws = {0.5})
        : window(recordsFolder, shell, dialogs), random(std::move(draws))
    {
        window.setProgramEnd([this] { ++ended; });
        window.attach(ml);
    }

    FakeShell shell;
    ScriptedDialogs dialogs;
    frmMain window;
    ManualTimer timer;
    FakeEventPump events;
    NoPause pause;
    ScriptedRandom random;
    Well well{window.surface(), timer, window.scoreBox(), events, pause};
    int ended = 0;
    Ml ml{well, random, dialogs, window, [](const QString&) { return AfterRecord::Continue; }};
};
