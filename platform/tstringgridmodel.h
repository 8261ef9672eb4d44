// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>

#include <functional>
#include <vector>

// The texts of a string grid, column first. Columns removed by lowering the column count keep
// their texts and show them again when the count grows. The fixed rows at the top are served
// as the horizontal header.
class TStringGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TStringGridModel(QObject *parent = nullptr);

    const QString &cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);

    int colCount() const { return m_colCount; }
    void setColCount(int count);
    int gridRowCount() const { return m_rowCount; }
    void setGridRowCount(int count);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int count);
    // What the accessible text of a cell is made from, given its column and grid row.
    using SpokenCell = std::function<QString(int col, int row)>;
    void setSpokenCell(SpokenCell spoken) { m_spokenCell = std::move(spoken); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::vector<std::vector<QString>> m_columns;
    int m_colCount = 5;
    int m_rowCount = 5;
    int m_fixedRows = 1;
    SpokenCell m_spokenCell;
};
