// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "preparedtexts.h"

#include <QWidget>

#include <vector>

// The leanest grid we could write for the search's live display: fixed cells, each text laid
// out once and drawn with plain QPainter calls, and each write repainting only its own cell, or
// only what the cell's old and new text cover. No headings, scrolling, selection or
// accessibility: it is the floor the real grid is measured against.
class LeanGrid : public QWidget
{
public:
    enum class Repaint { WholeCell, TextOnly };

    LeanGrid(int cols, int rows, int cellWidth, int cellHeight, Repaint repaint, QWidget *parent);

    const QString &cell(int col, int row) const { return m_cells[index(col, row)]; }
    void setCell(int col, int row, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::size_t index(int col, int row) const { return std::size_t(row * m_cols + col); }
    QRect cellRect(int col, int row) const;
    QRect textArea(const QRect &cell, const QString &text);

    int m_cols;
    int m_rows;
    int m_cellWidth;
    int m_cellHeight;
    Repaint m_repaint;
    std::vector<QString> m_cells;
    PreparedTexts m_texts;
};
