#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the benchmark's search rounds on the X servers other than a bare Xvfb, side by side,
# each server and its client on three cores of their own:
#   bench/other-servers.sh BENCH_EXECUTABLE [SCALE]
# Xephyr on an Xvfb of its own, Xvnc (TigerVNC), Xorg with the dummy driver, and Xvfb under
# openbox with picom compositing. SCALE, if given, is set as QT_SCALE_FACTOR for the program
# and the floor alike. Prints each server's ratios; installs the servers where missing.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/../scripts/packages.sh"
install_missing xvfb xserver-xephyr tigervnc-standalone-server xserver-xorg-core \
    xserver-xorg-video-dummy openbox picom
bench=$(realpath "$1")
export QT_SCALE_FACTOR=${2:-1}
work=$(mktemp -d)
runs=()
trap 'kill "${runs[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

cat >"$work/dummy.conf" <<'EOF'
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
    Modeline "1280x1024" 108.00 1280 1328 1440 1688 1024 1025 1028 1066 +hsync +vsync
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "1280x1024"
    EndSubSection
EndSection
EOF

rounds=(floor search searchqt floor search searchqt floor search searchqt floor search searchqt
    floor search searchqt floor)

# A display number free now, from a base of the set-up's own.
free_display() {
    local n=$1
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo "$n"
}

# Starts a server in the background on the given cores, and waits for its socket.
start_server() {
    local cores=$1 display=$2
    shift 2
    taskset -c "$cores" "$@" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        [ -e "/tmp/.X11-unix/X$display" ] && return 0
        sleep 0.1
    done
    echo "no server on :$display: $*" >&2
    return 1
}

# One set-up: its servers, the benchmark on them, and the servers ended again.
run_on() {
    local name=$1 cores=$2
    local display
    pids=()
    # The last started first: Xephyr ends cleanly only while the server it shows on runs.
    trap 'for ((k = ${#pids[@]} - 1; k >= 0; --k)); do
              kill "${pids[k]}" 2>/dev/null && wait "${pids[k]}" 2>/dev/null || true
          done' EXIT
    display=$(free_display $((80 + 10 * $3)))
    case $name in
    xephyr)
        local host
        host=$(free_display $((display + 5)))
        start_server "$cores" "$host" Xvfb ":$host" -screen 0 1400x1200x24 -nolisten tcp
        DISPLAY=":$host" start_server "$cores" "$display" Xephyr ":$display" -screen 1280x1024 \
            -nolisten tcp
        ;;
    xvnc)
        start_server "$cores" "$display" Xvnc ":$display" -geometry 1280x1024 -depth 24 \
            -SecurityTypes None -nolisten tcp
        ;;
    dummy)
        start_server "$cores" "$display" Xorg ":$display" -config "$work/dummy.conf" -noreset \
            -nolisten tcp -logfile "$work/xorg-$display.log"
        ;;
    picom)
        start_server "$cores" "$display" Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp
        DISPLAY=":$display" taskset -c "$cores" openbox >/dev/null 2>&1 &
        pids+=($!)
        DISPLAY=":$display" taskset -c "$cores" picom --backend xrender >/dev/null 2>&1 &
        pids+=($!)
        sleep 2
        ;;
    esac
    DISPLAY=":$display" taskset -c "$cores" "$bench" "${rounds[@]}" >"$work/$name.log" 2>&1
}

set_ups=(xephyr xvnc dummy picom)
for i in "${!set_ups[@]}"; do
    (run_on "${set_ups[$i]}" "$((3 * i))-$((3 * i + 2))" "$i") &
    runs+=($!)
done
status=0
for run in "${runs[@]}"; do
    wait "$run" || status=1
done
for name in "${set_ups[@]}"; do
    echo "== $name, scale $QT_SCALE_FACTOR"
    grep -E "^search against (floor|searchqt): each" "$work/$name.log" || tail -5 "$work/$name.log"
    grep -m1 "results grid:" "$work/$name.log" || true
done
exit "$status"
