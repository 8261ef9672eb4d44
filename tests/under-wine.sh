#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Windows program of the cross-built suite under Wine, as CTest's emulator:
#   under-wine.sh PROGRAM.exe [ARGS...]
# The Qt it was built against and MinGW's runtime are found through WINEPATH; VELMORA_QT_BIN
# names Qt's folder of DLLs. Wine hands a program no QT_* variable of the Unix environment,
# but a WINEQT_* one as QT_*, so each is passed on so.
set -euo pipefail
: "${VELMORA_QT_BIN:?names the folder of the Windows Qt DLLs}"
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
threads=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
# wine64 itself: the wine launcher would first ask for the 32-bit Wine, which 64-bit programs
# do not need.
wine=/usr/lib/wine/wine64
windows_path() { "$wine" winepath -w "$1" 2>/dev/null; }
export WINEPATH="$(windows_path "$VELMORA_QT_BIN");$(windows_path "$runtime");$(windows_path "$threads")"
export WINEDEBUG=${WINEDEBUG:--all}
# Qt's messages go to standard error, as on Linux, rather than to the Windows debugger.
export QT_FORCE_STDERR_LOGGING=1
# Windows has no fontconfig: the offscreen platform reads the fonts of this folder.
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-/usr/share/fonts/truetype/liberation2}
while IFS='=' read -r name _; do
    case $name in QT_*) export "WINE$name=${!name}" ;; esac
done < <(env)
# Wine's own failures (a DLL it cannot load, say) print nothing with WINEDEBUG=-all: the status
# says that the program ended, and how.
status=0
"$wine" "$@" || status=$?
# Under Wine 8.0 a process can start with no font, so that none of its texts is drawn (seen
# once in CI, in every text comparison of one windows_tst_platform); the test program says so
# by status 75 before it runs a test, and runs once more.
if [ "$status" -eq 75 ]; then
    echo "under-wine.sh: $1 found no font under Wine; started once more" >&2
    status=0
    "$wine" "$@" || status=$?
fi
[ "$status" -eq 0 ] || echo "under-wine.sh: $1 ended with status $status" >&2
exit "$status"
