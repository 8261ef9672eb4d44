// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class DevicePixels;
class QFont;
class QPainter;
class QPalette;
class TStringGrid;

// One cell as a grid paints it: where it stands and what it shows.
struct TCellState
{
    int col;
    int row;
    const QString &text;
    bool selected;
    bool focused;
};

// Paints a grid's cells in a look of its own, in place of the grid's plain cells and lines. The
// grid is handed one; it then repaints a rewritten cell whole, since the look may depend on the
// text.
class TCellPainter
{
public:
    virtual ~TCellPainter() = default;

    // Whether the grid draws its lines between the cells.
    virtual bool showsGridLines() const = 0;
    // The colour behind the cells, and that of the grid's frame.
    virtual QColor background(const QPalette &palette) const = 0;
    virtual QColor frame(const QPalette &palette) const = 0;

    // Called at the start of every paint; true when cells that were not rewritten look
    // different now, so that the whole grid must repaint.
    virtual bool beginPaint(const TStringGrid &grid) = 0;
    // A cell's area in device pixels, then its text in logical ones.
    virtual void paintArea(const DevicePixels &device, const QRect &area, const TCellState &cell,
        const QPalette &palette) const = 0;
    virtual void paintText(QPainter &painter, const QRect &rect, const TCellState &cell,
        const QPalette &palette, const QFont &font) const = 0;
};
