// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tstringgrid.h"

#include "currentitemspoken.h"
#include "devicepixels.h"
#include "itemsaccessible.h"
#include "tapplication.h"
#include "tgridheader.h"
#include "tstringgridmodel.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVarLengthArray>

namespace {

// A cell's size excludes the line drawn between it and the next one.
const int GridLineWidth = 1;

} // namespace

TStringGrid::TStringGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new TStringGridModel(this))
{
    setHorizontalHeader(new TGridHeader(this));
    setModel(m_model);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The paint routine fills the background itself (docs/performance.md, "The repaint path").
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
    // On top, so that its repaints check no sibling (docs/performance.md).
    viewport()->raise();
}

TStringGrid::~TStringGrid()
{
    TApplication::instance().forgetHeldRepaints(viewport());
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

// The grid draws no fixed columns; a layout that asks for them must not pass unnoticed.
void TStringGrid::setFixedCols(int count)
{
    if (count != 0)
        qFatal("TStringGrid: fixed columns are not supported (FixedCols = %d)", count);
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

void TStringGrid::setCellPainter(std::unique_ptr<TCellPainter> painter)
{
    forgetInk();
    m_cellPainter = std::move(painter);
    setShowGrid(!m_cellPainter || m_cellPainter->showsGridLines());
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
    int left = col * colPitch() - horizontalOffset();
    // Mirrored as the view's headings and hit-testing mirror it.
    if (isRightToLeft())
        left = viewport()->width() - left - colPitch();
    return { left, row * rowPitch() - verticalOffset(), colPitch(), rowPitch() };
}

// A cell without its lines, which stand at its bottom and its trailing edge.
QRect TStringGrid::cellInside(const QRect &section) const
{
    return isRightToLeft() ? section.adjusted(GridLineWidth, 0, 0, -GridLineWidth)
                           : section.adjusted(0, 0, -GridLineWidth, -GridLineWidth);
}

// The pixels a text covers in its cell, counted from the cell's top left; none for no text.
// Unknown for a text never drawn before, which is measured as it is first drawn, after the
// handler that wrote it: its cell repaints whole.
std::optional<QRect> TStringGrid::inkInCell(const QString &text) const
{
    if (text.isEmpty())
        return QRect();
    const PreparedText *prepared = m_cellTexts.find(text, font());
    if (!prepared)
        return std::nullopt;
    return prepared->inkInCell(cellInside(QRect(0, 0, colPitch(), rowPitch())), layoutDirection());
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

// The frame in device pixels, like the lines inside it.
bool TStringGrid::event(QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return QTableView::event(event);
    const QPalette &colours = palette();
    DevicePixels::paintFrame(
        *this, m_cellPainter ? m_cellPainter->frame(colours) : lineColour(colours));
    return true;
}

void TStringGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    speakCurrentItemOnEntry(this);
}

// Qt's table view tells a screen reader of its new current cell by its place in a table of rows,
// and also while another control has the focus: a column taken away by the program moves the
// current cell, and the reader would follow a focus that never moved. The grid tells the cell,
// and only while it has the focus.
void TStringGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous);
    if (hasFocus() && current.isValid() && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(ItemsAccessible::indexOf(current));
        QAccessible::updateAccessibility(&focus);
    }
    // Qt repaints the cells' visual rectangles, which leave out the line; right to left, the
    // line stands at a cell's left, and the ring beside it is past the rectangle's edge.
    for (const QModelIndex &index : { previous, current })
        if (index.isValid())
            viewport()->update(sectionRect(index.column(), index.row()));
}

QAccessibleInterface *TStringGrid::accessibleInterface(const QString &, QObject *object)
{
    auto *grid = qobject_cast<TStringGrid *>(object);
    if (!grid)
        return nullptr;
    return new ItemsAccessible(
        grid, QAccessible::Grouping, [](const QModelIndex &) { return QAccessible::Cell; });
}

void TStringGrid::setSpokenCell(SpokenCell spoken)
{
    m_model->setSpokenCell(std::move(spoken));
}

void TStringGrid::scrollContentsBy(int dx, int dy)
{
    TApplication::instance().makeHeldRepaints();
    QTableView::scrollContentsBy(dx, dy);
    keepTopRowWhole();
}

void TStringGrid::updateGeometries()
{
    QTableView::updateGeometries();
    // Without scroll bars the view never moves: the board's last line falls on its frame, and a
    // wheel, a drag or the keys would otherwise scroll its top row out of sight.
    if (m_scrollBars == ssNone) {
        verticalScrollBar()->setRange(0, 0);
        horizontalScrollBar()->setRange(0, 0);
    }
    keepTopRowWhole();
}

// At the end of its range Qt lines the last row up with the bottom and cuts the top row short
// under the heading. A grid scrolls by whole rows: the top row shows whole there too, and any
// room left is below the last row.
void TStringGrid::keepTopRowWhole()
{
    const QScrollBar *bar = verticalScrollBar();
    if (verticalScrollMode() != ScrollPerItem || bar->maximum() == 0
        || bar->value() != bar->maximum())
        return;
    QHeaderView *rows = verticalHeader();
    const int top = rows->sectionPosition(rows->logicalIndex(bar->value()));
    if (rows->offset() == top)
        return;
    rows->setOffset(top);
    viewport()->update();
}

void TStringGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        forgetInk();
    QTableView::changeEvent(event);
}

// A single rewritten cell, thousands of times a second during a search, repaints only the
// pixels of its old and its new text; anything else takes the view's general path. A screen
// reader listening is told of the change as the general path would tell it.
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
    // A painted look may change with the text: there the whole cell repaints.
    const std::optional<QRect> ink
        = m_cellPainter ? std::nullopt : inkInCell(m_model->cell(col, row + m_model->fixedRows()));
    const std::optional<QRect> before = std::exchange(drawnInk(col, row), ink);
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent changed(
            this, QAccessibleTableModelChangeEvent::DataChanged);
        changed.setFirstRow(row);
        changed.setLastRow(row);
        changed.setFirstColumn(col);
        changed.setLastColumn(col);
        QAccessible::updateAccessibility(&changed);
    }
    const QRect cell = sectionRect(col, row);
    if (!TApplication::instance().RepaintSoon(
            viewport(), before && ink ? (*before | *ink).translated(cell.topLeft()) : cell, this))
        ++m_paintPaths.repainted;
}

// On X, a held repaint copies each cell it meets as drawn before for its text and state into
// the backing store; a cell that cannot be copied so, partly hidden say, repaints as usual.
void TStringGrid::makeHeldRepaint(std::span<const QRect> rects)
{
    // Each cell the rectangles meet, with the part of it to show again: where more than one
    // meets a cell, their bounding rectangle inside the cell, which shows the cell as drawn all
    // the same, and the cell is copied once.
    struct Met
    {
        int col;
        int row;
        QRect cell;
        QRect area;
    };
    QVarLengthArray<Met, 8> met;
    QRect cells;
    for (const QRect &rect : rects) {
        const CellSpan span = cellsMeeting(rect);
        for (int col = span.firstCol; col <= span.lastCol; ++col)
            for (int row = span.firstRow; row <= span.lastRow; ++row) {
                const auto same = std::find_if(met.begin(), met.end(),
                    [col, row](const Met &cell) { return cell.col == col && cell.row == row; });
                if (same != met.end()) {
                    same->area |= rect & same->cell;
                } else {
                    const QRect cell = sectionRect(col, row);
                    met.append({ col, row, cell, rect & cell });
                    cells |= cell;
                }
            }
    }
    const std::optional<DrawnCells::Look> look = copyLook(cells);
    QRegion rest;
    quint64 copied = 0;
    quint64 repainted = 0;
    for (const Met &cell : met) {
        if (look && copyCell(cell.col, cell.row, cell.cell, cell.area, *look)) {
            ++copied;
        } else {
            rest += cell.area;
            ++repainted;
        }
    }
    m_storeCopy.flush(*viewport());
    if (!rest.isEmpty())
        viewport()->repaint(rest);
    m_paintPaths.copied += copied;
    m_paintPaths.repainted += repainted;
    qCDebug(lcPaintPaths) << objectName() << "held repaint:" << copied << "cells copied,"
                          << repainted << "repainted through Qt";
}

// What every cell copied in a held repaint is drawn in; none where cells are repainted as
// usual: in a painted look, on a background of a pattern anchored to the widget, or where the
// window takes no copies.
std::optional<DrawnCells::Look> TStringGrid::copyLook(const QRect &cells)
{
    const QPalette &colours = palette();
    if (!m_copiesCells || m_cellPainter
        || colours.brush(QPalette::Base).style() != Qt::SolidPattern)
        return std::nullopt;
    const QImage::Format format = m_storeCopy.format(*viewport(), cells);
    if (format == QImage::Format_Invalid)
        return std::nullopt;
    return DrawnCells::Look { colours.cacheKey(), colours.currentColorGroup(), font(),
        m_storeCopy.scale(), QSize(colPitch(), rowPitch()), layoutDirection(), format };
}

bool TStringGrid::copyCell(
    int col, int row, const QRect &cell, const QRect &area, const DrawnCells::Look &look)
{
    const QModelIndex index = m_model->index(row, col);
    DrawnCells::State state { m_model->cell(col, row + m_model->fixedRows()),
        selectionModel()->isSelected(index), hasFocus() && index == currentIndex(), QPoint() };
    return m_storeCopy.copy(
        *viewport(), cell, area, [&](const StoreCopy::Place &place) -> const QImage & {
            state.phase = place.phase;
            return m_drawnCells.get(
                look, state, [&] { return drawnCell(cell, place, look.format); });
        });
}

// A cell drawn apart by the paint routine, as it draws the cell where it stands but for a shift
// by whole device pixels.
QImage TStringGrid::drawnCell(
    const QRect &cell, const StoreCopy::Place &place, QImage::Format format)
{
    QImage image(place.image().size(), format);
    // The font at the viewport's resolution, as a painter on the viewport takes it.
    image.setDotsPerMeterX(qRound(viewport()->logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(viewport()->logicalDpiY() / 0.0254));
    QPainter painter(&image);
    painter.setFont(viewport()->font());
    painter.setLayoutDirection(layoutDirection());
    painter.setWorldTransform(place.toImage());
    paintCells(painter, cell);
    return image;
}

void TStringGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    paintCells(painter, event->rect());
}

void TStringGrid::paintCells(QPainter &painter, const QRect &dirty)
{
    const auto [firstCol, lastCol, firstRow, lastRow] = cellsMeeting(dirty);
    const QPalette &colours = palette();
    if (m_cellPainter) {
        painter.fillRect(dirty, m_cellPainter->background(colours));
        if (m_cellPainter->beginPaint(*this) && !dirty.contains(viewport()->rect()))
            viewport()->update();
    } else {
        const QBrush &background = colours.brush(QPalette::Base);
        if (background.style() == Qt::SolidPattern)
            painter.fillRect(dirty, background.color());
        else
            painter.fillRect(dirty, background);
    }
    const CellPainting cell { colours, lineColour(colours) };
    {
        // Areas and lines in device pixels, the same at every place and scale; then the texts.
        const DevicePixels device(painter, layoutDirection());
        const QRect visible = device.area(viewport()->rect());
        for (int col = firstCol; col <= lastCol; ++col)
            for (int row = firstRow; row <= lastRow; ++row)
                paintArea(device, sectionRect(col, row), m_model->index(row, col), cell, visible);
    }
    for (int col = firstCol; col <= lastCol; ++col)
        for (int row = firstRow; row <= lastRow; ++row)
            paintText(painter, sectionRect(col, row), m_model->index(row, col), cell);
}

TStringGrid::CellSpan TStringGrid::cellsMeeting(const QRect &rect) const
{
    // Columns counted from the leading edge: the right one in a right-to-left layout.
    const int leading = isRightToLeft() ? viewport()->width() - 1 - rect.right() : rect.left();
    const int trailing = isRightToLeft() ? viewport()->width() - 1 - rect.left() : rect.right();
    return { std::max(0, (leading + horizontalOffset()) / colPitch()),
        std::min(m_model->columnCount() - 1, (trailing + horizontalOffset()) / colPitch()),
        std::max(0, (rect.top() + verticalOffset()) / rowPitch()),
        std::min(m_model->rowCount() - 1, (rect.bottom() + verticalOffset()) / rowPitch()) };
}

const QColor &TStringGrid::lineColour(const QPalette &colours) const
{
    if (colours.cacheKey() != m_lineColourKey) {
        m_lineColourKey = colours.cacheKey();
        m_lineColour = DevicePixels::lineColour(colours);
    }
    return m_lineColour;
}

TCellState TStringGrid::cellState(const QModelIndex &index) const
{
    return { index.column(), index.row(),
        m_model->cell(index.column(), index.row() + m_model->fixedRows()),
        selectionModel()->isSelected(index), hasFocus() && index == currentIndex() };
}

void TStringGrid::paintArea(const DevicePixels &device, const QRect &rect, const QModelIndex &index,
    const CellPainting &cell, const QRect &visible) const
{
    const QRect area = device.area(rect);
    // A cell cut short at the viewport's edge shows its focus ring along that edge.
    const QRect shown = area & visible;
    if (m_cellPainter) {
        m_cellPainter->paintArea(device, shown, cellState(index), cell.colours);
        return;
    }
    const bool selected = selectionModel()->isSelected(index);
    if (selected)
        device.fill(device.inside(area), cell.colours.color(QPalette::Highlight));
    device.fill(device.sideLine(area), cell.line);
    device.fill(device.bottomLine(area), cell.line);
    // The current cell's ring stays inside the cell, in the device pixels that its own repaint
    // covers at every scale and direction: a ring drawn across its edge left stale pixels when
    // the current cell moved.
    if (hasFocus() && index == currentIndex())
        device.ring(device.inside(area) & shown,
            DevicePixels::itemFocusColour(cell.colours, selected), device.ringWidth());
}

void TStringGrid::paintText(
    QPainter &painter, const QRect &rect, const QModelIndex &index, const CellPainting &cell) const
{
    if (m_cellPainter) {
        m_cellPainter->paintText(painter, rect, cellState(index), cell.colours, font());
        return;
    }
    const QRect inside = cellInside(rect);
    const QString &text = m_model->cell(index.column(), index.row() + m_model->fixedRows());
    if (!text.isEmpty()) {
        const bool selected = selectionModel()->isSelected(index);
        painter.setPen(cell.colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const PreparedText &prepared = m_cellTexts.get(text, font());
        const QPointF origin = prepared.originInCell(inside, layoutDirection());
        // A text wider than its cell is cut at the cell's edge, as any repaint of it shows it.
        const bool overhangs = !inside.contains(prepared.ink.translated(origin).toAlignedRect());
        if (overhangs) {
            painter.save();
            painter.setClipRect(inside, Qt::IntersectClip);
        }
        painter.drawStaticText(origin, prepared.laidOut);
        if (overhangs)
            painter.restore();
    }
}
