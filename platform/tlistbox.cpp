// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tlistbox.h"

#include "currentitemspoken.h"
#include "devicepixels.h"
#include "dispatch.h"
#include "erangeerror.h"
#include "itemsaccessible.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Gives every line the list's item height.
class TItemHeightDelegate : public QStyledItemDelegate
{
public:
    TItemHeightDelegate(const int &height, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_height(height)
    { }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return { QStyledItemDelegate::sizeHint(option, index).width(), m_height };
    }

private:
    const int &m_height;
};

} // namespace

int TStrings::Add(const QString &text)
{
    return m_list.addLine(text);
}

int TStrings::Count() const
{
    return m_list.count();
}

QString TStrings::operator[](int index) const
{
    if (index < 0 || index >= m_list.count())
        throw ERangeError();
    return m_list.item(index)->text();
}

TListBox::TListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setItemDelegate(new TItemHeightDelegate(m_itemHeight, this));
    connect(this, &QListWidget::itemSelectionChanged, this, &TListBox::userSelectionChanged);
}

int TListBox::ItemIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::Clear()
{
    ++m_programChanges;
    clear();
    --m_programChanges;
}

void TListBox::setItemHeight(int height)
{
    m_itemHeight = height;
    doItemsLayout();
}

QAccessibleInterface *TListBox::accessibleInterface(const QString &, QObject *object)
{
    auto *list = qobject_cast<TListBox *>(object);
    if (!list)
        return nullptr;
    return new ItemsAccessible(list, QAccessible::List, [list](const QModelIndex &line) {
        return line.row() < list->HeadingLines() ? QAccessible::ColumnHeader
                                                 : QAccessible::ListItem;
    });
}

namespace {

// A line whose spoken text is made only when a screen reader asks for it: the list is filled
// anew at every press of a search button, and a screen reader reads a few of its lines.
class SpokenItem : public QListWidgetItem
{
public:
    SpokenItem(const QString &text, const TListBox::SpokenLine &spoken)
        : QListWidgetItem(text)
        , m_spoken(spoken)
    { }

    QVariant data(int role) const override
    {
        if (role != Qt::AccessibleTextRole || !listWidget())
            return QListWidgetItem::data(role);
        return m_spoken ? m_spoken(listWidget()->row(this), text()) : text();
    }

private:
    const TListBox::SpokenLine &m_spoken;
};

} // namespace

int TListBox::addLine(const QString &text)
{
    ++m_programChanges;
    addItem(new SpokenItem(text, m_spokenLine));
    --m_programChanges;
    return count() - 1;
}

void TListBox::userSelectionChanged()
{
    if (m_programChanges > 0)
        return;
    m_clickRaised = true;
    Dispatch(this, &TListBox::Click);
}

// The frame in device pixels, as wide on every side at any scale.
bool TListBox::event(QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return QListWidget::event(event);
    DevicePixels::paintFrame(*this, DevicePixels::lineColour(palette()));
    return true;
}

// The current line of the focused list gets a solid ring inside its own rectangle, which Qt
// repaints as the line stops being current.
void TListBox::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid())
        return;
    QPainter painter(viewport());
    const DevicePixels device(painter, layoutDirection());
    device.ring(device.area(visualRect(current)),
        DevicePixels::itemFocusColour(palette(), selectionModel()->isSelected(current)),
        device.ringWidth());
}

void TListBox::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    speakCurrentItemOnEntry(this);
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(
    const QModelIndex &index, const QEvent *event) const
{
    // Qt would clear the selection for a click on the blank area below the last line, and
    // toggle the selected line off for Ctrl+click and Ctrl+Space.
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!index.isValid()
        || command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void TListBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Clicking the line that is already selected still counts as choosing it, unless Ctrl
    // asks to take it back, which a single selection refuses.
    m_clickRaised = false;
    QListWidget::mousePressEvent(event);
    if (!m_clickRaised && !event->modifiers().testFlag(Qt::ControlModifier)) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid() && index.row() == ItemIndex())
            Dispatch(this, &TListBox::Click);
    }
}
