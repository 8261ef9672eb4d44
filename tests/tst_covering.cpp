// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>

#include <map>

namespace {

// Clicks the covering button on a form whose solution list is already filled, and checks the
// member column, the board and the log it leaves. The greedy steps behind it are also run singly
// through TForm1Probe: bestNextSolution picks a number, markSolution adds its eight squares to a
// TBoard, and CountCovered tells how many squares are taken. checkCoverShown holds the one
// expected end state, which several tests reach from different earlier displays.
const QStringList CoverMembers = coverMembers();

// Board row r (1 to 8) of the cover, as the cells of grid row r - 1, columns 1 to 8.
const QStringList CoverBoard {
    "4,13,8,89,43,42,77,22",
    "12,89,77,42,4,13,88,43",
    "22,56,88,43,12,36,89,77",
    "42,77,89,56,8,4,13,88",
    "56,88,42,13,77,89,36,8",
    "77,22,12,36,42,43,56,89",
    "88,42,13,8,89,77,22,36",
    "89,12,56,77,22,88,43,42",
};

// Reads 19 rows whatever the cover's size, so that leftovers below the twelve members show up as
// text; checkCoverShown expects the last seven to be empty.
QStringList resultColumn(TStringGrid *grid)
{
    QStringList texts;
    for (int r = 1; r <= 19; ++r)
        texts << grid->Cells(0, r);
    return texts;
}

// Counts what marking solution n would newly cover: one square per column, at the row the solution
// gives there, counted when the board holds 0.
int emptySquaresOf(const TForm1Probe &probe, const TBoard &board, int n)
{
    int k = 0;
    for (int c = 1; c <= 8; ++c)
        k += board[c][probe.solution(n)[c]] == 0;
    return k;
}

} // namespace

class TestCovering : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so a replay or a press starts from a form that no
    // earlier one has touched.
    void init()
    {
        failOnQtWarnings();
        form = makeListedForm();
    }
    void cleanup() { form.reset(); }

    void showsTheTwelveMembersAndTheBoard();
    void runsInOneGoWithoutDispatching();
    void greedyRunFromStartFour_data();
    void greedyRunFromStartFour();
    void bestNextSolutionEdges();
    void squaresOfARowOutOfRangeRaises();
    void countCoveredCountsEverySquareOnce();
    void coverSizesOverTheStarts();
    void replacesTheCoexistingDisplay();
    void overwritesAViewedSolutionAndRepeatsItself();

private:
    void pressCovering() { QTest::mouseClick(form->CoveringBtn, Qt::LeftButton); }
    void checkCoverShown();

    std::unique_ptr<TForm1> form;
};

// A failed QCOMPARE returns from this helper alone; the calling test then runs on.
void TestCovering::checkCoverShown()
{
    QCOMPARE(form->StringGrid1->ColCount(), 1);
    QCOMPARE(form->StringGrid1->Cells(0, 0), programText("Best set"));
    QCOMPARE(resultColumn(form->StringGrid1), CoverMembers + QStringList(7, QString()));
    // A square that several members cover shows one number: solution 4 (17582463) has row 7 in
    // column 2, where the board shows 42.
    QCOMPARE(boardTexts(form->StringGrid2), CoverBoard);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(form->Tag, 0);
}

void TestCovering::showsTheTwelveMembersAndTheBoard()
{
    QTest::mouseClick(form->StopBtn, Qt::LeftButton);
    pressCovering();
    checkCoverShown();
    QCOMPARE(form->ListBox1->Items().Count(), 93);
}

void TestCovering::runsInOneGoWithoutDispatching()
{
    const quint64 before = TApplication::instance().processMessagesCount();
    pressCovering();
    QCOMPARE(TApplication::instance().processMessagesCount(), before);
}

void TestCovering::greedyRunFromStartFour_data()
{
    QTest::addColumn<int>("solution");
    QTest::addColumn<int>("newSquares");
    QTest::addColumn<int>("coveredAfter");
    QTest::addColumn<int>("tied");
    // Each step gives the solution chosen, its new squares, the total after it, and how many
    // solutions tie at that gain, the chosen one included. Start 4 covers 8 squares, so the totals
    // run 8 + 8 = 16, 24, 32, 39 and so on to 64.
    const int steps[][4] = { { 8, 8, 16, 37 }, { 13, 8, 24, 9 }, { 36, 8, 32, 2 }, { 12, 7, 39, 4 },
        { 56, 6, 45, 2 }, { 77, 6, 51, 1 }, { 88, 5, 56, 1 }, { 22, 3, 59, 2 }, { 43, 3, 62, 1 },
        { 42, 1, 63, 8 }, { 89, 1, 64, 4 } };
    for (int i = 0; i < 11; ++i)
        QTest::addRow("position %d", i + 2)
            << steps[i][0] << steps[i][1] << steps[i][2] << steps[i][3];
}

void TestCovering::greedyRunFromStartFour()
{
    QFETCH(int, solution);
    QFETCH(int, newSquares);
    QFETCH(int, coveredAfter);
    QFETCH(int, tied);
    const TForm1Probe probe(*form);
    TBoard board;
    ClearBoard(board);
    probe.markSolution(board, 4);
    QCOMPARE(CountCovered(board), 8);
    // Replay the run up to this row's position, then check the choice made there.
    while (true) {
        const int next = probe.bestNextSolution(board);
        const int most = emptySquaresOf(probe, board, next);
        if (next == solution) {
            int equals = 0;
            for (int n = 1; n <= 92; ++n)
                equals += emptySquaresOf(probe, board, n) == most;
            QCOMPARE(most, newSquares);
            QCOMPARE(equals, tied);
            probe.markSolution(board, next);
            QCOMPARE(CountCovered(board), coveredAfter);
            return;
        }
        // Ends a replay that has gone another way: once the total reaches the row's figure without
        // the expected choice, the loop would otherwise pass it by.
        QVERIFY(CountCovered(board) < coveredAfter);
        probe.markSolution(board, next);
    }
}

void TestCovering::bestNextSolutionEdges()
{
    const TForm1Probe probe(*form);
    TBoard board;
    // On an empty board all 92 solutions gain eight squares, so the answer 1 shows that a tie goes
    // to the lowest number. On a full board, below, no solution gains anything and the answer is
    // 0.
    QCOMPARE(probe.bestNextSolution(board), 1);
    probe.markSolution(board, 4);
    QCOMPARE(probe.bestNextSolution(board), 8);
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r)
            board[c][r] = 1;
    QCOMPARE(probe.bestNextSolution(board), 0);
    QCOMPARE(CountCovered(board), 64);
    ClearBoard(board);
    QCOMPARE(CountCovered(board), 0);
}

// A solution's squares are read through the range checks: a row outside 1 to 8 raises, as
// marking that square on a board would.
void TestCovering::squaresOfARowOutOfRangeRaises()
{
    TSolution solution;
    for (int c = 1; c <= 8; ++c)
        solution[c] = static_cast<std::uint8_t>(c);
    // Row c in column c sets bit 9 * (c - 1): bits 0, 9, 18 and so on to 63. Queens on one
    // diagonal are accepted, since just the range of each row is checked.
    QCOMPARE(SquaresOf(solution), quint64(0x8040201008040201));
    solution[5] = 9;
    QVERIFY_THROWS_EXCEPTION(ERangeError, SquaresOf(solution));
    solution[5] = 0;
    QVERIFY_THROWS_EXCEPTION(ERangeError, SquaresOf(solution));
}

void TestCovering::countCoveredCountsEverySquareOnce()
{
    const TForm1Probe probe(*form);
    TBoard board;
    probe.markSolution(board, 1);
    QCOMPARE(CountCovered(board), 8);
    // Solutions 1 and 2 share three squares: columns 1, 3 and 7.
    probe.markSolution(board, 2);
    // 8 + 8 - 3 shared = 13. The board counts the marks on a square, so a shared one holds 2 but
    // adds one to the total.
    QCOMPARE(CountCovered(board), 13);
    QCOMPARE(int(board[3][8]), 2);
    QCOMPARE(int(board[1][1]), 2);
    QCOMPARE(int(board[2][5]), 1);
}

// The press makes a greedy cover from every start, 1 to 84 in turn, as its log tells.
void TestCovering::coverSizesOverTheStarts()
{
    // Static because a message handler is a plain function pointer, and its lambda can't capture a
    // local. It outlives the test, hence the clear.
    static QList<std::pair<int, int>> runs;
    runs.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.cover.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &context, const QString &text) {
            static const QRegularExpression run(QStringLiteral("^start (\\d+): (\\d+) solutions$"));
            const QRegularExpressionMatch match = run.match(text);
            if (QByteArrayView(context.category) == "velmora.cover" && match.hasMatch())
                runs.append({ match.captured(1).toInt(), match.captured(2).toInt() });
        });
    // A failing QCOMPARE returns early, so the guard puts the handler and the filter rules back on
    // that path too.
    const auto restore = qScopeGuard([previous] {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    });
    pressCovering();
    QCOMPARE(runs.size(), 84);
    std::map<int, int> sizes;
    QList<int> twelves;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const auto [start, members] = runs[i];
        QCOMPARE(start, int(i + 1));
        ++sizes[members];
        if (members == 12)
            twelves << start;
    }
    QCOMPARE(runs.first().second, 13);
    QCOMPARE(
        sizes, (std::map<int, int> { { 12, 8 }, { 13, 14 }, { 14, 31 }, { 15, 25 }, { 16, 6 } }));
    // Start 4 is the first of the eight that reach twelve, and its cover is the one displayed.
    QCOMPARE(twelves, (QList<int> { 4, 16, 30, 36, 41, 42, 52, 71 }));
    checkCoverShown();
}

void TestCovering::replacesTheCoexistingDisplay()
{
    TApplication &app = TApplication::instance();
    const quint64 start = app.processMessagesCount();
    app.setProcessMessagesHook([&] {
        // The equality makes the click happen at one count, 3000 dispatches into the search, which
        // leaves a partial result on display.
        if (app.processMessagesCount() - start == 3000)
            QTest::mouseClick(form->StopBtn, Qt::LeftButton);
    });
    QTest::mouseClick(form->CoexistingBtn, Qt::LeftButton);
    app.setProcessMessagesHook({});
    QCOMPARE(form->StringGrid1->Cells(1, 0), programText("Best so far"));
    pressCovering();
    checkCoverShown();
    QCOMPARE(form->StringGrid1->gridModel()->columnCount(), 1);
    // The grid now shows one column, yet the text in column 1 is still stored: narrowing the grid
    // hides cells without clearing them.
    QCOMPARE(form->StringGrid1->Cells(1, 1), QString("2 fits"));
}

// The second round must give the same cover as the first, so neither the viewed solution nor the
// previous cover may leak into the new one.
void TestCovering::overwritesAViewedSolutionAndRepeatsItself()
{
    clickListLine(form->ListBox1, 50);
    pressCovering();
    checkCoverShown();
    clickListLine(form->ListBox1, 7);
    pressCovering();
    checkCoverShown();
}

VELMORA_TEST_MAIN(TestCovering)
#include "tst_covering.moc"
