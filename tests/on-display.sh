#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program on a private display server of its own:
#   on-display.sh xcb|xcb-openbox|wayland|wayland-seat PROGRAM [ARGS...]
# xcb starts Xvfb, xcb-openbox Xvfb with the openbox window manager on it, wayland weston with
# its headless backend, and wayland-seat weston in a window on Xvfb, which gives it the seat (a
# keyboard and a pointer) that the headless backend lacks.
#
# A server counts as started only once a client of ours has been served by it, and each wait has
# a deadline that a loaded two-core machine does not outlast (VELMORA_SERVER_DEADLINE seconds).
set -euo pipefail
platform=$1
shift
deadline=${VELMORA_SERVER_DEADLINE:-120}
runtime=$(mktemp -d)
chmod 700 "$runtime"
server=
manager=
xvfb_pid=
# Stops a server we started, if it still runs. How it ends is not the test's result: a window
# manager that lost its X server a moment before ends with an error, and under set -e a failed
# wait here would make the script's status its own.
stop() {
    [ -n "$1" ] && kill "$1" 2>/dev/null || return 0
    wait "$1" 2>/dev/null || true
}
# The window manager, or the X server under a nested compositor, goes last; an Xvfb that a
# failed start left unnamed goes too.
cleanup() {
    stop "$server"
    stop "$manager"
    stop "$xvfb_pid"
    rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime

# Says what went wrong, with what the servers logged.
fail() {
    echo "on-display.sh: $*" >&2
    tail -n 5 "$runtime"/*.log 2>/dev/null >&2 || true
    exit 1
}

# One line naming the package, rather than an obscure error later.
need() {
    command -v "$1" >/dev/null 2>&1 || fail "$1 is missing: install the Debian package $2"
}

# Waits until the command succeeds, or the deadline passes; says what never happened.
wait_until() {
    local what=$1
    shift
    local end=$((SECONDS + deadline))
    until "$@"; do
        [ $SECONDS -lt $end ] || fail "$what within ${deadline} s"
        sleep 0.05
    done
}

# Starts Xvfb on a display number of its own and sets DISPLAY once it serves clients; leaves
# its process id in xvfb_pid. -noreset: by default an X server resets when its last client
# leaves, and a client that connects during the reset is turned away, which made a test's
# program fail to open a display that had just been started.
# The screen is 1280x1024 of Qt's pixels at whatever scale QT_SCALE_FACTOR gives it, as a
# desktop at twice the pixels has a screen of twice the pixels.
start_xvfb() {
    local depth=$1 size
    need Xvfb xvfb
    need xprop x11-utils
    # VELMORA_XVFB_MONITORS=2 makes the screen two monitors side by side, LEFT and RIGHT.
    local monitors=${VELMORA_XVFB_MONITORS:-1}
    size=$(awk -v scale="${QT_SCALE_FACTOR:-1}" -v monitors="$monitors" \
        'BEGIN { if (scale < 1) scale = 1; printf "%dx%d", 1280 * scale * monitors, 1024 * scale }')
    # VELMORA_XVFB_SIZE gives the screen a size of its own.
    size=${VELMORA_XVFB_SIZE:-$size}
    Xvfb -displayfd 4 -screen 0 "${size}x$depth" -nolisten tcp -noreset \
        4>"$runtime/display" >"$runtime/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_until "Xvfb announced no display" test -s "$runtime/display"
    export DISPLAY=":$(cat "$runtime/display")"
    wait_until "Xvfb on $DISPLAY served no client" xprop -root -display "$DISPLAY" _XVFB_PROBE \
        >/dev/null 2>&1
    # VELMORA_XFT_DPI gives the desktop's resources a font DPI, as a desktop set to larger
    # text does.
    if [ -n "${VELMORA_XFT_DPI:-}" ]; then
        need xrdb x11-xserver-utils
        echo "Xft.dpi: $VELMORA_XFT_DPI" | xrdb -nocpp -merge
    fi
    if [ "$monitors" = 2 ]; then
        need xrandr x11-xserver-utils
        # LEFT takes the server's one output, in place of the monitor made for it.
        xrandr --setmonitor LEFT 1280/338x1024/270+0+0 screen >/dev/null
        xrandr --setmonitor RIGHT 1280/338x1024/270+1280+0 none >/dev/null
    fi
}

case $platform in
xcb | xcb-openbox)
    # VELMORA_XVFB_DEPTH gives the screen fewer colours than a desktop's usual 24 bits.
    start_xvfb "${VELMORA_XVFB_DEPTH:-24}"
    server=$xvfb_pid
    unset WAYLAND_DISPLAY
    if [ "$platform" = xcb-openbox ]; then
        need openbox openbox
        need xwininfo x11-utils
        openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
        manager=$!
        # Managing once it has announced itself on the root window.
        wait_until "openbox did not announce itself" \
            sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
        platform=xcb
    fi
    ;;
wayland | wayland-seat)
    need weston weston
    # Qt 6.4 and 6.8 ship libqwayland-generic.so (package qt6-wayland), Qt 6.11 libqwayland.so
    # (libqt6waylandclient6): any plugin of that family serves the platform "wayland".
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland*.so" >/dev/null \
        || fail "Qt's Wayland platform is missing: install the Debian package qt6-wayland"
    if [ "$platform" = wayland ]; then
        weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 \
            --width=1280 --height=1024 >"$runtime/weston.log" 2>&1 &
        server=$!
    else
        start_xvfb 24
        manager=$xvfb_pid
        weston --backend=x11-backend.so --use-pixman --socket=wayland-test --idle-time=0 \
            --width=1280 --height=1024 >"$runtime/weston.log" 2>&1 &
        server=$!
        platform=wayland
    fi
    # weston makes its socket once its backend and shell are loaded.
    wait_until "weston made no socket" test -S "$runtime/wayland-test"
    export WAYLAND_DISPLAY=wayland-test
    unset DISPLAY
    ;;
*)
    fail "unknown platform $platform"
    ;;
esac
export QT_QPA_PLATFORM=$platform
# Complete searches on a slow machine under sanitizers can outlast QtTest's five minutes.
export QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-900000}
"$@"
