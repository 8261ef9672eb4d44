// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>
#include <QTransform>

class QFrame;
class QPainter;
class QPalette;
class QWidget;

// Paints grid lines and the areas between them in the device's own pixels, so that every line
// is equally wide at any scale factor: a logical edge falls on the device pixel boundary
// nearest to it, counted from the device's origin, whatever widget or part of it repaints.
// While it lives the painter works in device pixels; it gives back the logical ones after.
class DevicePixels
{
public:
    // The line between columns stands at each cell's trailing edge: its right in a left-to-right
    // layout, its left in a right-to-left one.
    explicit DevicePixels(QPainter &painter, Qt::LayoutDirection direction = Qt::LeftToRight);
    ~DevicePixels();
    DevicePixels(const DevicePixels &) = delete;
    DevicePixels &operator=(const DevicePixels &) = delete;

    // The device pixels that a logical rectangle covers, its edges on pixel boundaries.
    QRect area(const QRect &logical) const;
    // The width of a line in device pixels: a whole number of them, at least one.
    int lineWidth() const { return m_lineWidth; }
    QRect sideLine(const QRect &area) const;
    QRect bottomLine(const QRect &area) const;
    // The area without its side and bottom lines.
    QRect inside(const QRect &area) const;

    void fill(const QRect &area, const QColor &colour) const;
    // The width of a focus ring: two lines, at least two device pixels.
    int ringWidth() const { return 2 * m_lineWidth; }
    // A solid ring of `width` device pixels along the inside of the area's edges.
    void ring(const QRect &area, const QColor &colour, int width) const;
    // A frame of one line just outside the device pixels of the logical rectangle, so that it
    // meets what is painted there with no gap and is equally wide on every side, whatever the
    // scale leaves over between a widget's edge and its content.
    void frameAround(const QRect &logical, const QColor &line) const;

    // WCAG's contrast ratio, from 1 (the same colour) to 21 (black on white).
    static double contrast(const QColor &a, const QColor &b);
    // A line colour from the palette that stands out from the cells' background by at least
    // 2:1, in a light theme and in a dark one: the palette's Mid, moved towards the text
    // colour where it is too close to the background.
    static QColor lineColour(const QPalette &palette);
    // A focus ring's colour: the palette's Highlight, moved towards black or white, whichever
    // stands out more, until it stands out from the fill it surrounds by at least 3:1.
    static QColor focusColour(const QPalette &palette, const QColor &fill);
    // The same around an item of a view, filled with the highlight where it is selected.
    static QColor itemFocusColour(const QPalette &palette, bool selected);
    // A scroll area's frame of one line in the given colour, around its contents.
    static void paintFrame(QFrame &frame, const QColor &line);
    // What a focus ring needs inside a frame of one line to be ringWidth() wide, along the
    // edges of the frame's viewport.
    static void paintInnerRing(QWidget &viewport, const QColor &colour);

private:
    QPainter &m_painter;
    QTransform m_logical;
    QTransform m_toDevice;
    int m_lineWidth;
    bool m_rightToLeft;
};
