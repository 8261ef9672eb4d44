// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "currentitemspoken.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QPointer>
#include <QTimer>

namespace {

void tellCurrentItem(QAbstractItemView *view)
{
    const QModelIndex current = view->currentIndex();
    if (!QAccessible::isActive() || !view->hasFocus() || !current.isValid())
        return;
    QAccessibleInterface *items = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface *item = items ? items->focusChild() : nullptr;
    if (!item)
        return;
    QAccessibleEvent focus(view, QAccessible::Focus);
    focus.setChild(items->indexOfChild(item));
    QAccessible::updateAccessibility(&focus);
}

} // namespace

// The view's own focus is told once its focus-in event has been handled, so the item's waits for
// the next dispatch, to come after it.
void speakCurrentItemOnEntry(QAbstractItemView *view)
{
    if (!QAccessible::isActive())
        return;
    QTimer::singleShot(0, view, [view = QPointer(view)] {
        if (view)
            tellCurrentItem(view);
    });
}
