#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Counts the instructions the program's thread spends per placement in one benchmark mode,
# under callgrind on a fresh Xvfb:
#   bench/count-instructions.sh BENCH_EXECUTABLE search|lean|leantext|floor
# Wall time on a shared machine drifts from round to round; counted instructions do not. The
# counters are zeroed once the search is well under way and read a minute later, so that
# start-up and the first layout of each text stay out of the figure; the mode runs three times
# over (the raw X client, quicker, thirty times), so that a quick search is still running then.
# Needs valgrind.
set -euo pipefail
bench=$(realpath "$1")
mode=$2
out=$(mktemp -d)
# The tool's own process, not xvfb-run's shell, which carries the same arguments.
tool_pid() {
    local pid
    for pid in $(pgrep -f -- "--callgrind-out-file=$out/count"); do
        [[ $(cat "/proc/$pid/comm" 2>/dev/null) == callgrind* ]] && echo "$pid"
    done
    return 0
}
trap 'kill $(tool_pid) 2>/dev/null || true; rm -rf "$out"' EXIT

runs=3
if [[ $mode == floor ]]; then
    runs=30
fi
modes=()
for ((i = 0; i < runs; ++i)); do
    modes+=("$mode")
done
xvfb-run -a -s "-screen 0 1280x1024x24" valgrind --tool=callgrind \
    --callgrind-out-file="$out/count" "$bench" "${modes[@]}" >"$out/log" 2>&1 &
sleep 30
pid=$(tool_pid)
callgrind_control -z "$pid" >/dev/null 2>&1
sleep 60
callgrind_control -d "$pid" >/dev/null 2>&1
sleep 3

dump=$(ls "$out"/count.*)
totals=$(callgrind_annotate "$dump" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
# Every placement dispatches once: the calls to processEvents count the placements, and in the
# raw X client its one put and flush a placement.
callgrind_annotate --tree=calling --inclusive=yes "$dump" >"$out/tree"
dispatch='processEvents\(QFlags<QEventLoop::ProcessEventsFlag>\)'
if [[ $mode == floor ]]; then
    dispatch='XcbFloor::putWrittenAndFlush\(\)'
fi
placements=$(grep -oP "$dispatch \\(\\K[\\d,]+(?=x\\))" "$out/tree" | sed -n 1p | tr -d ,)
echo "$mode: $totals instructions over $placements placements," \
    "$((totals / placements)) per placement"
