#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Windows program of the cross-built suite under Wine, as CTest's emulator:
#   under-wine.sh PROGRAM.exe [ARGS...]
# The Qt it was built against and MinGW's runtime are found through WINEPATH; VELMORA_QT_BIN
# names Qt's folder of DLLs. Wine hands a program no QT_* variable of the Unix environment,
# but a WINEQT_* one as QT_*, so each is passed on so.
#   under-wine.sh --winepath   prints that WINEPATH; a caller that runs a whole suite asks once
#   and hands it to each test as VELMORA_WINEPATH.
set -euo pipefail
: "${VELMORA_QT_BIN:?names the folder of the Windows Qt DLLs}"
# wine64 itself: the wine launcher would first ask for the 32-bit Wine, which 64-bit programs
# do not need.
wine=/usr/lib/wine/wine64
windows_path() {
    local name
    name=$("$wine" winepath -w "$1" 2>/dev/null) || true
    [ -n "$name" ] || { echo "under-wine.sh: winepath gave no Windows name for $1" >&2; exit 1; }
    echo "$name"
}
if [ -n "${VELMORA_WINEPATH:-}" ] && [ "${1:-}" != --winepath ]; then
    export WINEPATH=$VELMORA_WINEPATH
else
    runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
    threads=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
    qt=$(windows_path "$VELMORA_QT_BIN")
    runtime=$(windows_path "$runtime")
    threads=$(windows_path "$threads")
    export WINEPATH="$qt;$runtime;$threads"
fi
if [ "${1:-}" = --winepath ]; then
    echo "$WINEPATH"
    exit 0
fi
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
# 53 is the low byte of STATUS_DLL_NOT_FOUND (0xc0000135): Wine found a DLL nowhere on the path.
case $status in
0) ;;
53) echo "under-wine.sh: $1 ended with status 53: a DLL it needs was not found (WINEPATH=$WINEPATH)" >&2 ;;
*) echo "under-wine.sh: $1 ended with status $status" >&2 ;;
esac
exit "$status"
