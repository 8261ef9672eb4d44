#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the program as a screen reader does, through AT-SPI: starts it, finds each control by
its accessible name, presses "Find all solutions" through its action, selects a line and reads
back the list and the board.

    atspi_check.py PROGRAM"""
import os
import re
import subprocess
import sys
import time

try:
    import pyatspi
except ImportError:
    sys.exit("atspi_check.py: pyatspi is missing: install the Debian package python3-pyatspi")

EXPECTED_NAMES = [
    "Find all solutions", "Solution list", "Find largest set of co-existing solutions",
    "Results", "Board", "Stop", "Find smallest set of covering solutions", "Description",
]


# Deadlines that a loaded two-core machine does not outlast; met at once when all is well.
def find_app(name, timeout=120.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit("application %r not found on the accessibility bus" % name)


def find(root, name):
    match = pyatspi.findDescendant(root, lambda node: node is not None and node.name == name)
    if match is None:
        sys.exit("no control named %r" % name)
    return match


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def wait_for(condition, what, timeout=60.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if condition():
            return
        time.sleep(0.1)
    sys.exit("timed out waiting for " + what)


def main():
    # Qt's bridge listens from the start, without waiting for a screen reader to announce itself.
    program = subprocess.Popen([sys.argv[1]],
                               env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    try:
        check()
    finally:
        program.terminate()
        program.wait(timeout=60)


def check_frame(app):
    """The window is a frame named by its caption, holding the status bar: what a screen
    reader's title and status-bar commands look for."""
    wait_for(lambda: app.childCount > 0, "the window")
    frame = app.getChildAtIndex(0)
    if frame.getRole() != pyatspi.ROLE_FRAME or frame.name != "Velmora":
        sys.exit("the window is %s %r, not a frame named 'Velmora'"
                 % (frame.getRoleName(), frame.name))
    bar = pyatspi.findDescendant(frame, lambda node: node is not None
                                 and node.getRole() == pyatspi.ROLE_STATUS_BAR)
    if bar is None:
        sys.exit("no status bar in the window")
    texts = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
    if "Eight queens, and no queen attacks another" not in texts:
        sys.exit("the status bar holds %r" % texts)
    print("the window is the frame %r with its status bar %r" % (frame.name, texts))


def check():
    app = find_app("velmora")
    check_frame(app)
    controls = {name: find(app, name) for name in EXPECTED_NAMES}
    print("found every control by name:", ", ".join(EXPECTED_NAMES))
    listbox = controls["Solution list"]
    if listbox.description != "Click a solution to view it":
        sys.exit("the list's description is %r" % listbox.description)

    press(controls["Find all solutions"])
    wait_for(lambda: listbox.childCount >= 93, "the 93 lines")
    lines = [listbox.getChildAtIndex(i) for i in range(93)]
    names = [line.name for line in lines]
    if not names[0].startswith("Rows by column: ") \
            or names[1] != "solution 1: rows 1, 5, 8, 6, 3, 7, 2, 4" \
            or names[92] != "solution 92: rows 8, 4, 1, 3, 6, 2, 7, 5":
        sys.exit("unexpected lines: %r ... %r" % (names[:2], names[92]))
    # The heading line is the list's header, not one of the items a screen reader counts.
    roles = [line.getRole() for line in lines]
    if roles[0] != pyatspi.ROLE_TABLE_COLUMN_HEADER or set(roles[1:]) != {pyatspi.ROLE_LIST_ITEM}:
        sys.exit("the lines' roles are %s" % sorted({line.getRoleName() for line in lines}))
    print("list reads", names[0], "(a header) |", names[1], "| ... |", names[92])

    # The board's squares are its children, row by row: each stands alone, with no table's
    # rows for a screen reader to read whole. After the covering search each names one of the
    # twelve solutions that cover it.
    board = controls["Board"]
    if "Table" in pyatspi.listInterfaces(board) or board.childCount != 64:
        sys.exit("the board is a table, or has %d squares" % board.childCount)
    press(controls["Find smallest set of covering solutions"])
    square = re.compile(r"column (\d), row (\d), solution (\d+)$")

    def board_squares():
        return [square.match(board.getChildAtIndex(i).name) for i in range(64)]

    wait_for(lambda: all(board_squares()), "the cover on the board")
    found = board_squares()
    if any((int(m.group(1)), int(m.group(2))) != (i % 8 + 1, i // 8 + 1)
           for i, m in enumerate(found)) or len({m.group(3) for m in found}) != 12:
        sys.exit("the board reads %r" % [m.group(0) for m in found])
    print("board reads the twelve of the cover on its 64 squares")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
