// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport.h"

#include <QElapsedTimer>
#include <QHeaderView>

#include <functional>
#include <map>
#include <set>

namespace {

// One placement seen from outside: the current column's row `depth` got "`number` fits".
struct Placement
{
    int depth;
    int number;
    // The first placement of an undisturbed search has 0 here, the second 1, because the search
    // dispatches once after each one.
    quint64 dispatchesBefore;
};

// Watches a search through the results grid's cell writes and the dispatch count, and runs
// scripted user actions at given dispatches.
class SearchWatcher
{
public:
    // Create the watcher just before the click that starts a search, since counting begins here.
    // The initialisers depend on the members' declaration order: m_app has to be set before
    // m_start reads its counter.
    explicit SearchWatcher(TForm1 &form)
        : m_form(form)
        , m_app(TApplication::instance())
        , m_start(m_app.processMessagesCount())
    {
        m_data = QObject::connect(form.StringGrid1->gridModel(), &QAbstractItemModel::dataChanged,
            [this](const QModelIndex &index) { noteWrite(index); });
        m_app.setProcessMessagesHook([this] { onDispatch(); });
    }
    ~SearchWatcher()
    {
        // Both callbacks capture this, so neither may outlive the watcher. The hook is set to
        // empty rather than put back to an earlier one, so watchers that rely on it cannot
        // overlap.
        QObject::disconnect(m_data);
        m_app.setProcessMessagesHook({});
    }

    // One action is kept per dispatch number; a second call with the same number replaces the
    // first. Numbers count from the watcher's construction and run on through searches nested
    // inside one another.
    void at(quint64 dispatch, std::function<void()> action) { m_actions[dispatch] = action; }
    quint64 dispatches() const { return m_app.processMessagesCount() - m_start; }
    const std::vector<Placement> &placements() const { return m_placements; }
    // The placement count at which each best-column row was written, with its text.
    const std::vector<std::pair<size_t, CellWrite>> &bestWrites() const { return m_bestWrites; }

private:
    void noteWrite(const QModelIndex &index)
    {
        // The model has no row for the headings, so its row 0 is row 1 of the grid, which is also
        // the depth.
        const int row = index.row() + 1;
        const QString text = m_form.StringGrid1->Cells(index.column(), row);
        // Clearing a cell of the current column also arrives here, with empty text, and is not a
        // placement. For "13 fits" the part before the first space gives 13.
        if (index.column() == 0 && !text.isEmpty())
            m_placements.push_back({ row, text.section(' ', 0, 0).toInt(), dispatches() });
        // This comes after the placement is stored, so a best reached by the very first placement
        // is recorded with count 1, not 0.
        if (index.column() == 1)
            m_bestWrites.push_back({ m_placements.size(), { 1, row, text } });
    }
    void onDispatch()
    {
        // The dispatch in progress is already counted, so an action at 50 finds 50 placements
        // made. An action may itself start a search, which re-enters this function before the
        // action returns; the map is not changed meanwhile, so the iterator stays valid.
        const auto action = m_actions.find(dispatches());
        if (action != m_actions.end())
            action->second();
    }

    TForm1 &m_form;
    TApplication &m_app;
    quint64 m_start;
    QMetaObject::Connection m_data;
    std::map<quint64, std::function<void()>> m_actions;
    std::vector<Placement> m_placements;
    std::vector<std::pair<size_t, CellWrite>> m_bestWrites;
};

// Reads rows firstRow to lastRow inclusive. Row 0 holds the heading and is skipped by default.
QStringList column(TStringGrid *grid, int col, int firstRow = 1, int lastRow = 19)
{
    QStringList texts;
    for (int r = firstRow; r <= lastRow; ++r)
        texts << grid->Cells(col, r);
    return texts;
}

// Builds the texts the grid shows for these solution numbers, so expected lists can be compared
// directly with column() or with recorded writes.
QStringList fits(const QList<int> &numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n) + programText(" fits");
    return texts;
}

// The six solutions the undisturbed search ends with: 1, 10, 16, 30, 51 and 80, in the order they
// were placed.
const QList<int> FinalBest = coexistingMembers();

} // namespace

class TestCoexisting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test runs the slots in the order declared here. The tests down to finalDisplay read what
    // the complete search recorded and left on its form, while secondSearchStartsOverTheFirstsBest
    // runs another search on that same form, so it has to stay after them.
    void placementsPerDepth_data();
    void placementsPerDepth();
    void oneDispatchAfterEveryPlacement();
    void sixNewBests_data();
    void sixNewBests();
    void firstPlacements();
    void sameSetInAnotherOrderIsNoNewBest();
    void finalDisplay();

    void stopAtTheFirstDispatch();
    void stopLater_data();
    void stopLater();
    void secondSearchStartsOverTheFirstsBest();
    void oneColumnGridShowsItsOldSecondColumnAgain();
    void listSelectionDuringTheSearch();
    void secondPressRunsASearchInsideTheFirst();
    void secondPressWhileWindingDownSearchesInFull();
    void innerSearchStoppedLeavesItsOwnBest();
    void coverShownInsideASearchStaysOnShow();
    void nestingIsBounded();

private:
    void runSearch() { QTest::mouseClick(form->CoexistingBtn, Qt::LeftButton); }
    void checkIdleDisplay(const QList<int> &best);

    std::unique_ptr<TForm1> form;
    // The form and watcher of the one complete search, kept for all tests. The watcher refers to
    // the form and is declared after it, so it is destroyed first.
    std::unique_ptr<TForm1> complete;
    std::unique_ptr<SearchWatcher> completeRun;
};

// One complete, undisturbed search serves the checks of its course; a Stop pressed before it
// must not matter.
void TestCoexisting::initTestCase()
{
    complete = makeShownForm();
    QTest::mouseClick(complete->StopBtn, Qt::LeftButton);
    completeRun = std::make_unique<SearchWatcher>(*complete);
    QElapsedTimer timer;
    timer.start();
    // The search runs inside the click handler, so this call returns only when the search has
    // ended, and the timer covers all of it.
    QTest::mouseClick(complete->CoexistingBtn, Qt::LeftButton);
    qInfo("complete search: %lld ms", timer.elapsed());
    // Frees the hook for the tests' own watchers. The watcher's connection to the grid stays, so
    // it would go on recording if this form were searched again.
    TApplication::instance().setProcessMessagesHook({});
}

void TestCoexisting::init()
{
    failOnQtWarnings();
    form = makeShownForm();
}

void TestCoexisting::cleanup()
{
    form.reset();
}

void TestCoexisting::placementsPerDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("count");
    // The counts add up to the 206768 placements checked below. A set counts once for each order
    // in which it is reached: 12960 at depth 6 is 18 times 6!. The 0 for depth 7 states that no
    // seventh solution ever fits.
    const int counts[] = { 92, 3252, 37224, 109080, 44160, 12960, 0 };
    for (int depth = 1; depth <= 7; ++depth)
        QTest::addRow("depth %d", depth) << depth << counts[depth - 1];
}

void TestCoexisting::placementsPerDepth()
{
    QFETCH(int, depth);
    QFETCH(int, count);
    const auto &placements = completeRun->placements();
    QCOMPARE(placements.size(), size_t(206768));
    const auto atDepth = std::count_if(placements.begin(), placements.end(),
        [depth](const Placement &p) { return p.depth == depth; });
    QCOMPARE(int(atDepth), count);
}

void TestCoexisting::oneDispatchAfterEveryPlacement()
{
    const auto &placements = completeRun->placements();
    // This count is live, not frozen at the end of the search, so it holds only while nothing has
    // dispatched since.
    QCOMPARE(completeRun->dispatches(), quint64(206768));
    for (size_t i = 0; i < placements.size(); ++i)
        QCOMPARE(placements[i].dispatchesBefore, quint64(i));
}

void TestCoexisting::sixNewBests_data()
{
    QTest::addColumn<int>("placement");
    QTest::addColumn<QList<int>>("best");
    QTest::newRow("depth 1") << 1 << QList<int> { 1 };
    QTest::newRow("depth 2") << 2 << QList<int> { 1, 8 };
    QTest::newRow("depth 3") << 3 << QList<int> { 1, 8, 13 };
    QTest::newRow("depth 4") << 4 << QList<int> { 1, 8, 13, 43 };
    QTest::newRow("depth 5") << 107 << QList<int> { 1, 19, 30, 58, 82 };
    QTest::newRow("depth 6") << 2065 << FinalBest;
}

void TestCoexisting::sixNewBests()
{
    QFETCH(int, placement);
    QFETCH(QList<int>, best);
    QStringList written;
    std::set<size_t> moments;
    // A new best rewrites its whole column from row 1 down, so the rows written at one moment must
    // spell out the full branch: at placement 107 these are 1, 19, 30, 58 and 82. Unchanged rows
    // count too, such as the 1 written again at placement 2.
    for (const auto &[moment, write] : completeRun->bestWrites()) {
        moments.insert(moment);
        if (moment == size_t(placement))
            written << write.text;
    }
    // No other moment may write to the best column, so exactly one best is taken per depth from 1
    // to 6.
    QCOMPARE(moments.size(), size_t(6));
    QCOMPARE(written, fits(best));
}

void TestCoexisting::firstPlacements()
{
    // Pairs of depth and solution number. After 1, 8, 13, 43 the search tries 52 in place of 43,
    // then finds no more at depth 4, steps back to put 26 in place of 13, and goes down again with
    // 52, 64 and 79.
    const int expected[][2] = { { 1, 1 }, { 2, 8 }, { 3, 13 }, { 4, 43 }, { 4, 52 }, { 3, 26 },
        { 4, 52 }, { 4, 64 }, { 4, 79 } };
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(completeRun->placements()[i].depth, expected[i][0]);
        QCOMPARE(completeRun->placements()[i].number, expected[i][1]);
    }
}

void TestCoexisting::sameSetInAnotherOrderIsNoNewBest()
{
    // Index 18 is the 19th placement, whose moment in bestWrites() would be 19. It only equals the
    // depth 4 already reached at placement 4, and a new best has to be deeper.
    const Placement &nineteenth = completeRun->placements()[18];
    QCOMPARE(nineteenth.depth, 4);
    QCOMPARE(nineteenth.number, 13);
    for (const auto &best : completeRun->bestWrites())
        QVERIFY(best.first != 19);
}

void TestCoexisting::finalDisplay()
{
    // checkIdleDisplay reads the member form, so the finished form takes its place for a while. It
    // has to be swapped back, because cleanup destroys whatever form holds.
    std::swap(form, complete);
    checkIdleDisplay(FinalBest);
    QCOMPARE(form->StringGrid1->Cells(0, 0), programText("Current"));
    QCOMPARE(TForm1Probe(*form).bestDepth(), 6);
    const QStringList board = boardTexts(form->StringGrid2);
    for (int i = 0; i < 8; ++i) {
        // Each solution has one queen in every row and column, so six that share no square leave 8
        // - 6 = 2 squares empty in each. An empty QString compares equal to a null one, so
        // count(QString()) finds the empty squares.
        QCOMPARE(board[i].split(',').count(QString()), 2);
        int emptyInColumn = 0;
        for (const QString &row : board)
            emptyInColumn += row.split(',')[i].isEmpty();
        QCOMPARE(emptyInColumn, 2);
    }
    std::swap(form, complete);
}

// After a search: buttons back, normal pointer, empty current column, and the best column's
// branch on the board.
void TestCoexisting::checkIdleDisplay(const QList<int> &best)
{
    QVERIFY(form->WirthBtn->isEnabled());
    QVERIFY(form->CoveringBtn->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(form->StringGrid1->ColCount(), 2);
    QCOMPARE(form->StringGrid1->Cells(1, 0), programText("Best so far"));
    QCOMPARE(column(form->StringGrid1, 0), QStringList(19, QString()));
    // Only the rows of this best are compared, since a shorter best leaves the text of an earlier,
    // longer one standing below it.
    QCOMPARE(column(form->StringGrid1, 1, 1, int(best.size())), fits(best));
    QCOMPARE(boardTexts(form->StringGrid2), boardOfSolutions(best));
}

void TestCoexisting::stopAtTheFirstDispatch()
{
    SearchWatcher watcher(*form);
    watcher.at(1, [this] { QTest::mouseClick(form->StopBtn, Qt::LeftButton); });
    runSearch();
    // Stop prevents deeper searches but does not break off the pass already under way, so all 92
    // solutions are still placed at depth 1, where each fits on the empty board.
    QCOMPARE(watcher.placements().size(), size_t(92));
    for (size_t i = 0; i < 92; ++i) {
        QCOMPARE(watcher.placements()[i].depth, 1);
        QCOMPARE(watcher.placements()[i].number, int(i) + 1);
    }
    checkIdleDisplay({ 1 });
    QCOMPARE(form->Tag, 1);
}

void TestCoexisting::stopLater_data()
{
    QTest::addColumn<int>("stopAt");
    QTest::newRow("at depth 4") << 6;
    QTest::newRow("after the depth-5 best") << 500;
    QTest::newRow("after the depth-6 best") << 5000;
}

void TestCoexisting::stopLater()
{
    QFETCH(int, stopAt);
    SearchWatcher watcher(*form);
    size_t bestWritesAtStop = 0;
    QStringList boardAtStop;
    // The board and best column are captured just before Stop, to show that the placements still
    // to come change neither.
    watcher.at(quint64(stopAt), [&] {
        bestWritesAtStop = watcher.bestWrites().size();
        boardAtStop = boardTexts(form->StringGrid2);
        QTest::mouseClick(form->StopBtn, Qt::LeftButton);
    });
    runSearch();
    QCOMPARE(watcher.bestWrites().size(), bestWritesAtStop);
    QCOMPARE(boardTexts(form->StringGrid2), boardAtStop);
    std::map<int, int> afterStop;
    // Index stopAt is the first placement made after the stop. Depths already open finish their
    // pass over the 92 solutions, and at least one of those was used before the stop, so every
    // count stays below 92.
    for (size_t i = size_t(stopAt); i < watcher.placements().size(); ++i)
        ++afterStop[watcher.placements()[i].depth];
    for (const auto &[depth, count] : afterStop)
        QVERIFY2(count < 92, qPrintable(QString("depth %1: %2").arg(depth).arg(count)));
    QCOMPARE(column(form->StringGrid1, 0), QStringList(19, QString()));
    QVERIFY(form->WirthBtn->isEnabled() && form->CoveringBtn->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
}

void TestCoexisting::secondSearchStartsOverTheFirstsBest()
{
    std::swap(form, complete);
    SearchWatcher watcher(*form);
    QStringList atFirst;
    QStringList atFifth;
    // The new search forgets the old best depth but not the old texts. After one placement only
    // row 1 is rewritten, with the same 1; by the fifth dispatch the best 1, 8, 13, 43 covers four
    // rows, and 51 and 80 remain from the first search.
    watcher.at(1, [&] { atFirst = column(form->StringGrid1, 1, 1, 6); });
    watcher.at(5, [&] {
        atFifth = column(form->StringGrid1, 1, 1, 6);
        QTest::mouseClick(form->StopBtn, Qt::LeftButton);
    });
    runSearch();
    // Swapping back before the comparisons matters, because a failing QCOMPARE returns from the
    // test at once.
    std::swap(form, complete);
    QCOMPARE(atFirst, fits({ 1, 10, 16, 30, 51, 80 }));
    QCOMPARE(atFifth, fits({ 1, 8, 13, 43, 51, 80 }));
}

void TestCoexisting::oneColumnGridShowsItsOldSecondColumnAgain()
{
    {
        // The inner block ends this watcher before the next one installs its hook. Stopping at
        // dispatch 5 leaves 1, 8, 13, 43 as the best.
        SearchWatcher watcher(*form);
        watcher.at(5, [this] { QTest::mouseClick(form->StopBtn, Qt::LeftButton); });
        runSearch();
    }
    QTest::mouseClick(form->CoveringBtn, Qt::LeftButton);
    QCOMPARE(form->StringGrid1->gridModel()->columnCount(), 1);
    SearchWatcher watcher(*form);
    QStringList shown;
    // At the first dispatch the new search has written only row 1, so 8, 13 and 43 can come only
    // from the earlier search, kept while the grid showed a single column.
    watcher.at(1, [&] {
        QCOMPARE(form->StringGrid1->gridModel()->columnCount(), 2);
        for (int r = 1; r <= 4; ++r)
            shown << form->StringGrid1->gridModel()
                         ->data(form->StringGrid1->gridModel()->index(r - 1, 1), Qt::DisplayRole)
                         .toString();
        QTest::mouseClick(form->StopBtn, Qt::LeftButton);
    });
    runSearch();
    QCOMPARE(shown, fits({ 1, 8, 13, 43 }));
}

void TestCoexisting::listSelectionDuringTheSearch()
{
    SearchWatcher watcher(*form);
    QStringList atDispatch100;
    QStringList atEnd;
    // The dispatch numbers sit between new bests, which come at placements 4, 107 and 2065.
    // Solution 7 chosen at 10 is therefore still on the board at 100, later bests draw over it,
    // and solution 9 chosen at 2100 stays to the end.
    watcher.at(10, [this] { clickListLine(form->ListBox1, 7); });
    watcher.at(100, [&] { atDispatch100 = boardTexts(form->StringGrid2); });
    watcher.at(2100, [this] { clickListLine(form->ListBox1, 9); });
    watcher.at(4000, [&] {
        atEnd = boardTexts(form->StringGrid2);
        QTest::mouseClick(form->StopBtn, Qt::LeftButton);
    });
    runSearch();
    QCOMPARE(atDispatch100, boardOfSolutions({ 7 }));
    QCOMPARE(atEnd, boardOfSolutions({ 9 }));
    QCOMPARE(boardTexts(form->StringGrid2), boardOfSolutions({ 9 }));
    QCOMPARE(column(form->StringGrid1, 1, 1, 6), fits(FinalBest));
}

void TestCoexisting::secondPressRunsASearchInsideTheFirst()
{
    SearchWatcher watcher(*form);
    size_t innerEnd = 0;
    size_t bestWritesAtInnerEnd = 0;
    bool enabledBetween = false;
    bool pointerNormalBetween = false;
    // The click returns only when the inner search is complete, so the lines after it see the
    // state between the two searches: buttons and pointer are back to normal although the outer
    // search still runs.
    watcher.at(50, [&] {
        runSearch();
        innerEnd = watcher.placements().size();
        bestWritesAtInnerEnd = watcher.bestWrites().size();
        enabledBetween = form->WirthBtn->isEnabled() && form->CoveringBtn->isEnabled();
        pointerNormalBetween = !QApplication::overrideCursor();
    });
    runSearch();
    QCOMPARE(innerEnd, size_t(50 + 206768));
    QVERIFY(enabledBetween);
    QVERIFY(pointerNormalBetween);
    // The best depth is shared. The inner search has brought it to 6, so the rest of the outer
    // search finds nothing deeper and writes no best.
    QCOMPARE(watcher.bestWrites().size(), bestWritesAtInnerEnd);
    QVERIFY(watcher.placements().size() > innerEnd);
    checkIdleDisplay(FinalBest);
}

void TestCoexisting::secondPressWhileWindingDownSearchesInFull()
{
    SearchWatcher watcher(*form);
    size_t innerEnd = 0;
    watcher.at(10, [this] { QTest::mouseClick(form->StopBtn, Qt::LeftButton); });
    // After the stop at 10 the open depths still place and dispatch, which is how dispatch 12
    // comes about. The press there withdraws the stop for both searches, as the final Tag of 0
    // shows.
    watcher.at(12, [&] {
        runSearch();
        innerEnd = watcher.placements().size();
    });
    runSearch();
    QCOMPARE(innerEnd, size_t(12 + 206768));
    // The outer search went on with full deeper searches below its remaining depth-1 solutions.
    std::map<int, int> outer;
    for (size_t i = innerEnd; i < watcher.placements().size(); ++i)
        ++outer[watcher.placements()[i].depth];
    QVERIFY(outer[6] > 0);
    checkIdleDisplay(FinalBest);
    QCOMPARE(form->Tag, 0);
}

// Stopping a search started inside another winds both down; the display is the inner search's
// best so far, never a branch pieced together from both.
void TestCoexisting::innerSearchStoppedLeavesItsOwnBest()
{
    SearchWatcher watcher(*form);
    size_t bestWritesAtStop = 0;
    watcher.at(500, [this] { runSearch(); });
    // The inner search starts at dispatch 500, so by 503 it has placed 1, 8 and 13. Its best depth
    // is 3, although the outer search had already reached 5 at placement 107.
    watcher.at(503, [&] {
        bestWritesAtStop = watcher.bestWrites().size();
        QTest::mouseClick(form->StopBtn, Qt::LeftButton);
    });
    runSearch();
    QCOMPARE(watcher.bestWrites().size(), bestWritesAtStop);
    QCOMPARE(TForm1Probe(*form).bestDepth(), 3);
    checkIdleDisplay({ 1, 8, 13 });
}

// A cover shown while an outer search still runs stays on show until that search ends.
void TestCoexisting::coverShownInsideASearchStaysOnShow()
{
    SearchWatcher watcher(*form);
    QStringList coverBoard;
    watcher.at(20, [&] {
        runSearch();
        // This press works because the end of the inner search has enabled the button again. The
        // outer search then runs on, and the checks below require that it leaves the grid and
        // board of the cover alone.
        QTest::mouseClick(form->CoveringBtn, Qt::LeftButton);
        coverBoard = boardTexts(form->StringGrid2);
    });
    runSearch();
    QCOMPARE(form->StringGrid1->ColCount(), 1);
    QCOMPARE(form->StringGrid1->Cells(0, 0), programText("Best set"));
    QCOMPARE(column(form->StringGrid1, 0, 1, 12), coverMembers());
    QCOMPARE(boardTexts(form->StringGrid2), coverBoard);
    QVERIFY(form->WirthBtn->isEnabled() && form->CoveringBtn->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
}

// Pressing again and again nests searches up to the bound; then the button rests until one ends.
void TestCoexisting::nestingIsBounded()
{
    TApplication &app = TApplication::instance();
    const TForm1Probe probe(*form);
    int deepest = 0;
    bool restedAtBound = false;
    bool ignoredAtBound = false;
    quint64 lastPress = app.processMessagesCount();
    app.setProcessMessagesHook([&] {
        // Each search gets three dispatches before the next press. The innermost thus has 1, 8, 13
        // placed when it is stopped, which is the display expected at the end.
        if (app.processMessagesCount() - lastPress < 3)
            return;
        // Has to be set before the click, since the new search dispatches into this same hook
        // before mouseClick returns.
        lastPress = app.processMessagesCount();
        deepest = std::max(deepest, probe.runningSearches());
        if (probe.runningSearches() < TForm1::MaxNestedSearches) {
            QTest::mouseClick(form->CoexistingBtn, Qt::LeftButton);
            return;
        }
        restedAtBound = !form->CoexistingBtn->isEnabled();
        // A disabled button ignores mouse clicks, so the handler is called directly to check that
        // it keeps to the bound by itself.
        form->CoexistingBtnClick();
        ignoredAtBound = probe.runningSearches() == TForm1::MaxNestedSearches;
        QTest::mouseClick(form->StopBtn, Qt::LeftButton);
        // Without this the hook would press again as soon as a search ended and the number running
        // fell below the bound.
        app.setProcessMessagesHook({});
    });
    runSearch();
    // The lambda holds references to locals of this function, so it must be gone before they are,
    // even if the bound was not reached.
    app.setProcessMessagesHook({});
    QCOMPARE(deepest, TForm1::MaxNestedSearches);
    QVERIFY(restedAtBound);
    QVERIFY(ignoredAtBound);
    QCOMPARE(probe.runningSearches(), 0);
    QVERIFY(form->CoexistingBtn->isEnabled());
    checkIdleDisplay({ 1, 8, 13 });
}

VELMORA_TEST_MAIN(TestCoexisting)
#include "tst_coexisting.moc"
