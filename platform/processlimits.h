// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// What a process needs before it opens anything: its standard descriptors, and room for the
// files and the memory a Qt program takes.
namespace ProcessLimits {

// Opens descriptors 0, 1 and 2 on /dev/null where they were closed. Otherwise the first file
// the program opens, the display connection, takes one of their numbers, and the first
// warning is written into it.
void openStandardDescriptors();

// Raises the limits on open files and on address space as far as allowed, up to what the
// program needs; a limit it cannot raise that far is said in one line, else the line is empty.
std::string raiseToWhatIsNeeded();

} // namespace ProcessLimits
