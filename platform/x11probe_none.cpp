// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11probe.h"

// Built without X, the program has no X display to open first.
X11Probe::~X11Probe() = default;

QString X11Probe::open(const QString &)
{
    return {};
}

void X11Probe::release() { }
