// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "leangrid.h"
#include "searchwrites.h"

#include <QWidget>

// The search's writes drawn on lean grids in a bare window of the real one's size: only the
// display differs from the real window's search.
class LeanSearchWindow : public QWidget
{
public:
    explicit LeanSearchWindow(LeanGrid::Repaint repaint);

    void run() { m_search.run(); }
    quint64 placements() const { return m_search.placements(); }

private:
    LeanGrid *m_results;
    LeanGrid *m_board;
    SearchWrites<LeanGrid> m_search;
};
