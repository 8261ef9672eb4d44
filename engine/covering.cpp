// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

// The greedy cover: from each start 1 to 84, keep adding the solution that covers the most
// squares still empty, and keep the shortest cover found. It runs in one go, without
// dispatching messages.
void TForm1::CoveringBtnClick()
{
    WirthBtnClick();
    Tag = 0;
    std::int32_t BestCount = 999;
    TRangeArray<std::int32_t, 1, SolutionCount> BestList;
    Screen.setCursor(crHourGlass);

    TBoard CoverBoard;
    TRangeArray<std::int32_t, 1, SolutionCount> ChosenList;
    for (int start = 1; start <= 84; ++start) {
        ClearBoard(CoverBoard);
        MarkSolution(CoverBoard, start);
        std::int32_t ChosenCount = 1;
        ChosenList[1] = start;
        while (CountCovered(CoverBoard) < 64) {
            const int next = BestNextSolution(CoverBoard);
            MarkSolution(CoverBoard, next);
            ++ChosenCount;
            ChosenList[ChosenCount] = next;
        }
        if (CountCovered(CoverBoard) == 64 && ChosenCount < BestCount) {
            BestCount = ChosenCount;
            BestList = ChosenList;
        }
    }

    StringGrid1->setCells(0, 0, BestSetHeading);
    StringGrid1->setColCount(1);
    for (int r = 1; r <= StringGrid1->RowCount() - 1; ++r)
        StringGrid1->setCells(0, r, QString());
    for (int r = 1; r <= BestCount; ++r) {
        const int v = BestList[r];
        const QString number = QString::number(v);
        for (int c = 1; c <= 8; ++c)
            StringGrid2->setCells(c - 1, Solutions[v][c] - 1, number);
        StringGrid1->setCells(0, r, number);
    }
    Screen.setCursor(crDefault);
}

void TForm1::MarkSolution(TBoard &board, int index) const
{
    const TSolution &solution = Solutions[index];
    for (int c = 1; c <= 8; ++c)
        board[c][solution[c]] = static_cast<std::uint8_t>(index);
}

namespace {

using SquareSets = TRangeArray<std::uint64_t, 1, SolutionCount>;

// The lowest-numbered set with the most squares among the empty ones; 0 when none has any.
template<typename Count>
int MostNewSquares(const SquareSets &sets, std::uint64_t empty, Count count)
{
    int best = 0;
    int most = 0;
    for (int i = 1; i <= SolutionCount; ++i) {
        const int k = count(sets[i] & empty);
        if (k > most) {
            most = k;
            best = i;
        }
    }
    return best;
}

#if defined(__x86_64__) || defined(__i386__)
// With the processor's own bit count: the baseline instruction set has none, and counting
// without it is most of a greedy step.
[[gnu::target("popcnt")]] int MostNewSquaresCounted(const SquareSets &sets, std::uint64_t empty)
{
    return MostNewSquares(
        sets, empty, [](std::uint64_t squares) { return __builtin_popcountll(squares); });
}

bool HasBitCount()
{
    static const bool has = __builtin_cpu_supports("popcnt");
    return has;
}
#endif

} // namespace

// The lowest-numbered of the solutions that would cover the most empty squares; 0 when none
// would cover any. Each solution's eight squares are counted against the empty ones at once.
int TForm1::BestNextSolution(TBoard board) const
{
    const std::uint64_t empty = ~CoveredSquares(board);
#if defined(__x86_64__) || defined(__i386__)
    if (HasBitCount())
        return MostNewSquaresCounted(SolutionSquares, empty);
#endif
    return MostNewSquares(SolutionSquares, empty, SquareCount);
}
