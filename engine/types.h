// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "trangearray.h"

#include <bit>
#include <cstdint>

constexpr int SolutionCount = 92;

// The rows of one solution: element c (1 to 8) is the row of the queen in column c.
using TSolution = TRangeArray<std::uint8_t, 1, 8>;

// The 64 squares, indexed [column][row], both 1 to 8; 0 is an empty square, any other value
// labels the square (a search depth or a solution number).
using TBoard = TRangeArray<TRangeArray<std::uint8_t, 1, 8>, 1, 8>;

void ClearBoard(TBoard &board);
int CountCovered(TBoard board);

// The squares that are not 0, as bits: square [c][r] at bit 8 (c - 1) + (r - 1).
std::uint64_t CoveredSquares(const TBoard &board);
// A solution's eight squares, as those bits; a row out of range raises, as marking the square
// would.
std::uint64_t SquaresOf(const TSolution &solution);
// How many squares a set of them holds.
constexpr int SquareCount(std::uint64_t squares)
{
    return std::popcount(squares);
}
