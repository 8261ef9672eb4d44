// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "leangrid.h"
#include "types.h"

#include <QWidget>

#include <array>
#include <cstdint>

// The co-existing search with the same fit test on a copied board, the same cell writes and
// one dispatch per placement, drawn on lean grids in a bare window of the real one's size:
// only the display differs from the real window's search.
class LeanSearchWindow : public QWidget
{
public:
    explicit LeanSearchWindow(LeanGrid::Repaint repaint);

    void run();
    quint64 placements() const { return m_placements; }

private:
    void tryDepth(int depth, TBoard board);
    void showNewBest(int depth);

    LeanGrid *m_results;
    LeanGrid *m_board;
    std::array<std::array<int, 8>, 93> m_rows {};
    std::array<int, 93> m_chosenAt {};
    int m_bestDepth = 0;
    quint64 m_placements = 0;
};
