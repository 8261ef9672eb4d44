// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

// The exhaustive search for the largest set of solutions that share no square. It hands
// control to the message dispatcher after every placement, so the window follows it live and
// the stop flag, the window's Tag, can end it.
void TForm1::CoexistingBtnClick()
{
    // Every search started inside a running one nests deeper on the stack; past a bound that
    // no use needs, the button rests until a search ends, so that clicking can never exhaust it.
    if (RunningSearches >= MaxNestedSearches)
        return;
    ++RunningSearches;
    CoexistingBtn->setEnabled(RunningSearches < MaxNestedSearches);

    WirthBtnClick();
    WirthBtn->setEnabled(false);
    CoveringBtn->setEnabled(false);
    Tag = 0;
    BestDepth = 0;
    StringGrid1->setColCount(2);
    StringGrid1->setCells(0, 0, CurrentHeading);
    StringGrid1->setCells(1, 0, BestSoFarHeading);
    for (int r = 1; r <= StringGrid1->RowCount() - 1; ++r)
        StringGrid1->setCells(0, r, QString());
    Screen.setCursor(crHourGlass);
    TBoard board;
    TryCoexisting(1, board);
    WirthBtn->setEnabled(true);
    CoveringBtn->setEnabled(true);
    Screen.setCursor(crDefault);

    --RunningSearches;
    CoexistingBtn->setEnabled(true);
}

// Every call works on its own copy of the board, so a deeper call never disturbs its caller's.
void TForm1::TryCoexisting(std::int32_t depth, TBoard board)
{
    if (Tag != 0)
        return;
    // Each branch clears what it marked, so the board's squares stay as they are here for the
    // whole loop, and a solution fits where none of its eight squares is among them.
    const std::uint64_t covered = CoveredSquares(board);
    for (int n = 1; n <= SolutionCount; ++n) {
        const TSolution &solution = Solutions[n];
        if (solution[1] == 0 || (SolutionSquares[n] & covered) != 0)
            continue;

        for (int c = 1; c <= 8; ++c)
            board[c][solution[c]] = static_cast<std::uint8_t>(depth);
        // A covering result shown meanwhile stays on show: the search goes on unseen.
        const bool shown = ShowsCoexistingLayout();
        if (shown)
            StringGrid1->setCells(0, depth, FitsTexts[n]);
        ChosenAt[depth] = n;
        // While winding down, no branch counts as a new best.
        if (depth > BestDepth && Tag == 0) {
            if (shown)
                ShowNewBest(depth);
            BestDepth = depth;
        }
        Application.ProcessMessages();
        TryCoexisting(depth + 1, board);

        for (int c = 1; c <= 8; ++c)
            board[c][solution[c]] = 0;
        if (ShowsCoexistingLayout())
            StringGrid1->setCells(0, depth, QString());
    }
}

// The best column is filled by reading back the current one; the board shows the branch.
void TForm1::ShowNewBest(std::int32_t depth)
{
    for (int c = 0; c <= 7; ++c)
        for (int r = 0; r <= 7; ++r)
            StringGrid2->setCells(c, r, QString());
    for (int r = 1; r <= depth; ++r) {
        StringGrid1->setCells(1, r, StringGrid1->Cells(0, r));
        const int v = ChosenAt[r];
        const QString number = QString::number(v);
        for (int c = 1; c <= 8; ++c)
            StringGrid2->setCells(c - 1, Solutions[v][c] - 1, number);
    }
    AnnounceBest(depth);
}

// The covering search leaves the results grid with one column; a co-existing search started
// afterwards sets two columns again.
bool TForm1::ShowsCoexistingLayout() const
{
    return StringGrid1->ColCount() == 2;
}
