// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawncells.h"

size_t qHash(const DrawnCells::State &state, size_t seed)
{
    return qHashMulti(
        seed, state.text, state.selected, state.focusRing, state.phase.x(), state.phase.y());
}
