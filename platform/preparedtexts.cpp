// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preparedtexts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>

QPointF PreparedText::originInCell(const QRect &cell, Qt::LayoutDirection direction) const
{
    constexpr qreal Inset = 3;
    const QSizeF size = laidOut.size();
    // In a cell from 0 that is 100 wide, a text 40 wide starts at 3, or right to left at 0 + 100 -
    // 3 - 40 = 57.
    const qreal left = direction == Qt::RightToLeft
        ? cell.left() + cell.width() - Inset - size.width()
        : cell.left() + Inset;
    return { left, cell.top() + (cell.height() - size.height()) / 2 };
}

QRect PreparedText::inkInCell(const QRect &cell, Qt::LayoutDirection direction) const
{
    if (ink.isNull())
        return {};
    // The ink is measured from the text's own top left, so it moves with the origin. Aligning
    // rounds outwards, and the cut to the cell drops whatever a text larger than the cell
    // overhangs.
    return ink.translated(originInCell(cell, direction)).toAlignedRect().adjusted(-1, -1, 1, 1)
        & cell;
}

// What a text covers is found by drawing it, at the finest pixels a screen has: the font's
// metrics miss what no glyph measures, such as the boxes that stand for missing glyphs.
QRectF PreparedTexts::drawnInk(const QStaticText &laidOut, const QFont &font)
{
    if (laidOut.text().isEmpty())
        return {};
    const qreal scale = std::max(qreal(1), qGuiApp->devicePixelRatio());
    // Room all round for whatever overhangs the layout's box: slanted strokes, accents.
    const qreal room = QFontMetricsF(font).height();
    const QSizeF size = laidOut.size() + QSizeF(2 * room, 2 * room);
    // Only coverage is kept, one byte a pixel, so after the fill with 0 any other value is ink,
    // faint smoothed edges included.
    QImage image((size * scale).toSize(), QImage::Format_Alpha8);
    image.setDevicePixelRatio(scale);
    image.fill(0);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawStaticText(QPointF(room, room), laidOut);
    painter.end();
    // The bounds start inside out, so the first inked pixel sets all four; right stays -1 if
    // nothing was drawn.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (line[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    // Back from device pixels to the text's own coordinates: at scale 2 with room 20, inked
    // columns 46 to 85 give a left of 46 / 2 - 20 = 3 and a width of 40 / 2 = 20. The 1 is added
    // because right and bottom are themselves inked.
    return QRectF(left / scale - room, top / scale - room, (right + 1 - left) / scale,
        (bottom + 1 - top) / scale);
}

const PreparedText *PreparedTexts::find(const QString &text, const QFont &font) const
{
    if (font != m_font)
        return nullptr;
    const auto found = m_texts.constFind(text);
    return found == m_texts.constEnd() ? nullptr : &*found;
}

const PreparedText &PreparedTexts::get(const QString &text, const QFont &font)
{
    // Tested before the lookup, so a full store is emptied even for a text it holds. A reference
    // returned earlier may therefore dangle after the next call.
    if (font != m_font || m_texts.size() >= MaxTexts) {
        m_font = font;
        m_texts.clear();
    }
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        QStaticText laidOut(text);
        // Plain text keeps a text with angle brackets from being read as markup. The layout is
        // prepared with the font before drawnInk asks for its size.
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        found = m_texts.insert(text, { laidOut, drawnInk(laidOut, font) });
    }
    return *found;
}
