// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

TForm1::TForm1(QWidget *parent)
    : TForm(parent)
{
    setupUi(this);
    // The results grid repaints a cell thousands of times a second during a search; on top of
    // the stacking order, none of its siblings has to be checked for covering that cell.
    StringGrid1->raise();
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
