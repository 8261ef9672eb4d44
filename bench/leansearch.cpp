// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "leansearch.h"

#include "leangrid.h"
#include "queens.h"

#include <QCoreApplication>

LeanSearchWindow::LeanSearchWindow(LeanGrid::Repaint repaint)
    : m_results(new LeanGrid(2, 20, 65, 19, repaint, this))
    , m_board(new LeanGrid(8, 8, 33, 33, LeanGrid::Repaint::WholeCell, this))
{
    resize(688, 504);
    m_results->setGeometry(192, 208, 161, 265);
    m_board->setGeometry(400, 208, 273, 265);
    const std::vector<QueenRows> solutions = queensSolutions();
    for (int n = 1; n <= 92; ++n)
        m_rows[n] = solutions[std::size_t(n - 1)];
}

void LeanSearchWindow::run()
{
    m_results->setCell(0, 0, QStringLiteral("Current"));
    m_results->setCell(1, 0, QStringLiteral("Best so far"));
    tryDepth(1, TBoard());
}

void LeanSearchWindow::tryDepth(int depth, TBoard board)
{
    for (int n = 1; n <= 92; ++n) {
        const std::array<int, 8> &rows = m_rows[n];
        bool fits = true;
        for (int c = 1; c <= 8 && fits; ++c)
            fits = board[c][rows[c - 1] + 1] == 0;
        if (!fits)
            continue;
        for (int c = 1; c <= 8; ++c)
            board[c][rows[c - 1] + 1] = static_cast<std::uint8_t>(depth);
        ++m_placements;
        m_results->setCell(0, depth, QString::number(n) + QStringLiteral(" fits"));
        m_chosenAt[depth] = n;
        if (depth > m_bestDepth) {
            showNewBest(depth);
            m_bestDepth = depth;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        tryDepth(depth + 1, board);
        for (int c = 1; c <= 8; ++c)
            board[c][rows[c - 1] + 1] = 0;
        m_results->setCell(0, depth, QString());
    }
}

void LeanSearchWindow::showNewBest(int depth)
{
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r)
            m_board->setCell(c, r, QString());
    for (int r = 1; r <= depth; ++r) {
        m_results->setCell(1, r, m_results->cell(0, r));
        const int v = m_chosenAt[r];
        for (int c = 0; c < 8; ++c)
            m_board->setCell(c, m_rows[v][c], QString::number(v));
    }
}
