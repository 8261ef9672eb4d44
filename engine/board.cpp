// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "types.h"

#include <cstring>

void ClearBoard(TBoard &board)
{
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r)
            board[c][r] = 0;
}

int CountCovered(TBoard board)
{
    return SquareCount(CoveredSquares(board));
}

// A column's eight squares are read as one word, a byte a row, and each byte that is not 0
// gives one bit: a greedy step asks this of every square, twice, and whether a square is
// covered follows no pattern that a branch could predict.
std::uint64_t CoveredSquares(const TBoard &board)
{
    std::uint64_t covered = 0;
    for (int c = 1; c <= 8; ++c) {
        std::uint64_t rows;
        std::memcpy(&rows, &board[c][1], sizeof rows);
        // Each byte's bits or-ed into its lowest bit.
        rows |= rows >> 4;
        rows |= rows >> 2;
        rows |= rows >> 1;
        rows &= 0x0101010101010101;
        // Those eight bits gathered into the top byte, row 1 lowest.
        covered |= ((rows * 0x0102040810204080) >> 56) << (8 * (c - 1));
    }
    return covered;
}

// Marked on a board of its own, through the board's range checks.
std::uint64_t SquaresOf(const TSolution &solution)
{
    TBoard board;
    for (int c = 1; c <= 8; ++c)
        board[c][solution[c]] = 1;
    return CoveredSquares(board);
}
