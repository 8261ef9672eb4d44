// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tapplication.h"
#include "tform1.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would only print its own terse error; say plainly what to do instead.
bool hasDisplay()
{
    const auto isSet = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM");
}

} // namespace

TForm1 *Form1 = nullptr;

int main(int argc, char *argv[])
{
    if (!hasDisplay()) {
        std::fprintf(stderr,
            "velmora: there is no display to open the window on (neither DISPLAY nor "
            "WAYLAND_DISPLAY is set).\n"
            "Start it from a desktop session, or under a virtual X server:\n"
            "    xvfb-run -a %s\n",
            argv[0]);
        return 1;
    }
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.Run();
    return 0;
}
