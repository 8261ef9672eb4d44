#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Presses the running velmora's three search buttons through AT-SPI, as a screen reader user
can, and reads back the list, the results grid and the board."""
import sys
import time

import pyatspi


def wait_for(what, found, timeout=120.0):
    """What found() returns once it is true; deadlines a loaded machine meets."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        value = found()
        if value:
            return value
        time.sleep(0.2)
    sys.exit("timed out waiting for " + what)


def app():
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name == "velmora":
            return candidate
    return None


def control(root, name):
    return wait_for("the control " + name, lambda: pyatspi.findDescendant(
        root, lambda node: node is not None and node.name == name))


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def column(grid, col, rows, cols):
    """A column's cells: a grid's children are its cells, row by row, cols to a row."""
    return [grid.getChildAtIndex(r * cols + col).name for r in range(rows)]


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def main():
    velmora = wait_for("velmora on the accessibility bus", app)
    listbox = control(velmora, "Solution list")
    results = control(velmora, "Results")
    board = control(velmora, "Board")
    wirth = control(velmora, "Find all solutions")

    press(wirth)
    wait_for("the 92 solutions", lambda: listbox.childCount == 93)
    lines = [listbox.getChildAtIndex(i).name for i in (0, 1, 92)]
    if lines != ["Rows by column: each solution gives the row of its queen in columns 1 to 8",
                 "solution 1: rows 1, 5, 8, 6, 3, 7, 2, 4",
                 "solution 92: rows 8, 4, 1, 3, 6, 2, 7, 5"]:
        sys.exit("the list reads %r" % lines)
    print("Find all solutions: 92 solutions,", " | ".join(lines))

    coexisting = control(velmora, "Find largest set of co-existing solutions")
    press(coexisting)
    six = ["Best so far, %d fits" % n for n in (2, 10, 16, 30, 51, 80)]
    wait_for("the end of the co-existing search",
             lambda: enabled(wirth) and column(results, 1, 6, 2) == six)
    print("co-existing search: six solutions,", " | ".join(six))

    press(control(velmora, "Find smallest set of covering solutions"))
    # Each results cell says its heading first, each square where it stands.
    def cover():
        cells = column(results, 0, 12, 1)
        if all(cell.startswith("Best set, ") and cell != "Best set, empty" for cell in cells):
            return [cell[len("Best set, "):] for cell in cells]
        return None

    twelve = wait_for("the twelve members of the cover", cover)
    squares = {board.getChildAtIndex(i).name.rpartition("solution ")[2] for i in range(64)}
    if len(twelve) != 12 or squares != set(twelve):
        sys.exit("the cover reads %r, the board %r" % (twelve, sorted(squares)))
    print("covering search: twelve solutions,", ", ".join(twelve), "on all 64 squares")


if __name__ == "__main__":
    main()
