// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storecopy.h"

#include <QBackingStore>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Whether the rectangle shows the widget itself, nothing painted over it.
bool showsWhole(const QWidget &widget, QRect rect)
{
    const auto covers = [&rect](const QObject *object) {
        if (!object->isWidgetType())
            return false;
        const auto *other = static_cast<const QWidget *>(object);
        return !other->isWindow() && other->isVisible() && other->geometry().intersects(rect);
    };
    if (std::any_of(widget.children().begin(), widget.children().end(), covers))
        return false;
    for (const QWidget *part = &widget;; part = part->parentWidget()) {
        if (!part->isVisible() || !part->updatesEnabled() || part->graphicsEffect()
            || !part->rect().contains(rect))
            return false;
        if (part->isWindow())
            return true;
        // A native window of its own has a backing store area of its own.
        if (part->internalWinId())
            return false;
        rect.translate(part->pos());
        // Siblings after it in the list stand in front of it.
        const QObjectList &siblings = part->parentWidget()->children();
        const auto self = std::find(siblings.begin(), siblings.end(), part);
        if (self == siblings.end() || std::any_of(self + 1, siblings.end(), covers))
            return false;
    }
}

// The backing store's image where it is one whose bytes can be written as they are: the
// image's own format and scale, and the rectangle inside it.
QImage *writableImage(QPaintDevice *device, const QImage &drawn, const QRect &target)
{
    auto *image
        = device && device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr;
    return image && image->format() == drawn.format() && image->rect().contains(target) ? image
                                                                                        : nullptr;
}

void copyRows(QImage &image, const QPoint &to, const QImage &drawn, const QRect &from)
{
    const auto bytes = std::size_t(from.width()) * std::size_t(drawn.depth()) / 8;
    const auto left = std::size_t(to.x()) * std::size_t(image.depth()) / 8;
    const auto fromLeft = std::size_t(from.x()) * std::size_t(drawn.depth()) / 8;
    for (int y = 0; y < from.height(); ++y)
        std::memcpy(
            image.scanLine(to.y() + y) + left, drawn.constScanLine(from.y() + y) + fromLeft, bytes);
}

} // namespace

QImage::Format StoreCopy::format(const QWidget &widget) const
{
    const qreal scale = widget.window()->devicePixelRatio();
    return scale == std::floor(scale) ? m_storeFormat : QImage::Format_Invalid;
}

bool StoreCopy::canCopy(const QWidget &widget, const QRect &cell)
{
    const QWindow *handle = widget.window()->windowHandle();
    return handle && handle->isExposed() && showsWhole(widget, cell);
}

bool StoreCopy::copyDrawn(
    QWidget &widget, const QRect &cell, const QRegion &area, const QImage &drawn)
{
    QWidget &window = *widget.window();
    QBackingStore *store = window.backingStore();
    const qreal scale = window.devicePixelRatio();
    if (!store || drawn.devicePixelRatio() != scale || drawn.size() != cell.size() * scale)
        return false;
    const QPoint offset = widget.mapTo(&window, QPoint());
    const QRegion marked = area.translated(offset);
    store->beginPaint(marked);
    QPaintDevice *device = store->paintDevice();
    // Later cells are drawn in the store's own format, and copied as bytes.
    if (device && device->devType() == QInternal::Image)
        m_storeFormat = static_cast<QImage *>(device)->format();
    for (const QRect &rect : area) {
        const QRect from((rect.topLeft() - cell.topLeft()) * scale, rect.size() * scale);
        const QPoint to = (rect.topLeft() + offset) * scale;
        if (QImage *image = writableImage(device, drawn, QRect(to, from.size()))) {
            copyRows(*image, to, drawn, from);
        } else if (device) {
            QPainter painter(device);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QRectF(rect.translated(offset)), drawn, QRectF(from));
        }
    }
    store->endPaint();
    m_unflushed += marked;
    return true;
}

// All that was marked goes out now: Qt's own flushes and scrolls later find nothing of it left.
void StoreCopy::flush(QWidget &widget)
{
    if (m_unflushed.isEmpty())
        return;
    QWidget &window = *widget.window();
    if (QBackingStore *store = window.backingStore())
        store->flush(m_unflushed, window.windowHandle());
    m_unflushed = QRegion();
}
