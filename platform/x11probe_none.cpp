// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11probe.h"

// Built without X, the program has no X display to watch.
X11Probe::~X11Probe() = default;

QString X11Probe::watch(const QString &, const std::string &)
{
    return {};
}

QString X11Probe::whyUnopened(const QString &)
{
    return {};
}

QString X11Probe::release()
{
    return {};
}
