// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

void TForm1::SetUpSpokenTexts()
{
    ListBox1->setSpokenLine(&TForm1::SpokenLine);
    StringGrid1->setSpokenCell([this](int col, int row) { return SpokenResultsCell(col, row); });
    StringGrid2->setSpokenCell([this](int col, int row) { return SpokenSquare(col, row); });
}

// "5: 24683175" is said "solution 5: rows 2, 4, 6, 8, 3, 1, 7, 5": read as one number, the
// rows would be heard as millions, and their meaning lost.
QString TForm1::SpokenLine(int index, const QString &line)
{
    if (index == 0)
        return tr("%1: each solution gives the row of its queen in columns 1 to 8").arg(line);
    const qsizetype colon = line.indexOf(QLatin1String(": "));
    if (colon < 0)
        return line;
    QStringList rows;
    for (const QChar row : line.mid(colon + 2))
        rows.append(row);
    return tr("solution %1: rows %2").arg(line.left(colon), rows.join(QLatin1String(", ")));
}

// A cell says its column's heading, if it has one, with its text: "Best so far, 51 fits".
QString TForm1::SpokenResultsCell(int col, int row) const
{
    const QString heading = StringGrid1->Cells(col, 0);
    const QString text = StringGrid1->Cells(col, row);
    const QString shown = text.isEmpty() ? tr("empty") : text;
    return heading.isEmpty() ? shown : heading + QStringLiteral(", ") + shown;
}

// A square says where it stands, counted from 1 at the top left, and what it holds.
QString TForm1::SpokenSquare(int col, int row) const
{
    const QString text = StringGrid2->Cells(col, row);
    if (text.isEmpty())
        return tr("column %1, row %2, empty").arg(col + 1).arg(row + 1);
    return tr("column %1, row %2, solution %3")
        .arg(QString::number(col + 1), QString::number(row + 1), text);
}
