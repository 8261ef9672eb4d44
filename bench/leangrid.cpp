// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "leangrid.h"

#include <QPaintEvent>
#include <QPainter>

// Draws a fixed grid of texts while repainting little. setCell stores a text and marks an area
// stale; paintEvent later redraws the cells that the stale area's bounding rectangle touches. In
// the text-only mode that area is measured from the same prepared texts that paintEvent draws.
LeanGrid::LeanGrid(
    int cols, int rows, int cellWidth, int cellHeight, Repaint repaint, QWidget *parent)
    : QWidget(parent)
    , m_cols(cols)
    , m_rows(rows)
    , m_cellWidth(cellWidth)
    , m_cellHeight(cellHeight)
    , m_repaint(repaint)
    , m_cells(std::size_t(cols * rows))
{
    // Qt then does not erase the background, so paintEvent must fill each cell before drawing its
    // text.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LeanGrid::setCell(int col, int row, const QString &text)
{
    QString &cell = m_cells[index(col, row)];
    const QRect rect = cellRect(col, row);
    // Measured before the old text is overwritten: its area must be repainted too, or ink outside
    // the new text would stay.
    update(m_repaint == Repaint::WholeCell ? rect : textArea(rect, cell) | textArea(rect, text));
    cell = text;
}

QRect LeanGrid::cellRect(int col, int row) const
{
    return { col * m_cellWidth, row * m_cellHeight, m_cellWidth, m_cellHeight };
}

// The last pixel row and column of a cell are its grid lines.
QRect LeanGrid::textArea(const QRect &cell, const QString &text)
{
    if (text.isEmpty())
        return {};
    return m_texts.get(text, font()).inkInCell(cell.adjusted(0, 0, -1, -1));
}

void LeanGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const int firstCol = std::max(0, dirty.left() / m_cellWidth);
    // QRect::right() is the last pixel inside, so with 65-pixel cells dirty pixels 60 to 70 give
    // columns 0 to 1.
    const int lastCol = std::min(m_cols - 1, dirty.right() / m_cellWidth);
    const int firstRow = std::max(0, dirty.top() / m_cellHeight);
    const int lastRow = std::min(m_rows - 1, dirty.bottom() / m_cellHeight);
    for (int col = firstCol; col <= lastCol; ++col) {
        for (int row = firstRow; row <= lastRow; ++row) {
            const QRect rect = cellRect(col, row);
            painter.fillRect(rect.adjusted(0, 0, -1, -1), Qt::white);
            painter.setPen(Qt::black);
            const QString &text = m_cells[index(col, row)];
            if (!text.isEmpty()) {
                const PreparedText &prepared = m_texts.get(text, font());
                painter.drawStaticText(
                    prepared.originInCell(rect.adjusted(0, 0, -1, -1)), prepared.laidOut);
            }
            painter.setPen(Qt::gray);
            // The fill left these pixels out: a 65-pixel cell at 0 is filled from 0 to 63 and
            // ruled at 64.
            painter.drawLine(rect.topRight(), rect.bottomRight());
            painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        }
    }
}
