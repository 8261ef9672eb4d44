// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawncells.h"

size_t qHash(const DrawnCells::State &state, size_t seed)
{
    return qHashMulti(seed, state.text, state.selected, state.focusRing);
}

const QImage &DrawnCells::get(
    const Look &look, const State &state, const std::function<QImage()> &draw)
{
    if (!(look == m_look) || m_cells.size() >= MaxCells) {
        m_look = look;
        m_cells.clear();
    }
    auto found = m_cells.find(state);
    if (found == m_cells.end())
        found = m_cells.insert(state, draw());
    return *found;
}
