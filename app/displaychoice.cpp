// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displaychoice.h"

#include <QtGlobal>

#include <cstring>

namespace {

// An option's value, as Qt reads it: "-name value" or "--name value".
const char *optionValue(int argc, char **argv, const char *name)
{
    const char *value = nullptr;
    // Stops one short of the end, so an option given last, without a value, is ignored; of
    // repeated options the last wins.
    for (int i = 1; i + 1 < argc; ++i) {
        const char *arg = argv[i];
        if (arg[0] == '-' && arg[1] == '-')
            ++arg;
        // Taking the value also steps past it: "-platform -platform xcb" gives "-platform", not
        // "xcb".
        if (arg[0] == '-' && std::strcmp(arg + 1, name) == 0)
            value = argv[++i];
    }
    return value;
}

// What Qt 6 makes of the desktop session's type when nothing else names a platform.
QString sessionPlatforms()
{
#ifdef Q_OS_WIN
    return QStringLiteral("windows");
#else
    const QByteArray session = qgetenv("XDG_SESSION_TYPE");
    // Anything but exactly "wayland", an unset variable included, leads to xcb.
    if (session != "wayland")
        return QStringLiteral("xcb");
    // Joined in lower case, so that "ubuntu:GNOME" in either variable is found.
    const QByteArray desktops
        = qgetenv("XDG_CURRENT_DESKTOP").toLower() + qgetenv("XDG_SESSION_DESKTOP").toLower();
    return desktops.contains("gnome") ? QStringLiteral("xcb") : QStringLiteral("wayland;xcb");
#endif
}

} // namespace

DisplayChoice DisplayChoice::fromCommandLine(int argc, char **argv)
{
    DisplayChoice choice;
    const char *platform = optionValue(argc, argv, "platform");
    const char *display = optionValue(argc, argv, "display");
    choice.platformOption = platform != nullptr;
    choice.displayOption = display != nullptr;
    // An empty -platform value skips QT_QPA_PLATFORM and goes straight to the session's choice.
    QString platforms
        = platform ? QString::fromLocal8Bit(platform) : qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platforms.isEmpty())
        platforms = sessionPlatforms();
    choice.platforms = platforms.split(QLatin1Char(';'));
    choice.x11Display = display ? QString::fromLocal8Bit(display) : qEnvironmentVariable("DISPLAY");
    return choice;
}

bool DisplayChoice::namesAny() const
{
    // A variable set to nothing counts as unset, but an option counts even with an empty value.
    return displayOption || platformOption || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QString DisplayChoice::firstPlatform() const
{
    // For "xcb:a=1;wayland" the first entry is "xcb:a=1", and the cut at the colon leaves "xcb";
    // an empty list gives an empty string.
    return platforms.value(0).section(QLatin1Char(':'), 0, 0).trimmed();
}
