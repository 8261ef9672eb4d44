// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <malloc.h>

#include <fstream>
#include <string>

// The resident set size of this process, in KiB.
inline long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// The bytes the program holds on its heap: unlike the resident size, it does not move with
// the allocator's own pages, so it shows a leak of a few bytes a placement.
inline long heapInUseBytes()
{
    return long(mallinfo2().uordblks);
}
