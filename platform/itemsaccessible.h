// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

#include <functional>
#include <map>
#include <utility>

class QAbstractItemView;
class QModelIndex;

// A view told to a screen reader as its items, each a child of its own, row by row from the
// top, named by its spoken text (Qt::AccessibleTextRole), with the role the view gives it.
// Qt's own interface for views tells a table's rows, which a screen reader reads whole on a
// row change, and gives every line of a list the same role.
class ItemsAccessible : public QAccessibleWidget
{
public:
    using ItemRole = std::function<QAccessible::Role(const QModelIndex &item)>;
    ItemsAccessible(QAbstractItemView *view, QAccessible::Role role, ItemRole itemRole);
    ~ItemsAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // The child index of an item, as events about it name it.
    static int indexOf(const QModelIndex &item);

private:
    QAbstractItemView *view() const;

    ItemRole m_itemRole;
    // Each item's interface, made as a screen reader first asks for it, by column and row: a
    // column taken away leaves the others where they were.
    mutable std::map<std::pair<int, int>, QAccessible::Id> m_items;
};
