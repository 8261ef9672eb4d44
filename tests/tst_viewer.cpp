// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport.h"

using Squares = QList<QPoint>;

namespace {

// The board as 8 rows of 8 cells, with `number` on the given (column, row) squares.
QStringList boardWith(const QString &number, const Squares &squares)
{
    QStringList rows;
    for (int r = 0; r < 8; ++r) {
        QStringList cells;
        for (int c = 0; c < 8; ++c)
            cells << (squares.contains(QPoint(c, r)) ? number : QString());
        rows << cells.join(',');
    }
    return rows;
}

Squares squaresOf(const QString &rows)
{
    Squares squares;
    for (int c = 0; c < 8; ++c)
        squares << QPoint(c, rows[c].digitValue() - 1);
    return squares;
}

} // namespace

class TestViewer : public QObject
{
    Q_OBJECT

private slots:
    void init() { form = makeListedForm(); }
    void cleanup() { form.reset(); }

    void drawsTheSelectedSolution_data();
    void drawsTheSelectedSolution();
    void headerLineEmptiesTheBoard();
    void boardIsEmptiedBeforeEachDrawing();
    void arrowKeysDrawEachSolutionInTurn();
    void drawsFromTheLineNotFromTheTable();
    void stopWithoutASearchOnlySetsTheFlag();

private:
    std::unique_ptr<TForm1> form;
};

void TestViewer::drawsTheSelectedSolution_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<Squares>("squares");
    QTest::newRow("1") << 1
                       << Squares { { 0, 0 }, { 1, 4 }, { 2, 7 }, { 3, 5 }, { 4, 2 }, { 5, 6 },
                              { 6, 1 }, { 7, 3 } };
    QTest::newRow("92") << 92
                        << Squares { { 0, 7 }, { 1, 3 }, { 2, 0 }, { 3, 2 }, { 4, 5 }, { 5, 1 },
                               { 6, 6 }, { 7, 4 } };
    QTest::newRow("9, eleven characters") << 9
                                          << Squares { { 0, 1 }, { 1, 5 }, { 2, 7 }, { 3, 2 },
                                                 { 4, 0 }, { 5, 3 }, { 6, 6 }, { 7, 4 } };
    QTest::newRow("10, twelve characters") << 10
                                           << Squares { { 0, 1 }, { 1, 6 }, { 2, 2 }, { 3, 5 },
                                                  { 4, 7 }, { 5, 4 }, { 6, 0 }, { 7, 3 } };
}

void TestViewer::drawsTheSelectedSolution()
{
    QFETCH(int, line);
    QFETCH(Squares, squares);
    clickListLine(form->ListBox1, line);
    QCOMPARE(boardTexts(form->StringGrid2), boardWith(QString::number(line), squares));
    QCOMPARE(form->ListBox1->ItemIndex(), line);
}

void TestViewer::headerLineEmptiesTheBoard()
{
    clickListLine(form->ListBox1, 7);
    clickListLine(form->ListBox1, 0);
    QCOMPARE(boardTexts(form->StringGrid2), boardWith(QString(), {}));
}

void TestViewer::boardIsEmptiedBeforeEachDrawing()
{
    clickListLine(form->ListBox1, 5);
    clickListLine(form->ListBox1, 6);
    QCOMPARE(boardTexts(form->StringGrid2), boardWith("6", squaresOf("25713864")));
}

void TestViewer::arrowKeysDrawEachSolutionInTurn()
{
    clickListLine(form->ListBox1, 1);
    for (int line = 2; line <= 6; ++line) {
        QTest::keyClick(form->ListBox1, Qt::Key_Down);
        const QString rows = form->ListBox1->Items()[line].right(8);
        QCOMPARE(boardTexts(form->StringGrid2), boardWith(QString::number(line), squaresOf(rows)));
    }
    QTest::keyClick(form->ListBox1, Qt::Key_End);
    QCOMPARE(boardTexts(form->StringGrid2), boardWith("92", squaresOf("84136275")));
    QTest::keyClick(form->ListBox1, Qt::Key_Home);
    QCOMPARE(boardTexts(form->StringGrid2), boardWith(QString(), {}));
}

// The number drawn is the line's position, and the rows are the line's last eight characters.
void TestViewer::drawsFromTheLineNotFromTheTable()
{
    form->ListBox1->Items().Add("77: 15863724");
    clickListLine(form->ListBox1, 93);
    QCOMPARE(boardTexts(form->StringGrid2), boardWith("93", squaresOf("15863724")));
}

void TestViewer::stopWithoutASearchOnlySetsTheFlag()
{
    clickListLine(form->ListBox1, 3);
    const QStringList board = boardTexts(form->StringGrid2);
    QTest::mouseClick(form->StopBtn, Qt::LeftButton);
    QCOMPARE(form->Tag, 1);
    QCOMPARE(boardTexts(form->StringGrid2), board);
    QCOMPARE(form->ListBox1->ItemIndex(), 3);
    QCOMPARE(form->ListBox1->Items().Count(), 93);
    for (auto *button : { form->WirthBtn, form->CoexistingBtn, form->CoveringBtn, form->StopBtn })
        QVERIFY(button->isEnabled());
}

VELMORA_TEST_MAIN(TestViewer)
#include "tst_viewer.moc"
