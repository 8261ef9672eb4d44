// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport.h"

namespace {

// Checks the 92 solutions that a finished run leaves in two places, the list box and the form's
// own table. The list is compared with a brute-force search, with known lines and with its own
// symmetry; the table is then compared with the list, through rowsOf, which writes a solution as
// its eight row digits. The last tests look at what a run leaves behind: a second one must repeat
// the first and drop the selection.
QString rowsOf(const TSolution &solution)
{
    QString text;
    for (int c = 1; c <= 8; ++c)
        text += QString::number(solution[c]);
    return text;
}

} // namespace

class TestEnumeration : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        failOnQtWarnings();
        form = makeListedForm();
    }
    void cleanup() { form.reset(); }

    void listsHeaderAndAll92InWirthsOrder();
    void knownLines_data();
    void knownLines();
    void firstColumnRanges_data();
    void firstColumnRanges();
    void solutionMirroredIsItsCounterpart();
    void tableMatchesTheList();
    void secondRunIsIdenticalAndDeselects();
    void everyFlagIsFreeAfterARun();

private:
    std::unique_ptr<TForm1> form;
};

void TestEnumeration::listsHeaderAndAll92InWirthsOrder()
{
    TStrings items = form->ListBox1->Items();
    QCOMPARE(items.Count(), 93);
    QCOMPARE(items[0], programText("Rows by column"));
    const QStringList expected = bruteForceSolutions();
    QCOMPARE(expected.size(), 92);
    // Item 0 is the header, so solution n is item n but expected[n - 1].
    for (int n = 1; n <= 92; ++n)
        QCOMPARE(items[n], lineText(n, expected[n - 1]));
    QCOMPARE(form->ListBox1->ItemIndex(), -1);
}

void TestEnumeration::knownLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "1: 15863724";
    QTest::newRow("2") << 2 << "2: 16837425";
    QTest::newRow("3") << 3 << "3: 17468253";
    QTest::newRow("4") << 4 << "4: 17582463";
    QTest::newRow("5") << 5 << "5: 24683175";
    QTest::newRow("9, eleven characters") << 9 << "9: 26831475";
    QTest::newRow("10, twelve characters") << 10 << "10: 27368514";
    QTest::newRow("92") << 92 << "92: 84136275";
}

void TestEnumeration::knownLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QCOMPARE(form->ListBox1->Items()[line], text);
}

void TestEnumeration::firstColumnRanges_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // The ranges join without gaps: 4 + 8 + 16 + 18 + 18 + 16 + 8 + 4 = 92.
    const int bounds[][2] = { { 1, 4 }, { 5, 12 }, { 13, 28 }, { 29, 46 }, { 47, 64 }, { 65, 80 },
        { 81, 88 }, { 89, 92 } };
    for (int row = 1; row <= 8; ++row)
        QTest::addRow("row %d", row) << row << bounds[row - 1][0] << bounds[row - 1][1];
}

void TestEnumeration::firstColumnRanges()
{
    QFETCH(int, row);
    QFETCH(int, first);
    QFETCH(int, last);
    for (int n = 1; n <= 92; ++n) {
        const QString line = form->ListBox1->Items()[n];
        const bool inRange = n >= first && n <= last;
        // Compares both ways, so a line outside the range that starts with this row fails as well.
        QCOMPARE(line.right(8).at(0) == QChar('0' + row), inRange);
    }
}

void TestEnumeration::solutionMirroredIsItsCounterpart()
{
    for (int n = 1; n <= 92; ++n) {
        const QString rows = form->ListBox1->Items()[n].right(8);
        const QString mirrored = form->ListBox1->Items()[93 - n].right(8);
        for (int c = 0; c < 8; ++c)
            QCOMPARE(mirrored[c].digitValue(), 9 - rows[c].digitValue());
    }
}

void TestEnumeration::tableMatchesTheList()
{
    const TForm1Probe probe(*form);
    for (int n = 1; n <= 92; ++n)
        QCOMPARE(rowsOf(probe.solution(n)), form->ListBox1->Items()[n].right(8));
}

void TestEnumeration::secondRunIsIdenticalAndDeselects()
{
    const TForm1Probe probe(*form);
    QStringList before;
    std::vector<TSolution> table;
    for (int n = 0; n <= 92; ++n)
        before << form->ListBox1->Items()[n];
    for (int n = 1; n <= 92; ++n)
        table.push_back(probe.solution(n));
    // Gives the second run a selection to drop and a board to leave alone. The board is read after
    // this click, as the click may redraw it.
    clickListLine(form->ListBox1, 5);
    const QStringList board = boardTexts(form->StringGrid2);
    // A marker that a run clearing or rewriting the result grid would wipe out.
    form->StringGrid1->setCells(0, 1, "kept");

    QTest::mouseClick(form->WirthBtn, Qt::LeftButton);
    QCOMPARE(form->ListBox1->Items().Count(), 93);
    for (int n = 0; n <= 92; ++n)
        QCOMPARE(form->ListBox1->Items()[n], before[n]);
    for (int n = 1; n <= 92; ++n)
        QVERIFY(probe.solution(n) == table[n - 1]);
    QCOMPARE(form->ListBox1->ItemIndex(), -1);
    QVERIFY(form->ListBox1->selectedItems().isEmpty());
    QCOMPARE(boardTexts(form->StringGrid2), board);
    QCOMPARE(form->StringGrid1->Cells(0, 1), QString("kept"));
}

// The search must release each flag it takes as it backtracks; one left taken would block
// placements in the next run.
void TestEnumeration::everyFlagIsFreeAfterARun()
{
    QVERIFY(TForm1Probe(*form).allFlagsFree());
}

VELMORA_TEST_MAIN(TestEnumeration)
#include "tst_enumeration.moc"
