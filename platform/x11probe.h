// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct xcb_connection_t;

// Opens the X display once before Qt does, to say plainly what Qt cannot: a name that Qt would
// crash on, a server that accepts the connection but never answers, one that refuses it (where
// Xlib would print the server's reason before our line), or a screen the server lacks. The
// connection stays open until Qt has its own, so that the server does not reset in between.
// Built without X, it opens nothing.
class X11Probe
{
public:
    X11Probe() = default;
    ~X11Probe();
    X11Probe(const X11Probe &) = delete;
    X11Probe &operator=(const X11Probe &) = delete;

    // The line that says why the display cannot be opened; empty once it is open.
    QString open(const QString &display);
    void release();

private:
    xcb_connection_t *m_connection = nullptr;
};
