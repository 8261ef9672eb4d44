#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Uses the program as a blind user does: through the screen reader Orca (orcarun.py), by
keyboard alone. Each step's keys must make Orca say the step's phrases, in order. Runs on the
accessibility bus (on-accessibility-bus.sh), on X with a window manager.

    orca_check.py PROGRAM

Orca is started before the program once; then the program runs first, Orca starts after it,
and stops and starts again."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written beside the sources
from orcarun import DEADLINE, Orca, fail, prepare  # noqa: E402

SIX = "2, 10, 16, 30, 51, 80"
SOLUTION_1 = "solution 1: rows 1, 5, 8, 6, 3, 7, 2, 4"
SOLUTION_2 = "solution 2: rows 1, 6, 8, 3, 7, 4, 2, 5"
# Orca 43 says "push button", later ones "button".
BUTTON = r"( push)? button"
# The list as Orca names it: by the label that stands above it, or by its accessible name.
LIST = r"All solutions|Solution list"
# The window as Orca names it on coming to it: its caption and role.
WINDOW = r"^Velmora( frame)?\.?$"
COVER = r"12 solutions cover the board: (\d+, ){11}\d+"


# From Qt 6.8 an answer is Qt's announcement, which Orca says as it is; before, a notification
# that appears, which Orca says with its role.
QT_ANNOUNCES = tuple(int(part) for part in
                     os.environ.get("VELMORA_QT_VERSION", "6.4").split(".")[:2]) >= (6, 8)


def told(line):
    """An announcement: the line, after "notification" where it is one."""
    return [line] if QT_ANNOUNCES else [r"\bnotification\b", line]


# Each step: what the user does (xdotool's key names), and what Orca must then say, in order.
# Whether Orca names a grid as the focus enters it differs between its versions (43 does, 48
# not always): a step holds the current cell, which every version says.
# The focus starts on "Find all solutions"; the tab order runs from it through the list, the
# co-existing search's button, the results, the board, Stop and the covering search's button.
FIRST_STEPS = [
    ("Find all", ["space"], told(r"92 solutions listed")),
    ("into the list", ["Tab"], [LIST,
                                r"Rows by column: each solution gives the row of its queen"
                                r" in columns 1 to 8"]),
    ("down the list", ["Down"], [re.escape(SOLUTION_1)]),
    ("down again", ["Down"], [re.escape(SOLUTION_2)]),
    ("into the board", ["Tab", "Tab", "Tab"],
     [r"column 1, row 1, solution 2"]),
    ("across the board", ["Right"], [r"column 2, row 1, empty"]),
    ("down the board", ["Down"], [r"column 2, row 2, empty"]),
    ("up the board", ["Up"], [r"column 2, row 1, empty"]),
    ("down the board again", ["Down"], [r"column 2, row 2, empty"]),
    ("back to the co-existing search", ["shift+Tab", "shift+Tab"],
     [r"Find largest set of co-existing solutions" + BUTTON]),
    ("a complete co-existing search", ["space"],
     [*told(r"\bSearching\.?$"),
      *told(r"Search complete: 6 solutions share no square: " + re.escape(SIX))]),
    ("into the results", ["Tab"], [r"Current, empty"]),
    ("across the results", ["Right"], [r"Best so far, 2 fits"]),
    ("down the results", ["Down"], [r"Best so far, 10 fits"]),
    ("into the board again", ["Tab"], [r"column 2, row 2, solution (2|10|16|30|51|80)"]),
    ("Stop with no search", ["Tab", "space"], [r"Stop" + BUTTON,
                                               *told(r"No search is running")]),
    ("the covering search", ["Tab", "space"],
     [r"Find smallest set of covering solutions" + BUTTON, *told(COVER)]),
    # Orca's title command, Orca+KP_Enter, and pressed twice its status-bar command.
    ("the window's title", ["Insert+KP_Enter"], [r"^Velmora\.?$"]),
    ("the status bar", ["Insert+KP_Enter", "Insert+KP_Enter"],
     [r"Eight queens, and no queen attacks another"]),
]
STOP_STEPS = [
    ("to the co-existing search", ["shift+Tab"] * 4,
     [r"Find largest set of co-existing solutions" + BUTTON]),
    ("a search stopped", ["space", "Tab", "Tab", "Tab", "space"],
     [*told(r"\bSearching\.?$"),
      *told(r"Search stopped\. Best so far, \d solutions? shares? no square: \d+")]),
]
# A screen reader started after the program: Find all has the focus, then the list.
LATE_STEPS = [
    ("back to Find all", ["shift+Tab"], [r"Find all solutions" + BUTTON]),
    ("Find all, heard by a screen reader started after the program", ["space"],
     told(r"92 solutions listed")),
    ("into the list", ["Tab"], [LIST, r"Rows by column"]),
    ("down the list", ["Down"], [re.escape(SOLUTION_1)]),
]
# Started again: the list has the focus, then Find all.
RESTARTED_STEPS = [
    ("Find all, heard by a screen reader started again", ["space"],
     told(r"92 solutions listed")),
    ("into the board", ["Tab", "Tab", "Tab", "Tab"], [r"column 1, row 1, solution 1"]),
]


def keep_logs(folder):
    """VELMORA_ORCA_LOGS names a folder that keeps Orca's debug files."""
    kept = os.environ.get("VELMORA_ORCA_LOGS")
    if kept:
        os.makedirs(kept, exist_ok=True)
        for name in os.listdir(folder):
            if name.endswith((".log", ".out")):
                shutil.copy(os.path.join(folder, name), kept)


def press(orca, keys):
    """Presses the keys; what Orca says from now on is theirs (the rest of a row it was
    reading, say, is not)."""
    orca.heard = len(orca.spoken())
    for key in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)


def hears_the_program(orca, there, back, phrase, transcript):
    """An Orca just started hears the program's events once Qt has taken in its listeners,
    a moment after Orca has spoken: until it says where a key moved the focus, the focus goes
    there and back again."""
    deadline = time.time() + DEADLINE
    while time.time() < deadline:
        press(orca, [there])
        heard = orca.expect("Orca hearing the program", [phrase], timeout=5.0)
        if heard is not None:
            transcript.append("%-60s %s" % ("Orca hearing the program (%s)" % there,
                                            " | ".join(heard)))
            return
        press(orca, [back])
        orca.wait_until_quiet("Orca hearing the program")
    fail("Orca never heard the program's focus move")


def start_orca_late(folder, name):
    """Orca started while the program runs, once it has presented the window it found (Orca 43
    and 48 say the focused control after it, 51 not): keys pressed during that made Orca 48
    stop for good now and then."""
    orca = Orca(folder, name)
    orca.expect("Orca presenting the window", [WINDOW])
    orca.wait_until_quiet("Orca presenting the window")
    return orca


# Steps in a grid that must say the one cell moved to: a screen reader that reads a table's
# whole row on a row change would say eight squares on the board, two cells in the results.
ONE_CELL = {"across the board", "down the board", "up the board", "down the board again",
            "across the results", "down the results"}
CELL = re.compile(r"column \d, row \d|\bfits\b|\bempty\b")


def run_steps(orca, steps, transcript):
    for step, keys, phrases in steps:
        press(orca, keys)
        heard = orca.expect(step, phrases)
        if step in ONE_CELL and sum(1 for text in heard if CELL.search(text)) != 1:
            fail("%s: Orca said more than the cell moved to: %r" % (step, heard))
        # The list's heading line is its header, not one of the solutions it counts.
        for text in heard:
            if re.search(r"\b93 items|\bof 93\b", text):
                fail("%s: Orca counted the heading line among the solutions: %r" % (step, text))
        transcript.append("%-60s %s" % (step + " (" + " ".join(keys) + ")",
                                        " | ".join(heard)))


def check_search_told(orca):
    """Between a search's start and its answer Orca says nothing but a search's newest best,
    which a search as short as this one has none of; returns what it said between them. The
    order alone is checked: how soon Orca comes to each event is Orca's."""
    lines = [text for _, text in orca.spoken()]
    start = next(i for i, text in enumerate(lines) if re.search(r"\bSearching\b", text))
    end = next(i for i, text in enumerate(lines) if "Search complete" in text)
    between = lines[start + 1:end]
    for text in between:
        if not re.fullmatch(r"(notification ?)?(Best so far: \d solutions\.?)?", text):
            fail("between the search's start and its answer Orca said %r" % text)
    return lines[start:end]


def start_program(program):
    """Starts the program and waits until its window shows. xdotool's search fails at once with
    an X error where a window it meets goes away meanwhile, such as the frame of the window
    before, which the window manager is still taking down: the search is made again."""
    window = subprocess.Popen([program])
    deadline = time.time() + DEADLINE
    while time.time() < deadline and window.poll() is None:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Velmora$"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        if found.stdout.strip():
            return window
        time.sleep(0.05)
    fail("the program's window never showed")


def end_program(window):
    window.terminate()
    window.wait(timeout=60)


def check(program, folder, transcript):
    """Orca first and the program after it; then the program first, and Orca after it, twice."""
    orca = Orca(folder, "first")
    window = subprocess.Popen([program])
    orca.expect("the window opens", [WINDOW, r"Find all solutions" + BUTTON])
    run_steps(orca, FIRST_STEPS, transcript)
    before = check_search_told(orca)
    print("before a complete search's answer Orca said %r, %d characters"
          % (before, sum(len(text) for text in before)))
    run_steps(orca, STOP_STEPS, transcript)
    orca.stop()
    end_program(window)

    window = start_program(program)
    orca = start_orca_late(folder, "late")
    hears_the_program(orca, "Tab", "shift+Tab", LIST, transcript)
    run_steps(orca, LATE_STEPS, transcript)
    orca.stop()
    orca = start_orca_late(folder, "again")
    hears_the_program(orca, "shift+Tab", "Tab", r"Find all solutions" + BUTTON, transcript)
    run_steps(orca, RESTARTED_STEPS, transcript)
    orca.stop()
    end_program(window)


def main():
    transcript = []
    with tempfile.TemporaryDirectory() as folder:
        prepare(folder, need=[("xdotool", "xdotool")])
        try:
            check(sys.argv[1], folder, transcript)
        finally:
            print("\n".join(transcript))
            keep_logs(folder)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
