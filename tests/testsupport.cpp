// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "tstringgridmodel.h"

bool TForm1Probe::allFlagsFree() const
{
    for (int j = 1; j <= 8; ++j)
        if (!m_form.RowFree[j])
            return false;
    for (int k = 2; k <= 16; ++k)
        if (!m_form.SumDiagFree[k])
            return false;
    for (int k = -7; k <= 7; ++k)
        if (!m_form.DiffDiagFree[k])
            return false;
    return true;
}

std::unique_ptr<TForm1> makeShownForm()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("window not exposed");
    return form;
}

std::unique_ptr<TForm1> makeListedForm()
{
    auto form = makeShownForm();
    QTest::mouseClick(form->WirthBtn, Qt::LeftButton);
    return form;
}

QString lineText(int n, const QString &rows)
{
    return QString::number(n) + ": " + rows;
}

// The permutations of the rows in lexicographic order, keeping those with no two queens on a
// diagonal.
QStringList bruteForceSolutions()
{
    std::array<int, 8> rows { 1, 2, 3, 4, 5, 6, 7, 8 };
    QStringList found;
    do {
        bool safe = true;
        for (int a = 0; a < 8 && safe; ++a)
            for (int b = a + 1; b < 8 && safe; ++b)
                safe = std::abs(rows[a] - rows[b]) != b - a;
        if (safe) {
            QString text;
            for (int row : rows)
                text += QString::number(row);
            found << text;
        }
    } while (std::next_permutation(rows.begin(), rows.end()));
    return found;
}

QStringList expectedListLines()
{
    QStringList lines { "Rows by column" };
    for (const QString &rows : bruteForceSolutions())
        lines << lineText(int(lines.size()), rows);
    return lines;
}

QStringList coverMembers()
{
    return { "4", "8", "13", "36", "12", "56", "77", "88", "22", "43", "42", "89" };
}

QStringList boardTexts(TStringGrid *grid)
{
    QStringList rows;
    for (int r = 0; r < 8; ++r) {
        QStringList cells;
        for (int c = 0; c < 8; ++c)
            cells << grid->Cells(c, r);
        rows << cells.join(',');
    }
    return rows;
}

void clickListLine(TListBox *list, int line)
{
    QListWidgetItem *item = list->item(line);
    list->scrollToItem(item);
    const QRect rect = list->visualItemRect(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}
