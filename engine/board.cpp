// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "types.h"

void ClearBoard(TBoard &board)
{
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r)
            board[c][r] = 0;
}

int CountCovered(TBoard board)
{
    int covered = 0;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r)
            if (board[c][r] != 0)
                ++covered;
    return covered;
}

std::uint64_t SquaresOf(const TSolution &solution)
{
    static const TRangeArray<std::uint8_t, 1, 8> RowBits = [] {
        TRangeArray<std::uint8_t, 1, 8> bits;
        for (int r = 1; r <= 8; ++r)
            bits[r] = static_cast<std::uint8_t>(1u << (r - 1));
        return bits;
    }();
    std::uint64_t squares = 0;
    for (int c = 1; c <= 8; ++c)
        squares |= std::uint64_t(RowBits[solution[c]]) << (8 * (c - 1));
    return squares;
}
