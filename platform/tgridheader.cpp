// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tgridheader.h"

#include "devicepixels.h"

#include <QPaintEvent>
#include <QPainter>

// Paints a grid's heading row as plain cells, in place of the style's header look. Each paint
// gathers the sections that meet the dirty rectangle, draws their faces and lines in device
// pixels, then writes the model's heading texts on top.
TGridHeader::TGridHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{ }

QRect TGridHeader::sectionRect(int section) const
{
    // Follows scrolling and mirroring, which the viewport position already includes.
    return { sectionViewportPosition(section), 0, sectionSize(section), viewport()->height() };
}

void TGridHeader::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect dirty = event->rect();
    const QPalette &colours = palette();
    // Beyond the last column lies the grid's own background.
    painter.fillRect(dirty, colours.color(QPalette::Base));
    QList<int> sections;
    for (int section = 0; section < count(); ++section)
        if (sectionRect(section).intersects(dirty))
            sections << section;
    {
        // The block ends before the texts, which are placed in the widget's own coordinates.
        const DevicePixels device(painter, layoutDirection());
        const QColor line = DevicePixels::lineColour(colours);
        for (int section : sections) {
            const QRect area = device.area(sectionRect(section));
            device.fill(device.inside(area), colours.color(QPalette::Button));
            device.fill(device.sideLine(area), line);
            device.fill(device.bottomLine(area), line);
        }
    }
    painter.setPen(colours.color(QPalette::ButtonText));
    for (int index : sections) {
        // A section 65 wide and 18 high at x 0 leaves its text 61 by 17, from x 3, or from x 1
        // right to left.
        const QRect section = sectionRect(index);
        // In from the leading edge as a cell's text is; the alignment mirrors with the layout.
        const QRect inside
            = isRightToLeft() ? section.adjusted(1, 0, -3, -1) : section.adjusted(3, 0, -1, -1);
        const QString text = model()->headerData(index, orientation()).toString();
        painter.drawText(inside, int(defaultAlignment()) | Qt::TextSingleLine, text);
    }
}
