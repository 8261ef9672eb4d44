// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

#include <QLoggingCategory>

#include <bit>

// Each greedy run's start and the size of its cover, for the tests and for a curious user.
Q_LOGGING_CATEGORY(lcCover, "velmora.cover", QtWarningMsg)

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
        qCDebug(lcCover, "start %d: %d solutions", start, int(ChosenCount));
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

// The processor's own bit count, where it has one, is most of a greedy step's speed; the
// baseline x86-64 instruction set has none, and std::popcount is a library call there. So the
// step is built twice, with and without it, and the loader picks one for the processor (an
// ELF loader: Windows' has no such choice, and there the step takes the baseline).
#if (defined(__x86_64__) || defined(__i386__)) && defined(__ELF__)
#define WITH_BIT_COUNT_WHERE_THERE_IS_ONE [[gnu::target_clones("popcnt", "default")]]
#else
#define WITH_BIT_COUNT_WHERE_THERE_IS_ONE
#endif

// The lowest-numbered set with the most squares among the empty ones; 0 when none has any.
WITH_BIT_COUNT_WHERE_THERE_IS_ONE int MostNewSquares(const SquareSets &sets, std::uint64_t empty)
{
    int best = 0;
    int most = 0;
    for (int i = 1; i <= SolutionCount; ++i) {
        const int k = std::popcount(sets[i] & empty);
        if (k > most) {
            most = k;
            best = i;
        }
    }
    return best;
}

} // namespace

// The lowest-numbered of the solutions that would cover the most empty squares; 0 when none
// would cover any. Each solution's eight squares are counted against the empty ones at once.
int TForm1::BestNextSolution(TBoard board) const
{
    return MostNewSquares(SolutionSquares, ~CoveredSquares(board));
}
