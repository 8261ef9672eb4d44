// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QScopeGuard>

namespace {

// One event the window told a screen reader: what it came from, and the accessible name then.
struct Told
{
    QAccessible::Event type;
    QObject *object;
    int child;
    QString name;
    // The line it announces; null for any other event.
    QString line;
    qint64 atMs;
};

// Stands in for the screen reader's bridge, recording what the window tells it; the test is the
// only one listening, as a screen reader would be.
class ScreenReaderEar
{
public:
    ScreenReaderEar()
        : m_wasActive(QAccessible::isActive())
    {
        s_ear = this;
        m_clock.start();
        m_previous = QAccessible::installUpdateHandler(&ScreenReaderEar::hear);
        QAccessible::setActive(true);
    }
    ~ScreenReaderEar()
    {
        QAccessible::installUpdateHandler(m_previous);
        QAccessible::setActive(m_wasActive);
        s_ear = nullptr;
    }

    // The lines announced so far, and when.
    QList<Told> announcements() const
    {
        QList<Told> lines;
        for (const Told &told : m_told)
            if (!told.line.isNull())
                lines.append(told);
        return lines;
    }
    QStringList announced() const
    {
        QStringList lines;
        for (const Told &told : announcements())
            lines.append(told.line);
        return lines;
    }
    QList<Told> focusesOn(QObject *object) const
    {
        QList<Told> focuses;
        for (const Told &told : m_told)
            if (told.type == QAccessible::Focus && told.object == object)
                focuses.append(told);
        return focuses;
    }
    void forget() { m_told.clear(); }
    const QList<Told> &heard() const { return m_told; }

private:
    static void hear(QAccessibleEvent *event)
    {
        QAccessibleInterface *source = event->accessibleInterface();
        QString name = source ? source->text(QAccessible::Name) : QString();
        s_ear->m_told.append({ event->type(), event->object(), event->child(), name,
            Announcer::lineOf(event), s_ear->m_clock.elapsed() });
    }

    static inline ScreenReaderEar *s_ear = nullptr;
    bool m_wasActive;
    QAccessible::UpdateHandler m_previous;
    QElapsedTimer m_clock;
    QList<Told> m_told;
};

// An item's name as a screen reader reads it: the view's children go row by row.
QString accessibleName(QAbstractItemView *view, int row, int col)
{
    QAccessibleInterface *items = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface *item = items->child(row * view->model()->columnCount() + col);
    return item ? item->text(QAccessible::Name) : QStringLiteral("(no item)");
}

// The board's squares as a screen reader reads them, row by row from the top.
QStringList spokenSquares(TForm1 &form)
{
    QStringList squares;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            squares.append(accessibleName(form.StringGrid2, r, c));
    return squares;
}

// One of the window's spoken texts in the test's language, its %1, %2 ... filled in.
template<typename... Texts> QString said(const char *source, const Texts &...texts)
{
    return programText(source).arg(texts...);
}

// What a spoken text says before its first number.
QString saidBefore(const char *source)
{
    return programText(source).section(QStringLiteral("%1"), 0, 0);
}

// What a square must say, counted from 0 at the top left, with the text on it.
QString squareSaid(int col, int row, const QString &text)
{
    const QString column = QString::number(col + 1);
    const QString line = QString::number(row + 1);
    return text.isEmpty() ? said("column %1, row %2, empty", column, line)
                          : said("column %1, row %2, solution %3", column, line, text);
}

// What each square must say, given the board's texts as boardTexts() reads them.
QStringList expectedSquares(const QStringList &board)
{
    QStringList squares;
    for (int r = 0; r < 8; ++r) {
        const QStringList texts = board[r].split(',');
        for (int c = 0; c < 8; ++c)
            squares.append(squareSaid(c, r, texts[c]));
    }
    return squares;
}

QString listHeadingSaid()
{
    return said("%1: each solution gives the row of its queen in columns 1 to 8",
        programText("Rows by column"));
}

} // namespace

class TestSpoken : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnQtWarnings(); }
    void listLinesSayTheirRows_data();
    void listLinesSayTheirRows();
    void squaresSayWhereTheyStand_data();
    void squaresSayWhereTheyStand();
    void resultsCellsSayTheirHeading();
    void buttonsAnnounceWhatTheyFound_data();
    void buttonsAnnounceWhatTheyFound();
    void aSearchSaysItsNewestBestOnceAnInterval_data();
    void aSearchSaysItsNewestBestOnceAnInterval();
    void aScreenReaderIsToldEachCellAndTheCopyStays();
    void enteringAViewTellsItsCurrentItem_data();
    void enteringAViewTellsItsCurrentItem();
    void theFocusStaysWhereTheUserLeftIt();
    void gridsAreReadCellByCell_data();
    void gridsAreReadCellByCell();
};

void TestSpoken::listLinesSayTheirRows_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("the heading") << 0 << listHeadingSaid();
    QTest::newRow("the first") << 1 << said("solution %1: rows %2", "1", "1, 5, 8, 6, 3, 7, 2, 4");
    QTest::newRow("the fifth") << 5 << said("solution %1: rows %2", "5", "2, 4, 6, 8, 3, 1, 7, 5");
    QTest::newRow("the last") << 92 << said("solution %1: rows %2", "92", "8, 4, 1, 3, 6, 2, 7, 5");
}

// Read as one number, "5: 24683175" would be heard as millions; each row is said on its own.
void TestSpoken::listLinesSayTheirRows()
{
    QFETCH(int, line);
    QFETCH(QString, spoken);
    const auto form = makeListedForm();
    QCOMPARE(form->ListBox1->Items()[line], expectedListLines()[line]);
    QCOMPARE(accessibleName(form->ListBox1, line, 0), spoken);
}

void TestSpoken::squaresSayWhereTheyStand_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("a solution chosen in the list") << "list";
    QTest::newRow("the covering set") << "covering";
    QTest::newRow("the co-existing set") << "co-existing";
}

// Every square says its column and row, counted from 1 at the top left, and what stands on it.
void TestSpoken::squaresSayWhereTheyStand()
{
    QFETCH(QString, button);
    const auto form = makeListedForm();
    if (button == "list")
        clickListLine(form->ListBox1, 5);
    else if (button == "covering")
        QTest::mouseClick(form->CoveringBtn, Qt::LeftButton);
    else
        writeCoexistingResult(*form);
    const QStringList board = boardTexts(form->StringGrid2);
    QCOMPARE(spokenSquares(*form), expectedSquares(board));
    if (button == "list")
        QCOMPARE(accessibleName(form->StringGrid2, 1, 0), squareSaid(0, 1, "5"));
}

// A results cell says its column's heading with its text; before any search the headings are
// blank, and a cell says its text alone.
void TestSpoken::resultsCellsSayTheirHeading()
{
    const auto form = makeShownForm();
    QCOMPARE(accessibleName(form->StringGrid1, 0, 0), programText("empty"));
    writeCoexistingResult(*form);
    const QString best = programText("Best so far") + ", ";
    QCOMPARE(accessibleName(form->StringGrid1, 0, 1), best + "2" + programText(" fits"));
    QCOMPARE(accessibleName(form->StringGrid1, 5, 1), best + "80" + programText(" fits"));
    const QString current = programText("Current") + ", ";
    QCOMPARE(accessibleName(form->StringGrid1, 0, 0), current + programText("empty"));
    form->StringGrid1->setCells(0, 3, "7 fits");
    QCOMPARE(accessibleName(form->StringGrid1, 2, 0), current + "7 fits");
}

void TestSpoken::buttonsAnnounceWhatTheyFound_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("announced");
    const QString cover = coverMembers().join(", ");
    const QString searching = programText("Searching");
    QTest::newRow("Find all") << "Find all" << QStringList { said("%1 solutions listed", "92") };
    QTest::newRow("the covering search")
        << "covering" << QStringList { said("%1 solutions cover the board: %2", "12", cover) };
    QTest::newRow("Stop with no search running")
        << "Stop" << QStringList { programText("No search is running") };
    QTest::newRow("a complete co-existing search")
        << "co-existing"
        << QStringList { searching,
               said("Search complete: %1",
                   said("%1 solutions share no square: %2", "6", "2, 10, 16, 30, 51, 80")) };
    // The set is the one its results column shows.
    QTest::newRow("a search stopped at its third placement")
        << "stopped"
        << QStringList { searching,
               said("Search stopped. Best so far, %1",
                   said("%1 solutions share no square: %2", "3", "%shown")) };
    QTest::newRow("a search stopped at its first placement")
        << "stopped at once"
        << QStringList { searching,
               said("Search stopped. Best so far, %1",
                   said("1 solution shares no square: %1", "1")) };
}

// Each button's outcome is announced once its handler has shown it; a search says its start
// and its end (the bests between are paced, and checked on their own).
void TestSpoken::buttonsAnnounceWhatTheyFound()
{
    QFETCH(QString, button);
    QFETCH(QStringList, announced);
    const auto form = makeShownForm();
    ScreenReaderEar ear;
    TApplication &app = TApplication::instance();
    const auto unhook = qScopeGuard([&app] { app.setProcessMessagesHook({}); });
    if (button == "Find all") {
        QTest::mouseClick(form->WirthBtn, Qt::LeftButton);
    } else if (button == "covering") {
        QTest::mouseClick(form->CoveringBtn, Qt::LeftButton);
    } else if (button == "Stop") {
        QTest::mouseClick(form->StopBtn, Qt::LeftButton);
    } else {
        const quint64 start = app.processMessagesCount();
        const quint64 stopAt = button == "stopped" ? 3 : button == "stopped at once" ? 1 : 0;
        app.setProcessMessagesHook([&] {
            if (stopAt != 0 && app.processMessagesCount() - start == stopAt)
                QTest::mouseClick(form->StopBtn, Qt::LeftButton);
        });
        QTest::mouseClick(form->CoexistingBtn, Qt::LeftButton);
    }
    QStringList shown;
    for (int r = 1; r < form->StringGrid1->RowCount(); ++r)
        if (const QString text = form->StringGrid1->Cells(1, r); !text.isEmpty())
            shown.append(text.chopped(programText(" fits").size()));
    announced.replaceInStrings("%shown", shown.join(", "));
    QStringList heard = ear.announced();
    heard.removeIf([](const QString &line) {
        return line.startsWith(saidBefore("Best so far: %1 solutions"));
    });
    QCOMPARE(heard, announced);
}

void TestSpoken::aSearchSaysItsNewestBestOnceAnInterval_data()
{
    QTest::addColumn<int>("interval");
    QTest::newRow("a search shorter than the interval") << 0;
    QTest::newRow("a search of many intervals") << 100;
}

// A screen reader queues each line behind the one it is speaking: a search as short as this
// one says only its start before its answer. A long one (here with a short interval) says its
// newest best once an interval at most, each a better one, and nothing after its answer.
void TestSpoken::aSearchSaysItsNewestBestOnceAnInterval()
{
    QFETCH(int, interval);
    const auto form = makeShownForm();
    TForm1Probe probe(*form);
    const int usual = probe.bestInterval();
    const auto restore = qScopeGuard([&] { probe.setBestInterval(usual); });
    if (interval != 0)
        probe.setBestInterval(interval);
    ScreenReaderEar ear;
    QElapsedTimer searching;
    searching.start();
    QTest::mouseClick(form->CoexistingBtn, Qt::LeftButton);
    const qint64 took = searching.elapsed();
    const QList<Told> lines = ear.announcements();
    const QString heard = ear.announced().join(" | ");
    qInfo("%lld ms: %s", took, qPrintable(heard));
    QVERIFY2(lines.size() >= 2, qPrintable(heard));
    QCOMPARE(lines.first().line, programText("Searching"));
    QVERIFY2(lines.last().line.startsWith(saidBefore("Search complete: %1")), qPrintable(heard));
    if (interval == 0) {
        QVERIFY2(took >= usual || lines.size() == 2, qPrintable(heard));
        return;
    }
    QVERIFY2(lines.size() > 2, qPrintable(heard));
    int depth = 1;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        QVERIFY2(lines[i].atMs - lines[i - 1].atMs >= interval,
            qPrintable(QString("\"%1\" %2 ms after the line before")
                           .arg(lines[i].line)
                           .arg(lines[i].atMs - lines[i - 1].atMs)));
        const QString before = saidBefore("Best so far: %1 solutions");
        QVERIFY2(lines[i].line.startsWith(before), qPrintable(heard));
        const int said = lines[i].line.mid(before.size()).section(' ', 0, 0).toInt();
        QVERIFY2(said > depth, qPrintable(heard));
        depth = said;
    }
    // A best still waiting when the search ends is never said.
    QVERIFY(!probe.bestWaiting());
}

// A screen reader listening is told of every cell a search rewrites, as Qt's own repaint
// would tell it, and the cells are still copied into the backing store on X.
void TestSpoken::aScreenReaderIsToldEachCellAndTheCopyStays()
{
    const auto form = makeShownForm();
    ScreenReaderEar ear;
    TStringGrid *results = form->StringGrid1;
    quint64 writes = 0;
    const QMetaObject::Connection counting = connect(
        results->gridModel(), &QAbstractItemModel::dataChanged, this, [&writes] { ++writes; });
    const PaintPathCounts before = results->paintPathCounts();
    QTest::mouseClick(form->CoexistingBtn, Qt::LeftButton);
    disconnect(counting);
    const PaintPathCounts &after = results->paintPathCounts();
    qsizetype told = 0;
    for (const Told &event : ear.heard())
        told += event.type == QAccessible::TableModelChanged && event.object == results;
    qInfo("%llu cells written, %lld told, %llu copied, %llu repainted through Qt", writes,
        static_cast<long long>(told), after.copied - before.copied,
        after.repainted - before.repainted);
    QVERIFY(writes > 400000);
    QCOMPARE(quint64(told), writes);
    if (form->devicePixelRatio() == 1.0)
        QVERIFY2(after.copied - before.copied > writes / 2, "the copy stepped aside");
}

void TestSpoken::enteringAViewTellsItsCurrentItem_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("the list") << "list" << 1 << listHeadingSaid();
    QTest::newRow("the results") << "results" << 3 << programText("empty");
    QTest::newRow("the board") << "board" << 4 << squareSaid(0, 0, QString());
}

// Coming back into a view tells its current item after the view itself, as a move within it
// would; Qt tells it only the first time, as it makes the first item current.
void TestSpoken::enteringAViewTellsItsCurrentItem()
{
    QFETCH(QString, view);
    QFETCH(int, tabs);
    QFETCH(QString, spoken);
    const auto form = makeListedForm();
    QWidget *target = view == "list" ? static_cast<QWidget *>(form->ListBox1)
        : view == "results"          ? form->StringGrid1
                                     : form->StringGrid2;
    form->WirthBtn->setFocus();
    WAIT_VERIFY(form->WirthBtn->hasFocus(), 60000);
    ScreenReaderEar ear;
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_Tab);
    WAIT_VERIFY(!target->hasFocus(), 60000);
    ear.forget();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), target);
    WAIT_VERIFY2(!ear.focusesOn(target).isEmpty() && ear.focusesOn(target).last().child >= 0,
        "no focus told for the current item", 60000);
    const Told last = ear.focusesOn(target).last();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(target);
    QCOMPARE(table->child(last.child)->text(QAccessible::Name), spoken);
}

// A search and the covering search rewrite the results grid's columns while a button has the
// focus; the grid must not tell a screen reader that it took the focus. Its current cell is
// then the cover's first member, where a user coming back into it starts.
void TestSpoken::theFocusStaysWhereTheUserLeftIt()
{
    const auto form = makeShownForm();
    writeCoexistingResult(*form);
    form->StringGrid1->setFocus();
    WAIT_VERIFY(form->StringGrid1->hasFocus(), 60000);
    for (const Qt::Key key : { Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down })
        QTest::keyClick(form->StringGrid1, key);
    QCOMPARE(form->StringGrid1->currentIndex(), form->StringGrid1->gridModel()->index(3, 1));
    form->CoveringBtn->setFocus();
    WAIT_VERIFY(form->CoveringBtn->hasFocus(), 60000);
    ScreenReaderEar ear;
    QTest::keyClick(form->CoveringBtn, Qt::Key_Space);
    QCOMPARE(form->StringGrid1->ColCount(), 1);
    QCOMPARE(form->StringGrid1->currentIndex(), form->StringGrid1->gridModel()->index(0, 0));
    // Made current, not selected, which would show.
    QVERIFY(!form->StringGrid1->selectionModel()->isSelected(form->StringGrid1->currentIndex()));
    QCOMPARE(accessibleName(form->StringGrid1, 0, 0),
        programText("Best set") + ", " + coverMembers().first());
    QVERIFY(form->CoveringBtn->hasFocus());
    QCOMPARE(ear.focusesOn(form->StringGrid1).size(), 0);
}

void TestSpoken::gridsAreReadCellByCell_data()
{
    QTest::addColumn<QString>("grid");
    QTest::newRow("the board") << "board";
    QTest::newRow("the results") << "results";
}

// Neither grid's cells stand in a table's rows, which a screen reader reads whole on a row
// change: each key tells the one cell moved to, and the cell says where it stands.
void TestSpoken::gridsAreReadCellByCell()
{
    QFETCH(QString, grid);
    const auto form = makeListedForm();
    clickListLine(form->ListBox1, 5);
    writeCoexistingResult(*form);
    TStringGrid *view = grid == "board" ? form->StringGrid2 : form->StringGrid1;
    ScreenReaderEar ear;
    QAccessibleInterface *cells = QAccessible::queryAccessibleInterface(view);
    QVERIFY(!cells->tableInterface());
    QCOMPARE(cells->childCount(), view->ColCount() * (view->RowCount() - view->FixedRows()));
    view->setFocus();
    WAIT_VERIFY(view->hasFocus(), 60000);
    for (const Qt::Key key : { Qt::Key_Down, Qt::Key_Right, Qt::Key_Up }) {
        ear.forget();
        QTest::keyClick(view, key);
        const QModelIndex current = view->currentIndex();
        QCOMPARE(ear.focusesOn(view).size(), 1);
        QAccessibleInterface *told = cells->child(ear.focusesOn(view).first().child);
        QVERIFY(told && told->state().focused);
        const QString name = told->text(QAccessible::Name);
        QCOMPARE(name, current.data(Qt::AccessibleTextRole).toString());
        if (grid == "board")
            QCOMPARE(name,
                squareSaid(
                    current.column(), current.row(), view->Cells(current.column(), current.row())));
        else
            QVERIFY2(name.startsWith(view->Cells(current.column(), 0) + ", "), qPrintable(name));
    }
}

VELMORA_TEST_MAIN(TestSpoken)
#include "tst_spoken.moc"
