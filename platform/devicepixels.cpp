// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "devicepixels.h"

#include <QFrame>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace {

double luminance(const QColor &colour)
{
    const auto linear
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
        float(from.greenF() + (to.greenF() - from.greenF()) * share),
        float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// The first of `from` moved step by step towards `to` that stands out from the background by
// the contrast wanted; `to` itself where none does.
QColor standingOut(const QColor &from, const QColor &to, const QColor &background, double wanted)
{
    // Step 0 is the starting colour, so one with enough contrast already is not moved.
    for (int step = 0; step <= 10; ++step) {
        const QColor colour = mixed(from, to, step / 10.0);
        if (DevicePixels::contrast(colour, background) >= wanted)
            return colour;
    }
    return to;
}

} // namespace

double DevicePixels::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter; black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Scale 1.5 gives a line of 1 device pixel, scale 2 one of 2; the 1e-6 keeps a 2 that came out a
// hair too small from dropping to 1. m_toDevice has to stay declared before m_lineWidth, which is
// computed from it.
DevicePixels::DevicePixels(QPainter &painter, Qt::LayoutDirection direction)
    : m_painter(painter)
    , m_logical(painter.worldTransform())
    , m_toDevice(painter.deviceTransform())
    // A fractional scale rounds the line down: thinner, but the same everywhere.
    , m_lineWidth(std::max(1, int(std::floor(m_toDevice.m11() + 1e-6))))
    , m_rightToLeft(direction == Qt::RightToLeft)
{
    // The inverse cancels the whole way from logical to device coordinates, so the painter's
    // combined transform becomes the identity and one unit is one device pixel.
    m_painter.setWorldTransform(m_toDevice.inverted() * m_logical);
}

DevicePixels::~DevicePixels()
{
    // Uses the painter, so a DevicePixels has to be destroyed before it.
    m_painter.setWorldTransform(m_logical);
}

// The edges are rounded, not the width, so neighbours meet without gap or overlap. At scale 1.25,
// x 1 and width 3 give edges 1.25 and 5, thus pixels 1 to 4, and a neighbour at x 4 starts at
// pixel 5. The - 1 is there because QRect's right and bottom are the last pixels inside.
QRect DevicePixels::area(const QRect &logical) const
{
    const QPointF topLeft = m_toDevice.map(QPointF(logical.topLeft()));
    const QPointF bottomRight
        = m_toDevice.map(QPointF(logical.x() + logical.width(), logical.y() + logical.height()));
    return QRect(QPoint(qRound(topLeft.x()), qRound(topLeft.y())),
        QPoint(qRound(bottomRight.x()) - 1, qRound(bottomRight.y()) - 1));
}

QRect DevicePixels::sideLine(const QRect &area) const
{
    const int left = m_rightToLeft ? area.left() : area.right() + 1 - m_lineWidth;
    return { left, area.top(), m_lineWidth, area.height() };
}

QRect DevicePixels::bottomLine(const QRect &area) const
{
    return { area.left(), area.bottom() + 1 - m_lineWidth, area.width(), m_lineWidth };
}

QRect DevicePixels::inside(const QRect &area) const
{
    return m_rightToLeft ? area.adjusted(m_lineWidth, 0, 0, -m_lineWidth)
                         : area.adjusted(0, 0, -m_lineWidth, -m_lineWidth);
}

void DevicePixels::fill(const QRect &area, const QColor &colour) const
{
    m_painter.fillRect(area, colour);
}

void DevicePixels::frameAround(const QRect &logical, const QColor &line) const
{
    const QRect inner = area(logical);
    const int w = m_lineWidth;
    const QRect outer = inner.adjusted(-w, -w, w, w);
    fill({ outer.left(), outer.top(), outer.width(), w }, line);
    fill({ outer.left(), inner.bottom() + 1, outer.width(), w }, line);
    fill({ outer.left(), inner.top(), w, inner.height() }, line);
    fill({ inner.right() + 1, inner.top(), w, inner.height() }, line);
}

void DevicePixels::ring(const QRect &area, const QColor &colour, int width) const
{
    // Capped at half the area so that opposite sides do not overlap: a width of 3 in an area 10 by
    // 4 becomes 2, and the side strips are left with height 0.
    const int w = std::min({ width, area.width() / 2, area.height() / 2 });
    fill({ area.left(), area.top(), area.width(), w }, colour);
    fill({ area.left(), area.bottom() + 1 - w, area.width(), w }, colour);
    fill({ area.left(), area.top() + w, w, area.height() - 2 * w }, colour);
    fill({ area.right() + 1 - w, area.top() + w, w, area.height() - 2 * w }, colour);
}

QColor DevicePixels::lineColour(const QPalette &palette)
{
    return standingOut(palette.color(QPalette::Mid), palette.color(QPalette::Text),
        palette.color(QPalette::Base), 2.0);
}

QColor DevicePixels::focusColour(const QPalette &palette, const QColor &fill)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // The ratios to black and to white multiply to 21, so the larger is at least about 4.58 and
    // the 3.2 wanted below is within reach.
    const QColor &towards = contrast(black, fill) >= contrast(white, fill) ? black : white;
    // A little over 3:1, so that the rounding of a 16-bit screen keeps it there.
    return standingOut(palette.color(QPalette::Highlight), towards, fill, 3.2);
}

QColor DevicePixels::itemFocusColour(const QPalette &palette, bool selected)
{
    // On a selected item Highlight is both the fill and the starting colour, a contrast of 1, so
    // the ring's colour has to move away from it.
    return focusColour(palette, palette.color(selected ? QPalette::Highlight : QPalette::Base));
}

// The pixels between the widget's edge and its frame, if the scale leaves any, show the
// window behind it.
void DevicePixels::paintFrame(QFrame &frame, const QColor &line)
{
    QPainter painter(&frame);
    DevicePixels(painter).frameAround(frame.contentsRect(), line);
}

void DevicePixels::paintInnerRing(QWidget &viewport, const QColor &colour)
{
    QPainter painter(&viewport);
    const DevicePixels device(painter);
    // The frame's line is the outer half of the ring: at scale 2 a line is 2 pixels and the ring
    // 4, so 2 are painted here.
    device.ring(device.area(viewport.rect()), colour, device.ringWidth() - device.lineWidth());
}
