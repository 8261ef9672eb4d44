// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tstringgrid.h"

#include "tstringgridmodel.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>

namespace {

// A cell's size excludes the line drawn between it and the next one.
const int GridLineWidth = 1;

const QColor LightSquare(0xf0, 0xd9, 0xb5);
const QColor DarkSquare(0xb5, 0x88, 0x63);

// Distinct colours for the solutions on the board at once, light enough for dark numbers.
const QColor SolutionColours[] = {
    QColor(0x7f, 0xa7, 0xd6),
    QColor(0xf5, 0xa6, 0x5b),
    QColor(0xea, 0x7e, 0x80),
    QColor(0x8f, 0xd1, 0xcb),
    QColor(0x86, 0xc5, 0x76),
    QColor(0xf1, 0xd7, 0x6a),
    QColor(0xc5, 0x9a, 0xc0),
    QColor(0xff, 0xb6, 0xbe),
    QColor(0xb5, 0xc7, 0xe8),
    QColor(0xc8, 0xe2, 0x9a),
    QColor(0xa0, 0xe0, 0xf0),
    QColor(0xe0, 0xa0, 0xe0),
};

} // namespace

TStringGrid::TStringGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new TStringGridModel(this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The grid fills its own background in the painter it draws the cells with, so that a
    // repaint of one cell opens a single painter rather than one for the background as well.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalHeader()->hide();
    for (QHeaderView *header : { horizontalHeader(), verticalHeader() }) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setHighlightSections(false);
        header->setSectionsClickable(false);
    }
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setDefaultColWidth(m_defaultColWidth);
    setDefaultRowHeight(m_defaultRowHeight);
    connect(m_model, &TStringGridModel::headerDataChanged, this,
        [this] { horizontalHeader()->viewport()->update(); });
    // New columns show texts written while they were away; a reset moves every cell.
    connect(m_model, &QAbstractItemModel::columnsInserted, this, &TStringGrid::forgetInk);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TStringGrid::forgetInk);
    // The headings come from the heading row alone; a rewritten cell is none of their business.
    for (QHeaderView *header : { horizontalHeader(), verticalHeader() })
        disconnect(m_model, &QAbstractItemModel::dataChanged, header, nullptr);
    // The viewport repaints a cell thousands of times a second during a search; on top of the
    // grid's other children, none of them has to be checked for covering that cell.
    viewport()->raise();
    m_accessibilityActive = QAccessible::isActive();
    QAccessible::installActivationObserver(this);
}

TStringGrid::~TStringGrid()
{
    QAccessible::removeActivationObserver(this);
}

// Asked at every cell write; told only when a screen reader comes or goes.
void TStringGrid::accessibilityActiveChanged(bool active)
{
    m_accessibilityActive = active;
}

QString TStringGrid::Cells(int col, int row) const
{
    return m_model->cell(col, row);
}

void TStringGrid::setCells(int col, int row, const QString &text)
{
    m_model->setCell(col, row, text);
}

int TStringGrid::ColCount() const
{
    return m_model->colCount();
}

void TStringGrid::setColCount(int count)
{
    m_model->setColCount(count);
}

int TStringGrid::RowCount() const
{
    return m_model->gridRowCount();
}

void TStringGrid::setRowCount(int count)
{
    m_model->setGridRowCount(count);
}

void TStringGrid::setFixedCols(int count)
{
    Q_UNUSED(count);
}

int TStringGrid::FixedRows() const
{
    return m_model->fixedRows();
}

void TStringGrid::setFixedRows(int count)
{
    m_model->setFixedRows(count);
    updateHeader();
}

void TStringGrid::setDefaultColWidth(int width)
{
    forgetInk();
    m_defaultColWidth = width;
    horizontalHeader()->setDefaultSectionSize(width + GridLineWidth);
}

void TStringGrid::setDefaultRowHeight(int height)
{
    forgetInk();
    m_defaultRowHeight = height;
    verticalHeader()->setDefaultSectionSize(height + GridLineWidth);
    updateHeader();
}

void TStringGrid::setScrollBars(TScrollStyle style)
{
    m_scrollBars = style;
    const bool horizontal = style == ssHorizontal || style == ssBoth;
    const bool vertical = style == ssVertical || style == ssBoth;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TStringGrid::setChequered(bool chequered)
{
    forgetInk();
    m_chequered = chequered;
    setShowGrid(!chequered);
    viewport()->update();
}

void TStringGrid::updateHeader()
{
    QHeaderView *header = horizontalHeader();
    header->setVisible(m_model->fixedRows() > 0);
    header->setFixedHeight(m_defaultRowHeight + GridLineWidth);
}

// Every cell has the default size, so a cell's place follows from its column and row.
int TStringGrid::colPitch() const
{
    return m_defaultColWidth + GridLineWidth;
}

int TStringGrid::rowPitch() const
{
    return m_defaultRowHeight + GridLineWidth;
}

QRect TStringGrid::sectionRect(int col, int row) const
{
    return { col * colPitch() - horizontalOffset(), row * rowPitch() - verticalOffset(), colPitch(),
        rowPitch() };
}

// The pixels a text covers in its cell, counted from the cell's top left; none for no text.
QRect TStringGrid::inkInCell(const QString &text) const
{
    if (text.isEmpty())
        return {};
    return m_cellTexts.get(text, font())
        .inkInCell(QRect(0, 0, m_defaultColWidth, m_defaultRowHeight));
}

std::optional<QRect> &TStringGrid::drawnInk(int col, int row)
{
    if (col >= int(m_drawnInk.size()))
        m_drawnInk.resize(std::size_t(col) + 1);
    std::vector<std::optional<QRect>> &column = m_drawnInk[std::size_t(col)];
    if (row >= int(column.size()))
        column.resize(std::size_t(row) + 1);
    return column[std::size_t(row)];
}

// After this, the next write of each cell repaints the whole cell.
void TStringGrid::forgetInk()
{
    m_drawnInk.clear();
}

void TStringGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        forgetInk();
    QTableView::changeEvent(event);
}

// A single rewritten cell, thousands of times a second during a search, repaints only the
// pixels of its old and its new text; anything else, or a screen reader listening, takes the
// view's general path.
void TStringGrid::dataChanged(
    const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    if (topLeft != bottomRight || !topLeft.isValid()) {
        forgetInk();
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    const int col = topLeft.column();
    const int row = topLeft.row();
    // A board's squares change colour with their numbers: there the whole cell repaints.
    const std::optional<QRect> ink = m_chequered
        ? std::nullopt
        : std::optional(inkInCell(m_model->cell(col, row + m_model->fixedRows())));
    const std::optional<QRect> before = std::exchange(drawnInk(col, row), ink);
    if (m_accessibilityActive) {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    const QRect cell = sectionRect(col, row);
    if (!before || !ink) {
        viewport()->update(cell);
        return;
    }
    viewport()->update((*before | *ink).translated(cell.topLeft()));
}

void TStringGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect dirty = event->rect();
    const int rows = m_model->rowCount();
    const int cols = m_model->columnCount();
    const int firstCol = std::max(0, (dirty.left() + horizontalOffset()) / colPitch());
    const int lastCol = std::min(cols - 1, (dirty.right() + horizontalOffset()) / colPitch());
    const int firstRow = std::max(0, (dirty.top() + verticalOffset()) / rowPitch());
    const int lastRow = std::min(rows - 1, (dirty.bottom() + verticalOffset()) / rowPitch());

    // Looked up once a paint: each lookup asks whether the window is active.
    const QPalette &colours = palette();
    // Around a board, the window's own colour shows.
    const QBrush &background = colours.brush(m_chequered ? QPalette::Window : QPalette::Base);
    // A plain colour takes the painter's solid fill, quicker than its general brush fill.
    if (background.style() == Qt::SolidPattern)
        painter.fillRect(dirty, background.color());
    else
        painter.fillRect(dirty, background);
    const QStringList texts = m_chequered ? boardTexts() : QStringList();
    // A new set of numbers can change the colour of squares that were not rewritten.
    if (m_chequered && texts != m_paintedTexts) {
        m_paintedTexts = texts;
        if (!dirty.contains(viewport()->rect()))
            viewport()->update();
    }
    for (int col = firstCol; col <= lastCol; ++col) {
        for (int row = firstRow; row <= lastRow; ++row) {
            const QRect rect = sectionRect(col, row);
            const QModelIndex index = m_model->index(row, col);
            if (m_chequered) {
                paintSquare(painter, rect, index, colours, texts);
                continue;
            }
            paintCell(painter, rect.adjusted(0, 0, -GridLineWidth, -GridLineWidth), index, colours);
            painter.setPen(colours.color(QPalette::Mid));
            painter.drawLine(rect.topRight(), rect.bottomRight());
            painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        }
    }
}

void TStringGrid::paintCell(
    QPainter &painter, const QRect &rect, const QModelIndex &index, const QPalette &colours) const
{
    const QString &text = m_model->cell(index.column(), index.row() + m_model->fixedRows());
    const bool selected = selectionModel()->isSelected(index);
    if (selected)
        painter.fillRect(rect, colours.brush(QPalette::Highlight));
    if (!text.isEmpty()) {
        painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const PreparedText &prepared = m_cellTexts.get(text, font());
        painter.drawStaticText(prepared.originInCell(rect), prepared.laidOut);
    }
    if (hasFocus() && index == currentIndex()) {
        painter.setPen(QPen(colours.color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

// The texts on the board in ascending order: each gets the colour of its rank.
QStringList TStringGrid::boardTexts() const
{
    QStringList texts;
    for (int col = 0; col < m_model->columnCount(); ++col)
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QString &text = m_model->cell(col, row + m_model->fixedRows());
            if (!text.isEmpty() && !texts.contains(text))
                texts << text;
        }
    std::sort(texts.begin(), texts.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return texts;
}

void TStringGrid::paintSquare(QPainter &painter, const QRect &rect, const QModelIndex &index,
    const QPalette &colours, const QStringList &texts) const
{
    const bool dark = (index.row() + index.column()) % 2 == 1;
    const QString &text = m_model->cell(index.column(), index.row() + m_model->fixedRows());
    QColor fill = dark ? DarkSquare : LightSquare;
    if (!text.isEmpty()) {
        const auto rank = std::size_t(std::max<qsizetype>(0, texts.indexOf(text)));
        fill = SolutionColours[rank % std::size(SolutionColours)];
        if (dark)
            fill = fill.darker(112);
    }
    if (selectionModel()->isSelected(index))
        fill = colours.color(QPalette::Highlight);
    painter.fillRect(rect, fill);
    if (!text.isEmpty()) {
        QFont font = this->font();
        font.setBold(true);
        font.setPixelSize(std::max(8, rect.height() / 2));
        const QStaticText &laidOut = m_squareTexts.get(text, font).laidOut;
        const QSizeF size = laidOut.size();
        painter.setFont(font);
        painter.setPen(QColor(0x20, 0x20, 0x20));
        painter.drawStaticText(QPointF(rect.left() + (rect.width() - size.width()) / 2,
                                   rect.top() + (rect.height() - size.height()) / 2),
            laidOut);
        painter.setFont(this->font());
    }
    if (hasFocus() && index == currentIndex()) {
        painter.setPen(QPen(colours.color(QPalette::Highlight), 2));
        painter.drawRect(rect.adjusted(1, 1, -1, -1));
    }
}
