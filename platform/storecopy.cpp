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

// Row by row from the images' first bytes: QImage::scanLine checks for sharing at each call.
// Both images have the same format.
void copyRows(QImage &image, const QPoint &to, const QImage &drawn, const QRect &from)
{
    const auto pixelBytes = std::size_t(drawn.depth()) / 8;
    const auto bytes = std::size_t(from.width()) * pixelBytes;
    const auto targetLine = std::size_t(image.bytesPerLine());
    const auto sourceLine = std::size_t(drawn.bytesPerLine());
    uchar *target
        = image.bits() + std::size_t(to.y()) * targetLine + std::size_t(to.x()) * pixelBytes;
    const uchar *source = drawn.constBits() + std::size_t(from.y()) * sourceLine
        + std::size_t(from.x()) * pixelBytes;
    for (int y = 0; y < from.height(); ++y, target += targetLine, source += sourceLine)
        std::memcpy(target, source, bytes);
}

// The device pixels that QBackingStore marks and flushes for a rectangle of the window: it
// scales the corner and the size, each rounded (QHighDpi::scale, the same in Qt 6.4 to 6.11).
// At a fractional scale that may end a pixel short of, or past, where a painter's fill ends.
QRect storePixels(const QRect &rect, qreal scale)
{
    return { rect.topLeft() * scale, rect.size() * scale };
}

// The device pixels a painter fills for a rectangle: each edge rounded to the nearest pixel
// boundary, as the grid's lines and areas are (DevicePixels::area).
QRect filledPixels(const QRectF &rect)
{
    return { QPoint(qRound(rect.left()), qRound(rect.top())),
        QPoint(qRound(rect.right()) - 1, qRound(rect.bottom()) - 1) };
}

QImage::Format imageFormat(QPaintDevice *device)
{
    return device && device->devType() == QInternal::Image ? static_cast<QImage *>(device)->format()
                                                           : QImage::Format_Invalid;
}

bool isWhole(qreal scale)
{
    return scale == std::floor(scale);
}

} // namespace

// Whole eighths times whole logical pixels are exact in floating point: the pixel edges of a
// cell drawn apart then round exactly as they do where it stands.
QImage::Format StoreCopy::format(QWidget &widget, const QRect &cells)
{
    QWidget &window = *widget.window();
    m_scale = window.devicePixelRatio();
    m_offset = widget.mapTo(&window, QPoint());
    m_wholeCells = QRect();
    const QWindow *handle = window.windowHandle();
    QBackingStore *store = window.backingStore();
    if (!isWhole(m_scale * 8) || !handle || !handle->isExposed() || !store)
        return QImage::Format_Invalid;
    // At a fractional scale the store clears the pixels of its own rounding of an area first
    // where the window has an alpha channel, and they need not all be the cell's, which alone
    // is drawn.
    if (!isWhole(m_scale) && handle->format().hasAlpha())
        return QImage::Format_Invalid;
    if (!m_storeFormat) {
        store->beginPaint(QRegion());
        m_storeFormat = imageFormat(store->paintDevice());
        store->endPaint();
    }
    // Checked once for all the cells, and only where they do not all show whole, cell by cell.
    if (showsWhole(widget, cells))
        m_wholeCells = cells;
    return *m_storeFormat;
}

std::optional<StoreCopy::Place> StoreCopy::placeToCopy(
    const QWidget &widget, const QRect &cell) const
{
    if (!m_wholeCells.contains(cell) && !showsWhole(widget, cell))
        return std::nullopt;
    Place place;
    place.scale = m_scale;
    place.offset = m_offset;
    const QRectF exact(
        QPointF(cell.topLeft() + place.offset) * m_scale, QSizeF(cell.size()) * m_scale);
    place.pixels = filledPixels(exact);
    place.phase = ((exact.topLeft() - QPointF(place.pixels.topLeft())) * 8).toPoint();
    return place;
}

bool StoreCopy::queue(const Place &place, const QRect &area, const QImage &drawn)
{
    if (drawn.size() != place.image().size())
        return false;
    const QRect marked = area.translated(place.offset);
    m_queued.append({ place, marked, drawn });
    m_unflushed += marked;
    return true;
}

// What was queued goes into the store between one beginPaint and endPaint, and out in one
// flush: Qt's own flushes and scrolls later find nothing of it left.
void StoreCopy::flush(QWidget &widget)
{
    if (m_queued.isEmpty())
        return;
    QWidget &window = *widget.window();
    QBackingStore *store = window.backingStore();
    const qreal scale = m_scale;
    store->beginPaint(m_unflushed);
    QPaintDevice *device = store->paintDevice();
    // A store made anew may have another format: later cells are drawn in it.
    m_storeFormat = imageFormat(device);
    for (const Queued &cell : m_queued) {
        if (cell.marked.isEmpty())
            continue;
        const QRect to = storePixels(cell.marked, scale) & cell.place.pixels;
        const QRect from = to.translated(-cell.place.image().topLeft());
        if (QImage *image = writableImage(device, cell.drawn, to)) {
            copyRows(*image, to.topLeft(), cell.drawn, from);
        } else if (device) {
            QPainter painter(device);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
            painter.drawImage(QPointF(to.topLeft()), cell.drawn, QRectF(from));
        }
    }
    store->endPaint();
    store->flush(m_unflushed, window.windowHandle());
    m_queued.clear();
    m_unflushed = QRegion();
}
