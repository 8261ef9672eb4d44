// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Where the window is to open, as Qt will choose it: the platforms in the order Qt tries them
// (-platform, else QT_QPA_PLATFORM, else what the desktop session says) and the X display
// (-display, else DISPLAY).
struct DisplayChoice
{
    static DisplayChoice fromCommandLine(int argc, char **argv);

    // Whether the command line or the environment names any display or platform at all.
    bool namesAny() const;
    // The platform Qt tries first, without its options.
    QString firstPlatform() const;

    QStringList platforms;
    QString x11Display;
    bool displayOption = false;
    bool platformOption = false;
};
