// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "leansearch.h"

#include <QCoreApplication>

// Builds two child grids, then the search that writes to them and, after each placement, runs
// pending events so that the grids can repaint between placements.
LeanSearchWindow::LeanSearchWindow(LeanGrid::Repaint repaint)
    : m_results(new LeanGrid(2, 20, 65, 19, repaint, this))
    , m_board(new LeanGrid(8, 8, 33, 33, LeanGrid::Repaint::WholeCell, this))
    , m_search(*m_results, *m_board, [] { QCoreApplication::processEvents(QEventLoop::AllEvents); })
{
    resize(688, 504);
    m_results->setGeometry(192, 208, 161, 265);
    m_board->setGeometry(400, 208, 273, 265);
}
