// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displaychoice.h"
#include "processlimits.h"
#include "startupmessages.h"
#include "tapplication.h"
#include "tform1.h"
#ifdef VELMORA_X11
#include "x11probe.h"
#endif

#include <cstdio>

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
#ifdef VELMORA_X11
    X11Probe x11;
    if (choice.firstPlatform() == QLatin1String("xcb") && !choice.x11Display.isEmpty()) {
        const QString unopened = x11.open(choice.x11Display);
        if (!unopened.isEmpty())
            startup.reportUnopened(unopened);
    }
#endif
    TApplication Application(argc, argv);
#ifdef VELMORA_X11
    x11.release();
#endif
    if (!startup.canDrawOn(QGuiApplication::primaryScreen()) || !startup.canScale())
        return 1;
    startup.displayOpened();
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.Run();
    return Application.Finish(Application.ExitCode());
}
