// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

// The rows (0 to 7) of a solution's queens, column 0 first.
using QueenRows = std::array<int, 8>;

// The 92 solutions in Wirth's order, found by plain backtracking, for the benchmark's own
// tools that work without the window.
inline std::vector<QueenRows> queensSolutions()
{
    std::vector<QueenRows> found;
    QueenRows rows {};
    auto place = [&](auto &&self, int column) -> void {
        for (int row = 0; row < 8; ++row) {
            bool safe = true;
            for (int c = 0; c < column && safe; ++c)
                safe = rows[c] != row && std::abs(rows[c] - row) != column - c;
            if (!safe)
                continue;
            rows[column] = row;
            if (column < 7)
                self(self, column + 1);
            else
                found.push_back(rows);
        }
    };
    place(place, 0);
    return found;
}

// A solution's squares as 64 bits, bit column * 8 + row.
inline std::uint64_t squaresOf(const QueenRows &rows)
{
    std::uint64_t squares = 0;
    for (int c = 0; c < 8; ++c)
        squares |= std::uint64_t(1) << (c * 8 + rows[c]);
    return squares;
}
