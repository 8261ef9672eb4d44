// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardpainter.h"

#include "boardcolours.h"
#include "devicepixels.h"
#include "tstringgrid.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace {

// The texts on the board in ascending order: each gets the colour of its rank.
QStringList numbersOn(const TStringGrid &grid)
{
    QStringList numbers;
    for (int col = 0; col < grid.ColCount(); ++col)
        for (int row = grid.FixedRows(); row < grid.RowCount(); ++row) {
            const QString text = grid.Cells(col, row);
            if (!text.isEmpty() && !numbers.contains(text))
                numbers << text;
        }
    std::sort(numbers.begin(), numbers.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return numbers;
}

} // namespace

// Around a board, the window's own colour shows.
QColor BoardPainter::background(const QPalette &palette) const
{
    return palette.color(QPalette::Window);
}

QColor BoardPainter::frame(const QPalette &) const
{
    return QColor::fromRgb(BoardColours::Edge);
}

// A new set of numbers can change the colour of squares that were not rewritten.
bool BoardPainter::beginPaint(const TStringGrid &grid)
{
    QStringList numbers = numbersOn(grid);
    if (numbers == m_numbers)
        return false;
    m_numbers = std::move(numbers);
    return true;
}

// The focus is a solid ring along the square's edge, in device pixels, and the selection, where
// the focus is not, an inset frame, both in the colour that stands out from the square: every
// square keeps its fill, and no selection looks like a solution.
void BoardPainter::paintArea(
    const DevicePixels &device, const QRect &area, const TCellState &cell, const QPalette &) const
{
    const auto [fill, ink] = squareColours(cell);
    device.fill(area, fill);
    if (cell.focused)
        device.ring(area, ink, device.ringWidth());
}

void BoardPainter::paintText(QPainter &painter, const QRect &rect, const TCellState &cell,
    const QPalette &, const QFont &font) const
{
    const QColor ink = squareColours(cell).second;
    if (!cell.text.isEmpty()) {
        QFont bold = font;
        bold.setBold(true);
        bold.setPixelSize(std::max(8, rect.height() / 2));
        const QStaticText &laidOut = m_texts.get(cell.text, bold).laidOut;
        const QSizeF size = laidOut.size();
        painter.setFont(bold);
        painter.setPen(ink);
        painter.drawStaticText(QPointF(rect.left() + (rect.width() - size.width()) / 2,
                                   rect.top() + (rect.height() - size.height()) / 2),
            laidOut);
        painter.setFont(font);
    }
    // The ring marks the focused square; a frame inside both would crowd out its fill.
    if (cell.selected && !cell.focused) {
        painter.setPen(QPen(ink, 2));
        painter.drawRect(rect.adjusted(4, 4, -4, -4));
    }
}

// A square's fill and what stands out from it: a solution's squares all take its one colour,
// whatever square lies beneath.
std::pair<QColor, QColor> BoardPainter::squareColours(const TCellState &cell) const
{
    if (cell.text.isEmpty()) {
        const bool dark = (cell.row + cell.col) % 2 == 1;
        const QRgb square = dark ? BoardColours::DarkSquare : BoardColours::LightSquare;
        return { QColor::fromRgb(square), QColor::fromRgb(BoardColours::inkOn(square, 0)) };
    }
    const auto rank = std::size_t(std::max<qsizetype>(0, m_numbers.indexOf(cell.text)));
    const BoardColours::SolutionColour &colour
        = BoardColours::Solutions[rank % BoardColours::Solutions.size()];
    return { QColor::fromRgb(colour.fill), QColor::fromRgb(colour.text) };
}
