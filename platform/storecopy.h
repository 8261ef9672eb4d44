// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

class QWidget;

// Copies pixels drawn beforehand into a window's backing store and flushes them, through Qt's
// own QBackingStore::beginPaint, endPaint and flush: what a repaint sends, without the paint
// event, the painter and the drawing (docs/design.md, "Cells copied into the backing store").
// Every area it marks painted it flushes before its caller returns, so that Qt's own record of
// what is still to flush stays as a repaint leaves it.
class StoreCopy
{
public:
    // The format in which a widget's pixels are copied, or none at a scale of a fraction of a
    // pixel, where a cell's pixels depend on where it stands.
    QImage::Format format(const QWidget &widget) const;
    // Copies an area inside a cell, both in the widget's coordinates, from the cell's pixels drawn
    // at the widget's scale, if every pixel there shows the widget itself: inside it and all its
    // parents, under no sibling or child. The pixels are asked for only then. False, with
    // nothing copied, where it cannot.
    template<typename Pixels>
    bool copy(QWidget &widget, const QRect &cell, const QRegion &area, Pixels pixels)
    {
        return canCopy(widget, cell) && copyDrawn(widget, cell, area, pixels());
    }
    // Flushes all that was copied since the last flush, as one flush of Qt's: called before
    // anything else can touch the backing store.
    void flush(QWidget &widget);

private:
    static bool canCopy(const QWidget &widget, const QRect &cell);
    bool copyDrawn(QWidget &widget, const QRect &cell, const QRegion &area, const QImage &drawn);

    // Learnt from the backing store at the first copy; until then any format will do.
    QImage::Format m_storeFormat = QImage::Format_RGB32;
    // Copied and marked painted, in the window's coordinates, not flushed yet.
    QRegion m_unflushed;
};
