// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

#include "tstrutils.h"

// Draws the selected line's solution on the board, from the line's own text; the number shown
// is the line's position in the list.
void TForm1::ListBox1Click()
{
    for (int c = 0; c <= 7; ++c)
        for (int r = 0; r <= 7; ++r)
            StringGrid2->setCells(c, r, QString());

    const int idx = ListBox1->ItemIndex();
    if (idx <= 0)
        return;
    QString s = ListBox1->Items()[idx];
    if (s.size() > 8)
        s.remove(0, s.size() - 8);
    const QString t = QString::number(idx);
    for (int i = 1; i <= 8; ++i) {
        const int r = StrToInt(CharAt(s, i));
        StringGrid2->setCells(i - 1, r - 1, t);
    }
}
