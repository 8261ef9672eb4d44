// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preparedtexts.h"

#include <QFontMetricsF>
#include <QTransform>

QPointF PreparedText::originInCell(const QRect &cell, Qt::LayoutDirection direction) const
{
    constexpr qreal Inset = 3;
    const QSizeF size = laidOut.size();
    const qreal left = direction == Qt::RightToLeft
        ? cell.left() + cell.width() - Inset - size.width()
        : cell.left() + Inset;
    return { left, cell.top() + (cell.height() - size.height()) / 2 };
}

QRect PreparedText::inkInCell(const QRect &cell, Qt::LayoutDirection direction) const
{
    if (ink.isNull())
        return {};
    return ink.translated(originInCell(cell, direction)).toAlignedRect().adjusted(-1, -1, 1, 1)
        & cell;
}

const PreparedText &PreparedTexts::get(const QString &text, const QFont &font)
{
    if (font != m_font || m_texts.size() >= MaxTexts) {
        m_font = font;
        m_texts.clear();
    }
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        // The metrics measure from the baseline; a static text is drawn from its top.
        const QFontMetricsF metrics(font);
        const QRectF ink = text.isEmpty()
            ? QRectF()
            : metrics.boundingRect(text).translated(0, metrics.ascent());
        found = m_texts.insert(text, { laidOut, ink });
    }
    return *found;
}
