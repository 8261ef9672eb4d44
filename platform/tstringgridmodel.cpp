// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tstringgridmodel.h"

#include "erangeerror.h"

namespace {

// Stores cell texts by column and grid row, and serves them to Qt's views split in two: grid row 0
// becomes the horizontal header while there are fixed rows, and the rows below the fixed ones
// become the model's rows. Storage grows on writes, independently of the counts, which only decide
// what views see. Writes inside the counts signal the one header section or cell they touch.
const QString EmptyText;
const QList<int> DisplayRoles { Qt::DisplayRole };

} // namespace

TStringGridModel::TStringGridModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

const QString &TStringGridModel::cell(int col, int row) const
{
    if (col < 0 || row < 0)
        throw ERangeError();
    // A cell never written has no storage, so a lasting empty string is returned, since the result
    // is a reference.
    if (col >= int(m_columns.size()) || row >= int(m_columns[col].size()))
        return EmptyText;
    return m_columns[col][row];
}

void TStringGridModel::setCell(int col, int row, const QString &text)
{
    if (col < 0 || row < 0)
        throw ERangeError();
    if (col >= int(m_columns.size()))
        m_columns.resize(col + 1);
    std::vector<QString> &column = m_columns[col];
    // Sized for the whole grid at once, so filling a column downwards does not regrow it row by
    // row.
    if (row >= int(column.size()))
        column.resize(std::max(row + 1, m_rowCount));
    column[row] = text;

    // The text is kept, but views have no index for it yet.
    if (col >= m_colCount || row >= m_rowCount)
        return;
    if (row < m_fixedRows) {
        emit headerDataChanged(Qt::Horizontal, col, col);
    } else {
        // With one fixed row, grid row 3 is model row 2.
        const QModelIndex changed = index(row - m_fixedRows, col);
        emit dataChanged(changed, changed, DisplayRoles);
    }
}

void TStringGridModel::setColCount(int count)
{
    count = std::max(count, 1);
    if (count > m_colCount) {
        beginInsertColumns({}, m_colCount, count - 1);
        m_colCount = count;
        endInsertColumns();
    } else if (count < m_colCount) {
        // The range is inclusive: going from 5 columns to 3 removes 3 to 4. The texts stay in
        // m_columns.
        beginRemoveColumns({}, count, m_colCount - 1);
        m_colCount = count;
        endRemoveColumns();
    }
}

void TStringGridModel::setGridRowCount(int count)
{
    beginResetModel();
    // At least one row stays below the fixed ones, which also keeps the clamp in setFixedRows
    // valid.
    m_rowCount = std::max(count, m_fixedRows + 1);
    endResetModel();
}

void TStringGridModel::setFixedRows(int count)
{
    beginResetModel();
    m_fixedRows = std::clamp(count, 0, m_rowCount - 1);
    endResetModel();
}

int TStringGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount - m_fixedRows;
}

int TStringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_colCount;
}

QVariant TStringGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row() + m_fixedRows;
    if (role == Qt::DisplayRole)
        return cell(index.column(), row);
    if (role == Qt::AccessibleTextRole)
        return m_spokenCell ? m_spokenCell(index.column(), row) : cell(index.column(), row);
    return {};
}

QVariant TStringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal)
        return m_fixedRows > 0 ? cell(section, 0) : QString();
    // The rows have no headings; the hidden header that sizes them would otherwise tell a
    // screen reader a number of its own for each ("0 row header" on the board's top row).
    return QString();
}

Qt::ItemFlags TStringGridModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
