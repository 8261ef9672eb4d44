// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A second yardstick of a start-up: the program's window as Qt's own widgets make it, with no
// layer of the program's: the same controls at the same places, the same font and texts, the
// board's squares coloured item by item. Against the one-label program it shows what the window
// itself costs; against the program, what the program adds.
#include "description.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

namespace {

QTableWidget *grid(QWidget *window, const QRect &place, int columns, int rows, int pitch)
{
    auto *grid = new QTableWidget(rows, columns, window);
    grid->setGeometry(place);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(pitch);
    return grid;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        { QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
            QStringLiteral("DejaVu Sans") });
    QWidget window;
    window.setWindowTitle(QStringLiteral("Velmora"));
    window.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    window.resize(688, 504);
    const QList<std::pair<QString, QRect>> buttons { { QStringLiteral("Find all solutions"),
                                                         { 16, 16, 209, 25 } },
        { QStringLiteral("Find largest set of co-existing solutions"), { 16, 64, 209, 25 } },
        { QStringLiteral("Find smallest set of covering solutions"), { 16, 112, 209, 25 } },
        { QStringLiteral("Stop"), { 16, 160, 75, 25 } } };
    for (const auto &[caption, place] : buttons)
        (new QPushButton(caption, &window))->setGeometry(place);
    (new QLabel(QStringLiteral("All solutions"), &window))->setGeometry(8, 200, 129, 13);
    (new QListWidget(&window))->setGeometry(8, 216, 129, 265);
    QTableWidget *results = grid(&window, { 192, 208, 161, 265 }, 2, 19, 19);
    results->horizontalHeader()->setDefaultSectionSize(65);
    results->setHorizontalHeaderLabels({ QString(), QString() });
    QTableWidget *board = grid(&window, { 400, 208, 273, 265 }, 8, 8, 33);
    board->horizontalHeader()->hide();
    board->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    board->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    board->horizontalHeader()->setDefaultSectionSize(33);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            auto *square = new QTableWidgetItem;
            square->setBackground(
                (row + col) % 2 == 0 ? QColor(240, 217, 181) : QColor(181, 136, 99));
            board->setItem(row, col, square);
        }
    auto *description = new QPlainTextEdit(QString::fromUtf8(Description), &window);
    description->setGeometry(240, 8, 433, 177);
    description->setLineWrapMode(QPlainTextEdit::NoWrap);
    description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette yellow = description->palette();
    yellow.setColor(QPalette::Base, Qt::yellow);
    description->setPalette(yellow);
    auto *status = new QStatusBar(&window);
    status->setGeometry(0, 485, 688, 19);
    status->showMessage(QStringLiteral("Eight queens, and no queen attacks another"));
    window.show();
    return app.exec();
}
