// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "itemsaccessible.h"

#include <QAbstractItemView>
#include <QPointer>

namespace {

// One item: what it says, where it is, and its states, read from the view each time.
class ItemAccessible : public QAccessibleInterface
{
public:
    // The role function is held by reference: it is the m_itemRole of the ItemsAccessible that
    // makes this item, so the item must not outlive that object.
    ItemAccessible(QAbstractItemView *view, int col, int row, const ItemsAccessible::ItemRole &role)
        : m_view(view)
        , m_col(col)
        , m_row(row)
        , m_role(role)
    { }

    // The place is looked up anew at each call, so an item turns invalid once its view is gone or
    // its row or column lies past the model's end. The answers below then come back empty.
    bool isValid() const override { return m_view && index().isValid(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_view.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override
    {
        return isValid() ? m_role(index()) : QAccessible::NoRole;
    }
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
        // visualRect counts from the viewport's corner, not the view's, which may have headers or
        // a frame before it, so the viewport does the mapping to the screen.
        const QRect shown = m_view->visualRect(index());
        return { m_view->viewport()->mapToGlobal(shown.topLeft()), shown.size() };
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        const QModelIndex here = index();
        state.focusable = true;
        state.selectable = true;
        state.focused = m_view->hasFocus() && m_view->currentIndex() == here;
        state.selected = m_view->selectionModel()->isSelected(here);
        // An item scrolled out of the viewport still counts as a child and is only marked
        // invisible.
        state.invisible = !m_view->viewport()->rect().intersects(m_view->visualRect(here));
        return state;
    }

private:
    QModelIndex index() const
    {
        // Built from row and column, not kept as a persistent index: the item stands for a place,
        // and after a sort it tells whatever stands there now.
        return m_view && m_view->model() ? m_view->model()->index(m_row, m_col) : QModelIndex();
    }

    QPointer<QAbstractItemView> m_view;
    int m_col;
    int m_row;
    const ItemsAccessible::ItemRole &m_role;
};

} // namespace

ItemsAccessible::ItemsAccessible(QAbstractItemView *view, QAccessible::Role role, ItemRole itemRole)
    : QAccessibleWidget(view, role)
    , m_itemRole(std::move(itemRole))
{ }

ItemsAccessible::~ItemsAccessible()
{
    // The items were registered with QAccessible, which holds them by id until they are deleted
    // here. This runs before the members are destroyed, so m_itemRole outlives the items that
    // refer to it.
    for (const auto &[place, id] : m_items)
        QAccessible::deleteAccessibleInterface(id);
}

QAbstractItemView *ItemsAccessible::view() const
{
    return static_cast<QAbstractItemView *>(widget());
}

int ItemsAccessible::indexOf(const QModelIndex &item)
{
    // Counts along each row: with 3 columns, row 2 and column 1 give 2 * 3 + 1 = 7. The item must
    // be valid, since an invalid index has no model.
    return item.row() * item.model()->columnCount() + item.column();
}

int ItemsAccessible::childCount() const
{
    const QAbstractItemModel *model = view()->model();
    return model ? model->rowCount() * model->columnCount() : 0;
}

QAccessibleInterface *ItemsAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const int cols = view()->model()->columnCount();
    // The reverse of indexOf, column first: with 3 columns, index 7 gives column 1 and row 2. The
    // range check above has ruled out a model without columns, so the division is never by zero.
    const std::pair place(index % cols, index / cols);
    auto found = m_items.find(place);
    if (found == m_items.end())
        found = m_items
                    .emplace(place,
                        QAccessible::registerAccessibleInterface(
                            new ItemAccessible(view(), place.first, place.second, m_itemRole)))
                    .first;
    return QAccessible::accessibleInterface(found->second);
}

int ItemsAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Items are found by identity. One whose place has left the model may still be in the map,
    // hence the validity test, and the index is worked out from the present column count, not the
    // one at the item's making.
    for (const auto &[place, id] : m_items)
        if (QAccessible::accessibleInterface(id) == child && child->isValid())
            return indexOf(view()->model()->index(place.second, place.first));
    return -1;
}

QAccessibleInterface *ItemsAccessible::childAt(int x, int y) const
{
    const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    return at.isValid() ? child(indexOf(at)) : nullptr;
}

QAccessibleInterface *ItemsAccessible::focusChild() const
{
    const QModelIndex current = view()->currentIndex();
    // The same condition as the focused state of an item: a current item counts only while the
    // view itself has the keyboard focus.
    if (!view()->hasFocus() || !current.isValid())
        return nullptr;
    return child(indexOf(current));
}
