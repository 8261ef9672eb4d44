// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QTransform>
#include <QVarLengthArray>

#include <optional>

class QWidget;

// Copies pixels drawn beforehand into a window's backing store and flushes them, through Qt's
// own QBackingStore::beginPaint, endPaint and flush: what a repaint sends, without the paint
// event, the painter and the drawing (docs/design.md, "Cells copied into the backing store").
// Every area it marks painted it flushes before its caller returns, so that Qt's own record of
// what is still to flush stays as a repaint leaves it.
class StoreCopy
{
public:
    // Where a cell falls among the backing store's device pixels. At a fractional scale a cell's
    // corner falls part-way into a pixel, and its pixels depend on how far: its phase.
    struct Place
    {
        // The widget's corner in the window, in logical pixels.
        QPoint offset;
        // The device pixels of the cell, in the backing store.
        QRect pixels;
        // How far its corner falls from the first pixel's, in eighths of a pixel.
        QPoint phase;
        // The window's scale.
        qreal scale = 1;

        // Where an image of the cell stands in the backing store: a pixel more above and before
        // it, so that every coordinate drawn there is positive and rounds as in the store
        // (qRound takes a half away from zero).
        QRect image() const { return pixels.adjusted(-1, -1, 0, 0); }
        // From the widget's coordinates to the image's pixels: the store's own mapping but for a
        // shift by whole pixels. Asked only when a cell is drawn.
        QTransform toImage() const
        {
            const QPoint corner = image().topLeft();
            return { scale, 0, 0, scale, offset.x() * scale - corner.x(),
                offset.y() * scale - corner.y() };
        }
    };

    // The format in which a widget's pixels are drawn and copied, the backing store's own: a
    // text drawn in another one and converted differs (on a 16-bit screen). None at a scale
    // that is not a whole number of eighths, where a cell's pixels could not be drawn exactly
    // as they stand, and where the window takes no copies now: not on the screen, or at a
    // fractional scale with an alpha channel. Each held repaint asks it first, with the cells it
    // means to copy: the copies and the flush that follow use the window's scale, the widget's
    // place in it and whether those cells show the widget whole, as it read them.
    QImage::Format format(QWidget &widget, const QRect &cells);
    // The window's scale, as format() last read it.
    qreal scale() const { return m_scale; }
    // Copies an area inside a cell, both in the widget's coordinates, from the cell's pixels
    // drawn for its place (`pixels(place)`), at the next flush, if every pixel of the cell shows
    // the widget itself: inside it and all its parents, under no sibling or child. The pixels
    // are asked for only then. False, with nothing copied, where it cannot.
    template<typename Pixels>
    bool copy(const QWidget &widget, const QRect &cell, const QRect &area, Pixels pixels)
    {
        const std::optional<Place> place = placeToCopy(widget, cell);
        return place && queue(*place, area, pixels(*place));
    }
    // Writes all that was copied since the last flush into the store and flushes it, as one
    // paint and one flush of Qt's: called before anything else can touch the backing store.
    void flush(QWidget &widget);

private:
    std::optional<Place> placeToCopy(const QWidget &widget, const QRect &cell) const;
    bool queue(const Place &place, const QRect &area, const QImage &drawn);

    // Learnt from the backing store when first asked, and again at each copy.
    std::optional<QImage::Format> m_storeFormat;
    // As format() last read them.
    qreal m_scale = 1;
    QPoint m_offset;
    QRect m_wholeCells;
    // Each cell copied since the last flush, its area in the window's coordinates.
    struct Queued
    {
        Place place;
        QRect marked;
        QImage drawn;
    };
    QVarLengthArray<Queued, 8> m_queued;
    // All their areas.
    QRegion m_unflushed;
};
