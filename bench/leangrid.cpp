#include "leangrid.h"

#include <QPaintEvent>
#include <QPainter>

LeanGrid::LeanGrid(int cols, int rows, int cellWidth, int cellHeight, QWidget *parent)
    : QWidget(parent)
    , m_cols(cols)
    , m_rows(rows)
    , m_cellWidth(cellWidth)
    , m_cellHeight(cellHeight)
    , m_cells(std::size_t(cols * rows))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LeanGrid::setCell(int col, int row, const QString &text)
{
    m_cells[index(col, row)] = text;
    update(cellRect(col, row));
}

QRect LeanGrid::cellRect(int col, int row) const
{
    return { col * m_cellWidth, row * m_cellHeight, m_cellWidth, m_cellHeight };
}

void LeanGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const int firstCol = std::max(0, dirty.left() / m_cellWidth);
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
                const QStaticText &laidOut = m_texts.get(text, font()).laidOut;
                painter.drawStaticText(
                    QPointF(rect.left() + 3,
                        rect.top() + (rect.height() - 1 - laidOut.size().height()) / 2),
                    laidOut);
            }
            painter.setPen(Qt::gray);
            painter.drawLine(rect.topRight(), rect.bottomRight());
            painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        }
    }
}
