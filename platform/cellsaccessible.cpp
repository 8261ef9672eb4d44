// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellsaccessible.h"

#include "tstringgrid.h"

#include <QPointer>

namespace {

// One cell: what it says, where it is, and its states, read from the grid each time.
class CellAccessible : public QAccessibleInterface
{
public:
    CellAccessible(TStringGrid *grid, int col, int row)
        : m_grid(grid)
        , m_col(col)
        , m_row(row)
    { }

    // The interface stays registered when the grid shrinks: a cell whose column or row is gone
    // turns invalid, and is valid again once the grid grows back. The null check comes first
    // because rows() reads the grid too.
    bool isValid() const override { return m_grid && m_col < m_grid->ColCount() && m_row < rows(); }
    // A cell has no QObject of its own; CellsAccessible finds it by the id it was registered
    // under.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_grid.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString &) override { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        return index().data(Qt::AccessibleTextRole).toString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualRect() answers in viewport coordinates, an accessible rect is in screen ones.
        const QRect shown = m_grid->visualRect(index());
        return { m_grid->viewport()->mapToGlobal(shown.topLeft()), shown.size() };
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const QModelIndex here = index();
        state.focusable = true;
        state.selectable = true;
        state.focused = m_grid->hasFocus() && m_grid->currentIndex() == here;
        state.selected = m_grid->selectionModel()->isSelected(here);
        state.invisible = !m_grid->viewport()->rect().intersects(m_grid->visualRect(here));
        return state;
    }

private:
    int rows() const { return m_grid->RowCount() - m_grid->FixedRows(); }
    // Reads the grid unchecked, so a caller makes sure of isValid() first.
    QModelIndex index() const { return m_grid->gridModel()->index(m_row, m_col); }

    QPointer<TStringGrid> m_grid;
    int m_col;
    int m_row;
};

} // namespace

CellsAccessible::CellsAccessible(TStringGrid *grid)
    : QAccessibleWidget(grid, QAccessible::Grouping)
{ }

CellsAccessible::~CellsAccessible()
{
    // The map holds only ids: Qt's cache has the interfaces, and deleting by id takes them out of
    // it.
    for (const auto &[place, id] : m_cells)
        QAccessible::deleteAccessibleInterface(id);
}

TStringGrid *CellsAccessible::grid() const
{
    return static_cast<TStringGrid *>(widget());
}

// Depends on the column count of the moment: with eight columns, column 2 of row 3 is 3 * 8 + 2 =
// 26, which child() takes apart again as 26 % 8 = 2 and 26 / 8 = 3.
int CellsAccessible::indexOf(const TStringGrid &grid, int col, int row)
{
    return row * grid.ColCount() + col;
}

int CellsAccessible::childCount() const
{
    return grid()->ColCount() * (grid()->RowCount() - grid()->FixedRows());
}

QAccessibleInterface *CellsAccessible::child(int index) const
{
    // This also keeps a grid without columns from the division by cols below, as its childCount()
    // is 0.
    if (index < 0 || index >= childCount())
        return nullptr;
    const int cols = grid()->ColCount();
    const std::pair place(index % cols, index / cols);
    auto found = m_cells.find(place);
    if (found == m_cells.end())
        found = m_cells
                    .emplace(place,
                        QAccessible::registerAccessibleInterface(
                            new CellAccessible(grid(), place.first, place.second)))
                    .first;
    return QAccessible::accessibleInterface(found->second);
}

int CellsAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // A registered cell whose column is gone must give -1, since its number would be another
    // cell's: column 1 of row 3, in a grid cut to one column, would give 3 * 1 + 1 = 4, which is
    // column 0 of row 4.
    for (const auto &[place, id] : m_cells)
        if (QAccessible::accessibleInterface(id) == child)
            return child->isValid() ? indexOf(*grid(), place.first, place.second) : -1;
    return -1;
}

QAccessibleInterface *CellsAccessible::childAt(int x, int y) const
{
    const QModelIndex at = grid()->indexAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
    return at.isValid() ? child(indexOf(*grid(), at.column(), at.row())) : nullptr;
}

QAccessibleInterface *CellsAccessible::focusChild() const
{
    const QModelIndex current = grid()->currentIndex();
    if (!grid()->hasFocus() || !current.isValid())
        return nullptr;
    // child() registers the cell if need be, so indexOfChild() can find it when tellCurrentItem()
    // asks for its index.
    return child(indexOf(*grid(), current.column(), current.row()));
}

QAccessibleInterface *CellsAccessible::accessibleInterface(const QString &, QObject *object)
{
    auto *grid = qobject_cast<TStringGrid *>(object);
    // A null answer leaves the object to the other accessibility factories.
    if (!grid || !grid->ReadCellByCell())
        return nullptr;
    return new CellsAccessible(grid);
}
