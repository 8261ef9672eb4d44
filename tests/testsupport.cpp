// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport.h"

#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "tstringgridmodel.h"

// Builds the windows the tests work on, drives them with synthetic input, and computes the texts
// and pixels to compare them with. Expected boards start from bruteForceSolutions(), which
// boardOfSolutions() turns into placements for expectedBoard(). That yields eight comma-joined
// rows, top row first, the form in which boardTexts() reads a live grid, so the two compare
// directly. Solutions are numbered from 1, in lexicographic order. The functions that touch
// widgets need the application object to exist first.
bool TForm1Probe::allFlagsFree() const
{
    for (int j = 1; j <= 8; ++j)
        if (!m_form.RowFree[j])
            return false;
    // With columns and rows counted from 1 to 8, their sum runs from 2 to 16 and their difference
    // from -7 to 7, so these two loops cover all 15 diagonals each way.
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
    // A missed deadline only logs a warning, and the caller still gets the form.
    if (!QTest::qWaitForWindowExposed(form.get(), ExposureDeadlineMs))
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
    // The rows must start in ascending order: next_permutation() returns false after the last
    // permutation, so a later start would skip the earlier ones.
    std::array<int, 8> rows { 1, 2, 3, 4, 5, 6, 7, 8 };
    QStringList found;
    do {
        bool safe = true;
        // A permutation already keeps rows and columns distinct, which leaves the diagonals: two
        // queens share one when their rows lie as far apart as their columns. 12345678 fails at
        // once, as |1 - 2| equals 1 - 0.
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

QString programText(const char *source)
{
    return QCoreApplication::translate("TForm1", source);
}

QStringList expectedListLines()
{
    QStringList lines { programText("Rows by column") };
    for (const QString &rows : bruteForceSolutions())
        lines << lineText(int(lines.size()), rows);
    return lines;
}

QStringList coverMembers()
{
    return { "4", "8", "13", "36", "12", "56", "77", "88", "22", "43", "42", "89" };
}

QList<int> coexistingMembers()
{
    return { 2, 10, 16, 30, 51, 80 };
}

QStringList expectedBoard(const QList<PlacedSolution> &placed)
{
    QString cells[8][8];
    for (const PlacedSolution &solution : placed)
        for (int c = 0; c < 8; ++c)
            cells[c][solution.rows[c].digitValue() - 1] = solution.label;
    QStringList rows;
    for (int r = 0; r < 8; ++r) {
        QStringList line;
        for (int c = 0; c < 8; ++c)
            line << cells[c][r];
        rows << line.join(',');
    }
    return rows;
}

QStringList boardOfSolutions(const QList<int> &numbers)
{
    const QStringList solutions = bruteForceSolutions();
    QList<PlacedSolution> placed;
    // Numbers must lie between 1 and the count of solutions, as n - 1 indexes the list unchecked.
    for (int n : numbers)
        placed.append({ QString::number(n), solutions[n - 1] });
    return expectedBoard(placed);
}

void writeCoexistingResult(TForm1 &form)
{
    TStringGrid *results = form.StringGrid1;
    results->setColCount(2);
    results->setCells(0, 0, programText("Current"));
    results->setCells(1, 0, programText("Best so far"));
    const QList<int> members = coexistingMembers();
    for (int r = 1; r <= int(members.size()); ++r)
        results->setCells(1, r, QString::number(members[r - 1]) + programText(" fits"));
    const QStringList board = boardOfSolutions(members);
    for (int r = 0; r < 8; ++r) {
        // split() keeps empty parts, so a row with empty squares still gives eight cells.
        const QStringList cells = board[r].split(',');
        for (int c = 0; c < 8; ++c)
            form.StringGrid2->setCells(c, r, cells[c]);
    }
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
    // The item's rectangle is relative to the viewport, so a line out of view must be scrolled in
    // before its position is taken.
    list->scrollToItem(item);
    const QRect rect = list->visualItemRect(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

void failOnQtWarnings()
{
    // The offscreen platform's notes that it ignores size hints, and a popup's raise and
    // keyboard grab, say nothing about the program; nor does Qt's Windows platform when a look
    // change asks Wine for the dark title bar's setting, a call Wine 8 does not implement.
    static const QRegularExpression anyButPlatformNoise(QString::fromLatin1(
        "^(?!This plugin does not support (propagateSizeHints\\(\\)|raise\\(\\)|grabbing the "
        "keyboard)$"
#ifdef Q_OS_WIN
        "|queryDarkBorder: Unable to retrieve dark window border setting\\.$"
#endif
        ")"));
    // Qt fails the test on a message that matches, so the pattern is a negative lookahead anchored
    // at the start: it matches everything but the listed notes.
    QTest::failOnWarning(anyButPlatformNoise);
}

QString PixelDifference::describe() const
{
    return QString("%1 pixels differ, within %2,%3 %4x%5")
        .arg(count)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height());
}

PixelDifference serverAgainstRender(QWidget &window)
{
    const QImage::Format format
        = window.screen()->depth() == 16 ? QImage::Format_RGB16 : QImage::Format_RGB32;
    const QImage server
        = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(format);
    const QImage render = window.grab().toImage().convertToFormat(format);
    // Images of different sizes have no pixel-for-pixel match, so the server's whole area is
    // reported.
    if (server.size() != render.size())
        return { server.width() * server.height(), server.rect() };
    PixelDifference difference;
    for (int y = 0; y < server.height(); ++y)
        for (int x = 0; x < server.width(); ++x)
            if (server.pixel(x, y) != render.pixel(x, y)) {
                ++difference.count;
                // The union grows from a null rectangle to the bounding box: differences at 3,4
                // and 10,6 give 3,4 8x3.
                difference.where |= QRect(x, y, 1, 1);
            }
    return difference;
}

bool serverShowsARender(QWidget &window, PixelDifference &difference)
{
    // The result is stored before its count is tested, so a caller that polls can still describe
    // the last mismatch.
    return (difference = serverAgainstRender(window)).count == 0;
}

void turnWheelDown(QWidget *widget, QPoint at)
{
    const QPointF where(at);
    // Angles are in eighths of a degree, so -120 is the usual 15-degree notch, towards the user.
    QWheelEvent wheel(where, widget->mapToGlobal(where), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

bool defaultFontDrawsInk()
{
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Xg"));
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}
