// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string>

// Watches Qt open the X display, for what Qt cannot say plainly: a name that Qt crashes on
// (":0.-1": signal 11 in Qt 6.4, 6.8 and 6.11 alike) is refused before Qt reads it; a server that
// accepts the connection but never answers blocks Qt for ever, so the watch gives up after a
// deadline; the X library writes a server's reason for refusing the connection to standard error,
// so that is held until Qt has the display, to go into the program's own line where Qt fails. Built
// without X, it watches nothing.
class X11Probe
{
public:
    // A server that answers at all answers in milliseconds, even on a loaded machine.
    static constexpr int DeadlineSeconds = 10;

    X11Probe() = default;
    ~X11Probe();
    X11Probe(const X11Probe &) = delete;
    X11Probe &operator=(const X11Probe &) = delete;

    // The line that says why the name cannot be opened; else none, and the watch has begun:
    // past the deadline, the program writes onDeadline to standard error and ends with status 1.
    QString watch(const QString &display, const std::string &onDeadline);
    // Qt could not connect: why, as far as the server and the X library tell.
    QString whyUnopened(const QString &display);
    // Ends the watch, and gives standard error back with what was written to it meanwhile.
    QString release();

private:
    QString m_display;
    int m_savedErrors = -1;
    int m_heldErrors = -1;
};
