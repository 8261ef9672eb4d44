// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawncells.h"
#include "paintpaths.h"
#include "preparedtexts.h"
#include "storecopy.h"
#include "tapplication.h"
#include "tcellpainter.h"
#include "tstringgridmodel.h"

#include <QAccessible>
#include <QTableView>

#include <memory>
#include <optional>
#include <vector>

class DevicePixels;

// A grid of text cells addressed column first, both counted from 0. The fixed rows at the top
// are drawn as headings; the other cells can be navigated and selected but not edited.
// Painting is kept lean, since the program may rewrite a cell thousands of times a second.
class TStringGrid : public QTableView, private TApplication::HeldRepainter
{
    Q_OBJECT
    Q_PROPERTY(int ColCount READ ColCount WRITE setColCount)
    Q_PROPERTY(int RowCount READ RowCount WRITE setRowCount)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE setFixedCols)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE setFixedRows)
    Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE setDefaultColWidth)
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE setDefaultRowHeight)
    Q_PROPERTY(TScrollStyle ScrollBars READ ScrollBars WRITE setScrollBars)

public:
    enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
    Q_ENUM(TScrollStyle)

    explicit TStringGrid(QWidget *parent = nullptr);
    ~TStringGrid() override;

    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString &text);

    int ColCount() const;
    void setColCount(int count);
    int RowCount() const;
    void setRowCount(int count);
    int FixedCols() const { return 0; }
    void setFixedCols(int count);
    int FixedRows() const;
    void setFixedRows(int count);
    int DefaultColWidth() const { return m_defaultColWidth; }
    void setDefaultColWidth(int width);
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void setDefaultRowHeight(int height);
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void setScrollBars(TScrollStyle style);

    // What a screen reader says for a cell, given its column and row as Cells takes them; asked
    // only when one reads the cell. Without it, the cell's text.
    using SpokenCell = TStringGridModel::SpokenCell;
    void setSpokenCell(SpokenCell spoken);

    // Told to a screen reader as cells that each stand alone, not as a table of rows, which a
    // screen reader reads whole on a row change: on a board each square is a place of its own,
    // and a cell of the results says its column. The application installs it.
    static QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);

    // Paints the cells in the painter's look instead of as plain cells between lines.
    void setCellPainter(std::unique_ptr<TCellPainter> painter);

    TStringGridModel *gridModel() const { return m_model; }

    // How the held repaints went so far. The copy of cells drawn before can be switched off, so
    // that the benchmark can set it against Qt's own repaint.
    const PaintPathCounts &paintPathCounts() const { return m_paintPaths; }
    void setCopiesCells(bool copies) { m_copiesCells = copies; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
        const QList<int> &roles = QList<int>()) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    void makeHeldRepaint(std::span<const QRect> rects) override;
    std::optional<DrawnCells::Look> copyLook(const QRect &cells);
    bool copyCell(
        int col, int row, const QRect &cell, const QRect &area, const DrawnCells::Look &look);
    QImage drawnCell(const QRect &cell, const StoreCopy::Place &place, QImage::Format format);
    // Paints the cells that meet `dirty`, in the viewport's coordinates.
    void paintCells(QPainter &painter, const QRect &dirty);
    // The columns and rows that meet a rectangle of the viewport.
    struct CellSpan
    {
        int firstCol, lastCol, firstRow, lastRow;
    };
    CellSpan cellsMeeting(const QRect &rect) const;
    int colPitch() const;
    int rowPitch() const;
    QRect sectionRect(int col, int row) const;
    QRect cellInside(const QRect &section) const;
    std::optional<QRect> inkInCell(const QString &text) const;
    std::optional<QRect> &drawnInk(int col, int row);
    void forgetInk();
    // What every cell of one paint is drawn with.
    struct CellPainting
    {
        const QPalette &colours;
        const QColor &line;
    };
    const QColor &lineColour(const QPalette &colours) const;
    TCellState cellState(const QModelIndex &index) const;
    // `visible`: the viewport's device pixels, which a cell's focus ring keeps within.
    void paintArea(const DevicePixels &device, const QRect &rect, const QModelIndex &index,
        const CellPainting &cell, const QRect &visible) const;
    void paintText(QPainter &painter, const QRect &rect, const QModelIndex &index,
        const CellPainting &cell) const;
    void updateHeader();
    void keepTopRowWhole();

    TStringGridModel *m_model;
    int m_defaultColWidth = 64;
    int m_defaultRowHeight = 24;
    TScrollStyle m_scrollBars = ssBoth;
    std::unique_ptr<TCellPainter> m_cellPainter;
    // Per column and row, what the cell's last written text covers; none until written once.
    std::vector<std::vector<std::optional<QRect>>> m_drawnInk;
    mutable qint64 m_lineColourKey = 0;
    mutable QColor m_lineColour;
    mutable PreparedTexts m_cellTexts;
    StoreCopy m_storeCopy;
    DrawnCells m_drawnCells;
    bool m_copiesCells = true;
    PaintPathCounts m_paintPaths;
};
