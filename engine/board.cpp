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

std::uint64_t CoveredSquares(const TBoard &board)
{
    // Without a branch a square: whether a square is covered follows no pattern a processor
    // could predict, and a greedy step asks this of every square.
    std::uint64_t covered = 0;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r)
            covered |= std::uint64_t(board[c][r] != 0) << (8 * (c - 1) + (r - 1));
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
