// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

#include "boardpainter.h"

TForm1::TForm1(QWidget *parent)
    : TForm(parent)
{
    setupUi(this);
    ScaleToScreen();
    StringGrid2->setCellPainter(std::make_unique<BoardPainter>());
    // The list's first line says what the others hold.
    ListBox1->setHeadingLines(1);
    FitFontToLayout();
    SetUpSpokenTexts();
    SetUpAnnouncements();
    // The results grid overlaps only the status bar and the description among the controls
    // after it: just under them, each of its repaints checks two siblings (docs/design.md).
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
