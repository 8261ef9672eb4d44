#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program on a private display server of its own:
#   on-display.sh xcb|xcb-openbox|wayland|wayland-seat PROGRAM [ARGS...]
# xcb starts Xvfb, xcb-openbox Xvfb with the openbox window manager on it, wayland weston with
# its headless backend, and wayland-seat weston in a window on Xvfb, which gives it the seat (a
# keyboard and a pointer) that the headless backend lacks.
set -euo pipefail
platform=$1
shift
runtime=$(mktemp -d)
chmod 700 "$runtime"
server=
manager=
# The window manager, or the X server under a nested compositor, goes last.
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime

case $platform in
xcb | xcb-openbox)
    # VELMORA_XVFB_DEPTH gives the screen fewer colours than a desktop's usual 24 bits.
    Xvfb -displayfd 4 -screen 0 "1280x1024x${VELMORA_XVFB_DEPTH:-24}" -nolisten tcp \
        4>"$runtime/display" >/dev/null 2>&1 &
    server=$!
    for _ in $(seq 100); do [ -s "$runtime/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$runtime/display")"
    unset WAYLAND_DISPLAY
    if [ "$platform" = xcb-openbox ]; then
        openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
        manager=$!
        # Managing once it has announced itself on the root window.
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.1
        done
        platform=xcb
    fi
    ;;
wayland | wayland-seat)
    if [ "$platform" = wayland ]; then
        weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 \
            --width=1280 --height=1024 >"$runtime/weston.log" 2>&1 &
        server=$!
    else
        Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>"$runtime/display" \
            >/dev/null 2>&1 &
        manager=$!
        for _ in $(seq 100); do [ -s "$runtime/display" ] && break; sleep 0.1; done
        DISPLAY=":$(cat "$runtime/display")" weston --backend=x11-backend.so --use-pixman \
            --socket=wayland-test --idle-time=0 --width=1280 --height=1024 \
            >"$runtime/weston.log" 2>&1 &
        server=$!
        platform=wayland
    fi
    for _ in $(seq 100); do [ -S "$runtime/wayland-test" ] && break; sleep 0.1; done
    export WAYLAND_DISPLAY=wayland-test
    unset DISPLAY
    # Full stacks, so that leaks kept by the Wayland libraries until exit are recognised.
    [ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
    ;;
*)
    echo "unknown platform $platform" >&2
    exit 2
    ;;
esac
export QT_QPA_PLATFORM=$platform
# Complete searches on a slow machine under sanitizers can outlast QtTest's five minutes.
export QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-900000}
"$@"
