// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

#include "boardpainter.h"

TForm1::TForm1(QWidget *parent)
    : TForm(parent)
{
    setupUi(this);
    StringGrid2->setCellPainter(std::make_unique<BoardPainter>());
    // The results grid repaints a cell thousands of times a second during a search, and each
    // repaint checks the siblings stacked above it for covering that cell. It overlaps none of
    // the controls after it in the layout but the status bar and the description, so it moves
    // up to just under them: the stacking looks as the layout has it, with two siblings to check.
    StringGrid1->stackUnder(StatusBar1);
}

void TForm1::StopBtnClick()
{
    Tag = 1;
}

void TForm1::FormCloseQuery(bool &CanClose)
{
    Tag = 1;
    CanClose = true;
}
