// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

// Wirth's backtracking: one queen per column, with flags for the free rows and diagonals.
void TForm1::WirthBtnClick()
{
    ResetBoard();
    TryColumn(1);
}

void TForm1::ResetBoard()
{
    for (int j = 1; j <= 8; ++j)
        RowFree[j] = true;
    for (int k = 2; k <= 16; ++k)
        SumDiagFree[k] = true;
    for (int k = -7; k <= 7; ++k)
        DiffDiagFree[k] = true;
    ListBox1->Clear();
    ListBox1->Items().Add(ListHeading);
}

void TForm1::TryColumn(int i)
{
    for (int j = 1; j <= 8; ++j) {
        if (!(RowFree[j] && SumDiagFree[i + j] && DiffDiagFree[i - j]))
            continue;
        QueenRow[i] = static_cast<std::uint8_t>(j);
        PlaceQueen(j, i);
        if (i >= 8)
            RecordSolution();
        else
            TryColumn(i + 1);
        RemoveQueen(j, i);
    }
}

void TForm1::PlaceQueen(int j, int i)
{
    RowFree[j] = false;
    SumDiagFree[j + i] = false;
    DiffDiagFree[i - j] = false;
}

void TForm1::RemoveQueen(int j, int i)
{
    RowFree[j] = true;
    SumDiagFree[j + i] = true;
    DiffDiagFree[i - j] = true;
}

// The solution's number is the list's line count: there is no other counter of solutions.
void TForm1::RecordSolution()
{
    // A row is one digit: the eight are written into one string, not eight numbers appended.
    QString s(8, Qt::Uninitialized);
    for (int i = 1; i <= 8; ++i)
        s[i - 1] = QChar(u'0' + QueenRow[i]);
    const int n = ListBox1->Items().Count();
    ListBox1->Items().Add(QString::number(n) + QStringLiteral(": ") + s);
    const int idx = ListBox1->Items().Count() - 1;
    Solutions[idx] = QueenRow;
    SolutionSquares[idx] = SquaresOf(QueenRow);
}
