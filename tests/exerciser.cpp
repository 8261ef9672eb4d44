// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded, reproducible random user: it drives the real window with mouse and key events
// through the window system's input path, at idle and inside running searches, checks the
// window after every event, and ends with a close request.
//   velmora_exerciser --seed S --events N
// Exit status 0 when every check held and the program ended normally.

#include "tapplication.h"
#include "testsupport.h"

#include <QCloseEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// What the board should show: the last drawing the program made.
enum class Drawing { None, Viewer, Best, Cover };

// Two sources call step(): a zero timer while the program is idle, and the ProcessMessages hook
// during a search. A step can itself start a search, whose hook calls lead to further steps, so
// step() is re-entered, and all nested calls share one event budget, one gap and one random
// generator. Signals record which drawing the board should hold, for the checks to compare with
// what it shows. Once m_closing is set, neither source begins another step.
class Exerciser
{
public:
    Exerciser(TForm1 &form, unsigned seed, int events)
        : m_form(form)
        , m_app(TApplication::instance())
        , m_probe(form)
        , m_rng(seed)
        , m_eventsLeft(events)
        , m_lines(expectedListLines())
        , m_memoText(form.Memo1->toPlainText())
    {
        // These handlers and the hook keep a pointer to this object, so it must outlive the run of
        // the program.
        QObject::connect(form.ListBox1, &TListBox::Click, [this] {
            m_drawing = Drawing::Viewer;
            m_viewed = m_form.ListBox1->ItemIndex();
        });
        QObject::connect(form.CoveringBtn, &TButton::Click, [this] { m_drawing = Drawing::Cover; });
        // A change that starts in column 0 leaves the expected drawing as it was; only one that
        // starts in column 1, the best branch, replaces it.
        QObject::connect(form.StringGrid1->gridModel(), &QAbstractItemModel::dataChanged,
            [this](const QModelIndex &index) {
                if (index.column() == 1)
                    m_drawing = Drawing::Best;
            });
        m_app.setProcessMessagesHook([this] { insideSearch(); });
    }

    void start()
    {
        // The timer fires only once the event loop runs, so start() may be called before Run().
        QTimer::singleShot(0, [this] { idleStep(); });
    }
    int failures() const { return m_failures; }
    int eventsDone() const { return m_eventsDone; }
    int searchesStarted() const { return m_searchesStarted; }
    int deepest() const { return m_deepest; }

private:
    void idleStep()
    {
        if (m_closing)
            return;
        step();
        // Queued only after step() has returned, so no second idle step is waiting while a search
        // started by this one still runs.
        if (!m_closing)
            QTimer::singleShot(0, [this] { idleStep(); });
    }

    // Inside a search, an event comes after a random number of placements: often a few, so
    // that searches are caught at their first depths, sometimes thousands.
    void insideSearch()
    {
        // Noted at every call, even when no event is due, so that starts and ends between two
        // events are seen.
        noteRunning();
        if (m_closing || --m_gap > 0)
            return;
        const int scale = pick(0, 9);
        // Four gaps in ten are 1 to 8 calls, four are 9 to 150 and two are 151 to 3000. The new
        // gap must be set before step(): if that starts a nested search while m_gap is still 0,
        // each of its calls would send an event at once.
        m_gap = scale < 4 ? pick(1, 8) : scale < 8 ? pick(9, 150) : pick(151, 3000);
        step();
    }

    void step()
    {
        // Spent before the event is sent, so that nested steps see the reduced budget. With 1000
        // events, the step after the thousandth asks for the close instead.
        if (m_eventsLeft-- <= 0) {
            requestClose();
            return;
        }
        act(std::uniform_int_distribution<int>(0, 99)(m_rng));
        // Counted when the event has been handled: events sent inside a search that this one
        // started get the lower numbers.
        ++m_eventsDone;
        noteRunning();
        check();
    }

    // The dice runs from 0 to 99, so the width of each range is its share in percent: 12 for
    // starting a co-existing search, 12 for stopping, 5 for each of the other two buttons.
    void act(int dice)
    {
        QWindow *window = m_form.windowHandle();
        if (dice < 12)
            clickWidget(m_form.CoexistingBtn);
        else if (dice < 24)
            clickWidget(m_form.StopBtn);
        else if (dice < 29)
            clickWidget(m_form.WirthBtn);
        else if (dice < 34)
            clickWidget(m_form.CoveringBtn);
        else if (dice < 50)
            clickListLine();
        else if (dice < 58)
            pressKeyIn(m_form.ListBox1,
                randomKey(
                    { Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End }));
        else if (dice < 66)
            clickGridCell(pick(0, 1) ? m_form.StringGrid1 : m_form.StringGrid2);
        else if (dice < 72)
            pressKeyIn(pick(0, 1) ? m_form.StringGrid1 : m_form.StringGrid2,
                randomKey({ Qt::Key_Left, Qt::Key_Right, Qt::Key_Down, Qt::Key_4, Qt::Key_F2,
                    Qt::Key_Return, Qt::Key_Delete }));
        else if (dice < 76)
            pressKeyIn(m_form.Memo1,
                randomKey({ Qt::Key_A, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_End }));
        else if (dice < 84)
            QTest::keyClick(window, Qt::Key_Tab);
        else if (dice < 90)
            QTest::keyClick(window, pick(0, 1) ? Qt::Key_Space : Qt::Key_Return);
        else if (dice < 95)
            m_form.resize(pick(500, 1100), pick(400, 900));
        else
            clickAt(QPoint(pick(0, m_form.width() - 1), pick(0, m_form.height() - 1)));
    }

    void clickWidget(QWidget *widget) { clickAt(widget->mapTo(&m_form, widget->rect().center())); }
    void clickAt(const QPoint &point)
    {
        // A control that a smaller window cuts off cannot be clicked.
        if (!m_form.rect().contains(point))
            return;
        QTest::mouseClick(m_form.windowHandle(), Qt::LeftButton, {}, point);
    }
    void clickListLine()
    {
        TListBox *list = m_form.ListBox1;
        // pick() needs low <= high, which an empty list would break with pick(0, -1).
        if (list->count() == 0) {
            clickWidget(list);
            return;
        }
        QListWidgetItem *item = list->item(pick(0, list->count() - 1));
        // Scrolled first, because the item's rectangle is relative to the viewport and lies
        // outside it for a line out of view.
        list->scrollToItem(item);
        clickAt(list->viewport()->mapTo(&m_form, list->visualItemRect(item).center()));
    }
    void clickGridCell(TStringGrid *grid)
    {
        const QModelIndex cell = grid->gridModel()->index(
            pick(0, grid->gridModel()->rowCount() - 1), pick(0, grid->ColCount() - 1));
        grid->scrollTo(cell);
        clickAt(grid->viewport()->mapTo(&m_form, grid->visualRect(cell).center()));
    }
    void pressKeyIn(QWidget *widget, Qt::Key key)
    {
        // The click moves the focus, as the key goes to the window and from there to whichever
        // widget has the focus. If the widget's centre is cut off, no click is sent and the key
        // goes to the previous one.
        clickWidget(widget);
        QTest::keyClick(m_form.windowHandle(), key);
    }
    Qt::Key randomKey(std::initializer_list<Qt::Key> keys)
    {
        return *(keys.begin() + pick(0, int(keys.size()) - 1));
    }
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }

    void requestClose()
    {
        if (m_closing)
            return;
        m_closing = true;
        // Posted, not sent, so the close is handled when events are next processed and not inside
        // this call. The queue takes ownership of the event.
        QCoreApplication::postEvent(m_form.windowHandle(), new QCloseEvent);
    }

    // Searches change the buttons and the pointer when they start and when they end.
    void noteRunning()
    {
        // The direction of the last change is kept apart from the count. When searches go from 1
        // to 2 and back to 1, m_lastWasStart ends false although one still runs, and check() then
        // expects the idle look.
        const int running = m_probe.runningSearches();
        if (running != m_running)
            m_lastWasStart = running > m_running;
        if (running > m_running)
            ++m_searchesStarted;
        m_deepest = std::max(m_deepest, running);
        m_running = running;
    }

    void fail(const QString &what)
    {
        ++m_failures;
        std::fprintf(stderr, "check failed after event %d: %s\n", m_eventsDone, qPrintable(what));
    }
    void expect(bool condition, const QString &what)
    {
        if (!condition)
            fail(what);
    }

    void check()
    {
        expect(m_app.exceptionCount() == 0, "an exception was shown");
        expect(!QApplication::activeModalWidget(), "a message box is open");
        expect(m_form.Memo1->toPlainText() == m_memoText, "the description changed");
        const bool idleLook = !m_lastWasStart;
        expect(m_form.WirthBtn->isEnabled() == idleLook, "Find all solutions enabled state");
        expect(m_form.CoveringBtn->isEnabled() == idleLook, "covering button enabled state");
        expect((QApplication::overrideCursor() != nullptr) == !idleLook, "pointer");
        // This button follows the depth of nesting and not the last change: it stays enabled
        // during searches until MaxNestedSearches are running.
        expect(m_form.CoexistingBtn->isEnabled() == (m_running < TForm1::MaxNestedSearches),
            "co-existing button enabled state");
        // The lists and the board are compared only with no search running, since a running one is
        // still changing them.
        if (m_running == 0)
            checkIdle();
    }

    void checkIdle()
    {
        const int lines = m_form.ListBox1->Items().Count();
        expect(lines == 0 || lines == 93, "list holds neither nothing nor the 93 lines");
        // Lines are compared only when the count is right, so a wrong count is reported once and
        // not again for each line.
        for (int i = 0; i < lines && lines == 93; ++i)
            expect(m_form.ListBox1->Items()[i] == m_lines[i], "list line " + QString::number(i));

        TStringGrid *results = m_form.StringGrid1;
        QStringList best;
        // One column means the cover is shown: rows 1 to 12 hold its members and rows 13 to 19
        // must be blank. Otherwise a filled heading means the two columns of a search, and an
        // empty one leaves best empty.
        if (results->ColCount() == 1) {
            expect(results->Cells(0, 0) == programText("Best set"), "cover heading");
            for (int r = 1; r <= 19; ++r)
                expect(results->Cells(0, r) == (r <= 12 ? coverMembers()[r - 1] : QString()),
                    "cover row " + QString::number(r));
        } else if (!results->Cells(0, 0).isEmpty()) {
            expect(results->Cells(0, 0) == programText("Current")
                    && results->Cells(1, 0) == programText("Best so far"),
                "search headings");
            for (int r = 1; r <= 19; ++r)
                expect(results->Cells(0, r).isEmpty(), "current column not empty");
            for (int r = 1; r <= m_probe.bestDepth(); ++r)
                best << results->Cells(1, r).section(' ', 0, 0);
            expect(pairwiseDisjoint(best), "best branch overlaps: " + best.join(' '));
        }
        checkBoard(best);
    }

    void checkBoard(const QStringList &best)
    {
        QStringList drawn;
        switch (m_drawing) {
        case Drawing::None:
            break;
        case Drawing::Viewer:
            if (m_viewed > 0)
                drawn << QString::number(m_viewed);
            break;
        case Drawing::Best:
            drawn = best;
            break;
        case Drawing::Cover:
            drawn = coverMembers();
            break;
        }
        QList<PlacedSolution> placed;
        for (const QString &number : drawn)
            placed.append({ number, rowsOf(number) });
        const QStringList expected = expectedBoard(placed);
        const QStringList shown = boardTexts(m_form.StringGrid2);
        // Stops at the first wrong row, so that one bad board counts as one failure.
        for (int r = 0; r < 8; ++r)
            if (shown[r] != expected[r]) {
                fail(
                    QString("board row %1 shows '%2', not '%3'").arg(r).arg(shown[r], expected[r]));
                return;
            }
    }

    QString rowsOf(const QString &number) const { return m_lines[number.toInt()].right(8); }

    bool pairwiseDisjoint(const QStringList &numbers) const
    {
        for (int a = 0; a < numbers.size(); ++a) {
            if (numbers[a].toInt() < 1 || numbers[a].toInt() > 92)
                return false;
            // The same character at the same place means a shared square: 15863724 and 16837425
            // both begin with 1, so they overlap.
            for (int b = a + 1; b < numbers.size(); ++b)
                for (int c = 0; c < 8; ++c)
                    if (rowsOf(numbers[a])[c] == rowsOf(numbers[b])[c])
                        return false;
        }
        return true;
    }

    TForm1 &m_form;
    TApplication &m_app;
    TForm1Probe m_probe;
    std::mt19937 m_rng;
    int m_eventsLeft;
    int m_eventsDone = 0;
    int m_gap = 1;
    bool m_closing = false;
    int m_running = 0;
    int m_searchesStarted = 0;
    int m_deepest = 0;
    bool m_lastWasStart = false;
    int m_failures = 0;
    Drawing m_drawing = Drawing::None;
    int m_viewed = -1;
    const QStringList m_lines;
    const QString m_memoText;
};

} // namespace

TForm1 *Form1 = nullptr;

int main(int argc, char *argv[])
{
    TApplication Application(argc, argv);
    unsigned seed = std::random_device {}();
    int events = 1000;
    const QStringList args = Application.arguments();
    // An option in last place has no value after it and is ignored. Text that is not a number
    // reads as 0, and with 0 events the first step closes the window.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--seed")
            seed = args[i + 1].toUInt();
        else if (args[i] == "--events")
            events = args[i + 1].toInt();
    }
    std::printf("exerciser seed %u, %d events (rerun with --seed %u)\n", seed, events, seed);
    // Flushed before the run, so that the seed is known even if the program crashes or hangs.
    std::fflush(stdout);

    Application.Initialize();
    Application.CreateForm(Form1);
    // Built once the form exists and before any event, because it takes the description's text at
    // this moment as the one that must never change.
    Exerciser exerciser(*Form1, seed, events);
    exerciser.start();
    Application.Run();

    const TForm1Probe probe(*Form1);
    int failures = exerciser.failures();
    // A search left on the stack after Run() counts as one more failure, whatever the checks
    // found.
    if (probe.runningSearches() != 0) {
        std::fprintf(
            stderr, "the program ended with %d searches running\n", probe.runningSearches());
        ++failures;
    }
    std::printf("%d events, %d searches started, %d at most running at once, %d checks failed\n",
        exerciser.eventsDone(), exerciser.searchesStarted(), exerciser.deepest(), failures);
    return Application.Finish(failures == 0 ? 0 : 1);
}
