// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

#include <map>
#include <utility>

class TStringGrid;

// A grid told to a screen reader as a group of cells that each stand alone, without a table's
// rows: on a board each square is a place of its own, and a screen reader that reads a whole
// table row on every row change read eight squares for one key, and the results' empty rows
// whole. The cells are its children, row by row from the top, each with the grid's spoken text
// as its name, which says where it stands.
class CellsAccessible : public QAccessibleWidget
{
public:
    explicit CellsAccessible(TStringGrid *grid);
    ~CellsAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // The child index of a cell, as events about it name it.
    static int indexOf(const TStringGrid &grid, int col, int row);

    // Gives a grid that is read cell by cell this interface; the application installs it.
    static QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);

private:
    TStringGrid *grid() const;

    // Each cell's interface, made as a screen reader first asks for it, by column and row: a
    // column taken away leaves the others where they were.
    mutable std::map<std::pair<int, int>, QAccessible::Id> m_cells;
};
