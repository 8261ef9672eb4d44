// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "processlimits.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

struct Need
{
    int resource;
    rlim_t least;
    const char *what;
    const char *unit;
    rlim_t perUnit;
    const char *option;
};

// Measured on Debian 12 with Qt 6.4: the window on X holds 14 descriptors, and its address
// space peaks at about 600 MiB (thread stacks, the allocator's arenas, shared libraries). With
// less, the GLib event loop stops the program with a trap, or it hangs in a semaphore.
constexpr Need Needs[] = {
    { RLIMIT_NOFILE, 64, "open files", "", 1, "-n" },
    { RLIMIT_AS, rlim_t(1) << 30, "address space", " KiB", 1024, "-v" },
};

} // namespace

void ProcessLimits::openStandardDescriptors()
{
    // Opened in order, each takes the lowest free number: the one that was closed.
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            static_cast<void>(open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY));
}

std::string ProcessLimits::raiseToWhatIsNeeded()
{
    for (const Need &need : Needs) {
        rlimit limit {};
        if (getrlimit(need.resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY
            || limit.rlim_cur >= need.least)
            continue;
        const rlim_t had = limit.rlim_cur;
        limit.rlim_cur = limit.rlim_max == RLIM_INFINITY || limit.rlim_max > need.least
            ? need.least
            : limit.rlim_max;
        const bool raised = setrlimit(need.resource, &limit) == 0;
        if (raised && limit.rlim_cur >= need.least)
            continue;
        return "velmora: the limit on " + std::string(need.what) + " is "
            + std::to_string((raised ? limit.rlim_cur : had) / need.perUnit) + need.unit
            + ", and the program needs at least " + std::to_string(need.least / need.perUnit)
            + need.unit + " (raise it with ulimit " + need.option + ").";
    }
    return {};
}
