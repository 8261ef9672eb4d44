// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displaychoice.h"
#include "processlimits.h"
#include "startupmessages.h"
#include "tapplication.h"
#include "tform1.h"

#include <cstdio>

// Runs the start-up in a fixed order: limits and display are checked before the application object
// exists, the screen after it, and a failed check ends with status 1.
TForm1 *Form1 = nullptr;

int main(int argc, char *argv[])
{
    ProcessLimits::openStandardDescriptors();
    const std::string limit = ProcessLimits::raiseToWhatIsNeeded();
    if (!limit.empty()) {
        std::fprintf(stderr, "%s\n", limit.c_str());
        return 1;
    }
    const DisplayChoice choice = DisplayChoice::fromCommandLine(argc, argv);
    StartupMessages startup(argv[0], choice);
    if (!startup.hasDisplay()) {
        startup.reportNoDisplay();
        return 1;
    }
    startup.watchOpening();
    TApplication Application(argc, argv);
    startup.openingEnded();
    // canDrawOn turns away a null screen, so it must run before canScale, which dereferences the
    // primary screen.
    if (!startup.canDrawOn(QGuiApplication::primaryScreen()) || !startup.canScale())
        return 1;
    // Comes after both checks, as a failed one discards the held messages that this prints.
    startup.displayOpened();
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.Run();
    return Application.Finish(Application.ExitCode());
}
