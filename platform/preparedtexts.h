// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QStaticText>

// A text laid out once for a font, and the pixels it covers when drawn with its top left at
// (0, 0): a repaint of a rewritten text need cover no more than the old and the new one.
struct PreparedText
{
    // Where the text is drawn from in a cell: a little in from its leading edge (the left, or
    // the right in a right-to-left layout), centred in the height.
    QPointF originInCell(const QRect &cell, Qt::LayoutDirection direction = Qt::LeftToRight) const;
    // The pixels the text covers when drawn there, a pixel more all round for rounding and
    // smoothing, within the cell; none for no text.
    QRect inkInCell(const QRect &cell, Qt::LayoutDirection direction = Qt::LeftToRight) const;

    QStaticText laidOut;
    QRectF ink;
};

// Texts laid out once for a font and drawn again from that layout: a grid rewrites the same
// few texts over and over. A change of font, or too many texts, starts it afresh.
class PreparedTexts
{
public:
    const PreparedText &get(const QString &text, const QFont &font);
    // The text as laid out for the font before, if it was; none yet otherwise.
    const PreparedText *find(const QString &text, const QFont &font) const;

private:
    static QRectF drawnInk(const QStaticText &laidOut, const QFont &font);

    static constexpr qsizetype MaxTexts = 512;

    QFont m_font;
    QHash<QString, PreparedText> m_texts;
};
