// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "processlimits.h"

// A Windows program of the desktop starts without standard handles, which Qt expects, and
// Windows sets no such limits.
void ProcessLimits::openStandardDescriptors() { }

std::string ProcessLimits::raiseToWhatIsNeeded()
{
    return {};
}
