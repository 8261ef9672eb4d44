// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startupmessages.h"
#include "tapplication.h"
#include "tform1.h"

TForm1 *Form1 = nullptr;

int main(int argc, char *argv[])
{
    StartupMessages startup(argv[0]);
    if (!startup.hasDisplay()) {
        startup.reportNoDisplay();
        return 1;
    }
    TApplication Application(argc, argv);
    startup.displayOpened();
    if (!startup.canDrawOn(QGuiApplication::primaryScreen()))
        return 1;
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.Run();
    return 0;
}
