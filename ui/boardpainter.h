// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "preparedtexts.h"
#include "tcellpainter.h"

#include <QStringList>

#include <utility>

// The board's look: the squares of a chessboard, each solution on the board in a colour of its
// own (from BoardColours, by the rank of its number among those shown) with its number on its
// squares. Selection and focus are outlines, never fills.
class BoardPainter : public TCellPainter
{
public:
    bool showsGridLines() const override { return false; }
    QColor background(const QPalette &palette) const override;
    QColor frame(const QPalette &palette) const override;
    bool beginPaint(const TStringGrid &grid) override;
    void paintArea(const DevicePixels &device, const QRect &area, const TCellState &cell,
        const QPalette &palette) const override;
    void paintText(QPainter &painter, const QRect &rect, const TCellState &cell,
        const QPalette &palette, const QFont &font) const override;

private:
    std::pair<QColor, QColor> squareColours(const TCellState &cell) const;

    // The numbers on the board in ascending order, as last painted.
    QStringList m_numbers;
    mutable PreparedTexts m_texts;
};
