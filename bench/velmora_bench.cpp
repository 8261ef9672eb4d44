// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the program's long tasks on the display it is given (Xvfb in practice):
//   velmora_bench [search] [lean] [leantext] [floor] [covering] [stop] [presses] ...
// Modes may repeat; the default runs stop first, so that its first moment is the program's
// first search since start, then five rounds of floor, lean, search, searchqt and leantext (the
// machine's speed drifts from round to round), a last floor and lean, and covering.
// search:   one complete, undisturbed co-existing search in the real window
// searchqt: the same with the copy of cells drawn before switched off: every held repaint
//           through Qt's paint event
// lean:     the same search and cell writes against the leanest grid we could write, each write
//           repainting its whole cell
// leantext: the same, each write repainting only what the old and the new text cover, as the
//           real grid does
// floor:    the same writes from a raw X client with no toolkit, one PutImage of a cell drawn
//           beforehand each, one flush and one poll for events a placement: the floor the search
//           is set against
// covering: the covering search, handler and display included
// stop:     how soon Stop, pressed at various moments, gives the buttons back
// presses:  the first and later presses of the covering and the Find all buttons, from the
//           click to the handler's return; first in a fresh program to time a first press
// repeat:   ten complete searches in one window, the heap in use before and after each

#include "leansearch.h"
#include "memory.h"
#include "searchwrites.h"
#include "tapplication.h"
#include "tform1.h"
#include "x11connection.h"
#include "xcbfloor.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

void waitUntilShown(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "window not exposed\n");
    QTest::qWait(200);
}

// The processor time of the calling thread, in the program and in the kernel on its behalf:
// set beside the wall time, it tells whether the program or the display server held a round up.
struct ThreadTimes
{
    qint64 userNs = 0;
    qint64 systemNs = 0;

    ThreadTimes operator-(const ThreadTimes &start) const
    {
        return { userNs - start.userNs, systemNs - start.systemNs };
    }
};

qint64 nanoseconds(const timeval &time)
{
    return qint64(time.tv_sec) * 1000000000 + qint64(time.tv_usec) * 1000;
}

ThreadTimes threadTimes()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return { nanoseconds(usage.ru_utime), nanoseconds(usage.ru_stime) };
}

// What a round cost beyond the program's own thread: the display server's processor time
// (the server found through the connection's socket) and the program's system calls that
// write to it and read from it.
struct ServerAndCalls
{
    qint64 serverNs = 0;
    qint64 writes = 0;
    qint64 reads = 0;

    static ServerAndCalls now(xcb_connection_t *connection)
    {
        ServerAndCalls sample;
        ucred peer {};
        socklen_t size = sizeof peer;
        if (connection
            && getsockopt(
                   xcb_get_file_descriptor(connection), SOL_SOCKET, SO_PEERCRED, &peer, &size)
                == 0) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(peer.pid));
            if (stat.open(QIODevice::ReadOnly)) {
                // Fields 14 and 15, after the command's name in parentheses.
                const QByteArray line = stat.readAll();
                const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
                if (fields.size() > 13)
                    sample.serverNs = (fields[11].toLongLong() + fields[12].toLongLong())
                        * (1000000000 / sysconf(_SC_CLK_TCK));
            }
        }
        QFile io(QStringLiteral("/proc/self/io"));
        if (io.open(QIODevice::ReadOnly))
            for (const QByteArray &line : io.readAll().split('\n')) {
                if (line.startsWith("syscw:"))
                    sample.writes = line.mid(6).trimmed().toLongLong();
                else if (line.startsWith("syscr:"))
                    sample.reads = line.mid(6).trimmed().toLongLong();
            }
        return sample;
    }

    ServerAndCalls operator-(const ServerAndCalls &start) const
    {
        return { serverNs - start.serverNs, writes - start.writes, reads - start.reads };
    }
};

void reportServerAndCalls(const ServerAndCalls &cost, quint64 placements)
{
    const double perPlacement = double(std::max<quint64>(placements, 1));
    std::printf("         X server %.1f us per placement; %.2f writes and %.2f reads per "
                "placement\n",
        double(cost.serverNs) / 1e3 / perPlacement, double(cost.writes) / perPlacement,
        double(cost.reads) / perPlacement);
    std::fflush(stdout);
}

void report(const char *name, quint64 placements, quint64 dispatches, qint64 ns,
    const ThreadTimes &busy, long rssStart, long rssEnd)
{
    const double perPlacement = double(std::max<quint64>(placements, 1));
    std::printf("%-8s placements %llu, dispatches %llu, wall %.2f s, %.1f us per placement "
                "(program's thread busy %.1f us in the program, %.1f us in the kernel), "
                "RSS %ld -> %ld KiB\n",
        name, static_cast<unsigned long long>(placements),
        static_cast<unsigned long long>(dispatches), double(ns) / 1e9,
        double(ns) / 1e3 / perPlacement, double(busy.userNs) / 1e3 / perPlacement,
        double(busy.systemNs) / 1e3 / perPlacement, rssStart, rssEnd);
    std::fflush(stdout);
}

// A grid that keeps nothing: the replay of the search's writes on two of them only counts.
struct UnseenGrid
{
    QString cell(int, int) const { return {}; }
    void setCell(int, int, const QString &) { }
};

// The search's placements, counted by its replay rather than by a slot on the real window's
// cell writes: a second receiver of each write's signal would cost the window about 200
// instructions a placement that the floor does not pay. The window's own dispatches, one a
// placement, are counted apart and reported beside them. Replayed once, outside every round.
quint64 searchPlacements()
{
    static const quint64 placements = [] {
        UnseenGrid results;
        UnseenGrid board;
        SearchWrites<UnseenGrid> search(results, board, [] {});
        search.run();
        return search.placements();
    }();
    return placements;
}

double benchSearch(bool copiesCells)
{
    TForm1 form;
    form.StringGrid1->setCopiesCells(copiesCells);
    form.StringGrid2->setCopiesCells(copiesCells);
    waitUntilShown(form);
    TApplication &app = TApplication::instance();
    const quint64 placements = searchPlacements();
    // Memory is sampled along the way: it must stay flat from one placement to the next. The
    // dispatches are counted from this search's start, as earlier rounds dispatched too.
    const quint64 dispatchesBefore = app.processMessagesCount();
    std::vector<long> rssSamples;
    std::vector<long> heapSamples;
    // Room for every sample up front, so that sampling itself allocates nothing on the way.
    rssSamples.reserve(16);
    heapSamples.reserve(16);
    app.setProcessMessagesHook([&] {
        const quint64 dispatches = app.processMessagesCount() - dispatchesBefore;
        if (dispatches % 20000 == 0) {
            rssSamples.push_back(residentKiB());
            heapSamples.push_back(heapInUseBytes());
        }
    });
    const long rssStart = residentKiB();
    QElapsedTimer timer;
    const ThreadTimes busyStart = threadTimes();
    const ServerAndCalls costStart = ServerAndCalls::now(x11Connection());
    timer.start();
    form.CoexistingBtn->click();
    const qint64 ns = timer.nsecsElapsed();
    const ThreadTimes busy = threadTimes() - busyStart;
    const ServerAndCalls cost = ServerAndCalls::now(x11Connection()) - costStart;
    app.setProcessMessagesHook({});
    report(copiesCells ? "search" : "searchqt", placements,
        app.processMessagesCount() - dispatchesBefore, ns, busy, rssStart, residentKiB());
    reportServerAndCalls(cost, placements);
    const PaintPathCounts &paths = form.StringGrid1->paintPathCounts();
    std::printf("         results grid: %llu cells copied, %llu repainted through Qt\n",
        static_cast<unsigned long long>(paths.copied),
        static_cast<unsigned long long>(paths.repainted));
    const auto [rssLow, rssHigh] = std::minmax_element(rssSamples.begin(), rssSamples.end());
    const auto [heapLow, heapHigh] = std::minmax_element(heapSamples.begin(), heapSamples.end());
    if (!rssSamples.empty())
        std::printf("         every 20000th placement: RSS %ld .. %ld KiB, heap in use %ld .. "
                    "%ld bytes (first %ld, last %ld)\n",
            *rssLow, *rssHigh, *heapLow, *heapHigh, heapSamples.front(), heapSamples.back());
    return double(ns) / double(placements);
}

// Ten complete searches in one window, as a user repeats them: the heap in use as each starts
// and ends, to tell a cache that fills once from memory lost at every search.
void benchRepeatedSearches()
{
    TForm1 form;
    waitUntilShown(form);
    for (int round = 1; round <= 10; ++round) {
        const long before = heapInUseBytes();
        form.CoexistingBtn->click();
        QCoreApplication::processEvents();
        std::printf("repeat   search %2d: heap in use %ld -> %ld bytes (%+ld)\n", round, before,
            heapInUseBytes(), heapInUseBytes() - before);
    }
    std::fflush(stdout);
}

double benchLean(const char *name, LeanGrid::Repaint repaint)
{
    LeanSearchWindow window(repaint);
    waitUntilShown(window);
    const long rssStart = residentKiB();
    QElapsedTimer timer;
    const ThreadTimes busyStart = threadTimes();
    timer.start();
    window.run();
    const qint64 ns = timer.nsecsElapsed();
    report(name, window.placements(), window.placements(), ns, threadTimes() - busyStart, rssStart,
        residentKiB());
    return double(ns) / double(window.placements());
}

// The raw X client's round: the same writes, no toolkit.
double benchFloor()
{
    // The program's scale; 1 unless the desktop or QT_SCALE_FACTOR sets one.
    XcbFloor floor(qGuiApp->devicePixelRatio());
    if (!floor.unavailable().isEmpty()) {
        std::printf("floor    not run: %s\n", qPrintable(floor.unavailable()));
        return 0;
    }
    const long rssStart = residentKiB();
    QElapsedTimer timer;
    const ThreadTimes busyStart = threadTimes();
    const ServerAndCalls costStart = ServerAndCalls::now(floor.connection());
    timer.start();
    floor.run();
    const qint64 ns = timer.nsecsElapsed();
    const ThreadTimes busy = threadTimes() - busyStart;
    const ServerAndCalls cost = ServerAndCalls::now(floor.connection()) - costStart;
    report("floor", floor.placements(), floor.placements(), ns, busy, rssStart, residentKiB());
    reportServerAndCalls(cost, floor.placements());
    std::printf("         %.2f PutImage requests per placement\n",
        double(floor.putImages()) / double(std::max<quint64>(floor.placements(), 1)));
    return double(ns) / double(std::max<quint64>(floor.placements(), 1));
}

void benchCovering()
{
    TForm1 form;
    waitUntilShown(form);
    std::vector<qint64> times;
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer timer;
        timer.start();
        form.CoveringBtn->click();
        times.push_back(timer.nsecsElapsed());
        QCoreApplication::processEvents();
    }
    std::sort(times.begin(), times.end());
    std::printf("covering handler and display: median %.2f ms, best %.2f ms, worst %.2f ms "
                "(50 presses)\n",
        double(times[times.size() / 2]) / 1e6, double(times.front()) / 1e6,
        double(times.back()) / 1e6);
}

// A press as a person makes it, from the click to the handler's return: the button's own
// repaint as it goes down included.
qint64 pressNs(QAbstractButton *button)
{
    // A person's presses are some way apart: the window has long shown the last one's results
    // (the list lays itself out on a timer) before the next.
    QTest::qWait(100);
    QElapsedTimer timer;

    timer.start();
    QTest::mouseClick(button, Qt::LeftButton);
    return timer.nsecsElapsed();
}

double medianMs(std::vector<qint64> times)
{
    std::sort(times.begin(), times.end());
    return double(times[times.size() / 2]) / 1e6;
}

// The first press of each button in a program just started, then the median of later ones.
void benchPresses()
{
    TForm1 form;
    waitUntilShown(form);
    for (TButton *button : { form.CoveringBtn, form.WirthBtn }) {
        const qint64 first = pressNs(button);
        std::vector<qint64> later;
        for (int i = 0; i < 21; ++i)
            later.push_back(pressNs(button));
        std::printf("press \"%s\": first %.2f ms, later median %.2f ms (21 presses)\n",
            qPrintable(button->text()), double(first) / 1e6, medianMs(later));
    }
}

void benchStop()
{
    TForm1 form;
    waitUntilShown(form);
    TApplication &app = TApplication::instance();
    const quint64 moments[] = { 1, 4, 60, 107, 500, 2065, 10000, 50000, 120000, 200000 };
    qint64 worst = 0;
    for (quint64 moment : moments) {
        const quint64 start = app.processMessagesCount();
        QElapsedTimer sinceStop;
        app.setProcessMessagesHook([&] {
            if (app.processMessagesCount() - start == moment) {
                sinceStop.start();
                QTest::mouseClick(form.StopBtn, Qt::LeftButton);
            }
        });
        form.CoexistingBtn->click();
        const qint64 ns = sinceStop.nsecsElapsed();
        worst = std::max(worst, ns);
        std::printf("stop at placement %6llu: buttons back after %.2f ms\n",
            static_cast<unsigned long long>(moment), double(ns) / 1e6);
    }
    app.setProcessMessagesHook({});
    std::printf("stop by placement: worst %.2f ms\n", double(worst) / 1e6);

    // A person presses Stop some time after the search button, never within its first
    // milliseconds: the same measure at moments in time after the press.
    const qint64 afterMs[] = { 150, 300, 1000, 3000, 5000, 7000 };
    worst = 0;
    for (qint64 ms : afterMs) {
        QElapsedTimer sinceStart;
        QElapsedTimer sinceStop;
        bool stopped = false;
        app.setProcessMessagesHook([&] {
            if (!stopped && sinceStart.elapsed() >= ms) {
                stopped = true;
                sinceStop.start();
                QTest::mouseClick(form.StopBtn, Qt::LeftButton);
            }
        });
        sinceStart.start();
        form.CoexistingBtn->click();
        if (!stopped) {
            std::printf("stop %5lld ms after the press: the search had ended\n",
                static_cast<long long>(ms));
            continue;
        }
        const qint64 ns = sinceStop.nsecsElapsed();
        worst = std::max(worst, ns);
        std::printf("stop %5lld ms after the press: buttons back after %.2f ms\n",
            static_cast<long long>(ms), double(ns) / 1e6);
    }
    app.setProcessMessagesHook({});
    std::printf("stop by time: worst %.2f ms\n", double(worst) / 1e6);
}

// What a round drew on: the real window, a lean grid repainting whole cells or texts only, or
// the raw X client.
enum class Drawing { Real, RealQt, Lean, LeanText, Floor };

// A round of the search and its time per placement, in the order the rounds ran.
struct Round
{
    Drawing drawing = Drawing::Real;
    double nsPerPlacement = 0;
};

// The nearest round drawn the given way from another, stepping back (-1) or ahead (+1); null
// if none.
const Round *nearest(const std::vector<Round> &rounds, std::size_t from, int step, Drawing drawing)
{
    for (auto i = qsizetype(from) + step; i >= 0 && i < qsizetype(rounds.size()); i += step)
        if (rounds[std::size_t(i)].drawing == drawing)
            return &rounds[std::size_t(i)];
    return nullptr;
}

// The machine's speed drifts over a run; the lean rounds just before and just after a real
// round ran under much the same conditions, and their mean cancels a steady drift.
std::vector<double> ratiosToNeighbours(const std::vector<Round> &rounds, Drawing real, Drawing lean)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        if (rounds[i].drawing != real)
            continue;
        double sum = 0;
        int count = 0;
        for (const Round *neighbour :
            { nearest(rounds, i, -1, lean), nearest(rounds, i, +1, lean) })
            if (neighbour) {
                sum += neighbour->nsPerPlacement;
                ++count;
            }
        if (count > 0)
            ratios.push_back(rounds[i].nsPerPlacement / (sum / count));
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios;
}

double best(const std::vector<Round> &rounds, Drawing drawing)
{
    double fastest = 0;
    for (const Round &round : rounds)
        if (round.drawing == drawing && (fastest == 0 || round.nsPerPlacement < fastest))
            fastest = round.nsPerPlacement;
    return fastest;
}

void reportRatios(const std::vector<Round> &rounds, Drawing real, Drawing lean, const char *name)
{
    const double bestSearch = best(rounds, real);
    const double bestLean = best(rounds, lean);
    if (bestSearch == 0 || bestLean == 0)
        return;
    const char *realName = real == Drawing::Real ? "search" : "searchqt";
    std::printf("%s against %s: best rounds %.1f us and %.1f us per placement; ratio %.2f\n",
        realName, name, bestSearch / 1e3, bestLean / 1e3, bestSearch / bestLean);
    const std::vector<double> ratios = ratiosToNeighbours(rounds, real, lean);
    std::printf("%s against %s: each round against the %s rounds either side of it: median "
                "%.2f (%.2f to %.2f)\n",
        realName, name, name, ratios[ratios.size() / 2], ratios.front(), ratios.back());
}

} // namespace

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    QStringList modes = app.arguments().mid(1);
    if (modes.isEmpty()) {
        modes = { "stop" };
        for (int round = 0; round < 5; ++round)
            modes << "floor"
                  << "lean"
                  << "search"
                  << "searchqt"
                  << "leantext";
        modes << "floor"
              << "lean"
              << "covering";
    }
    std::vector<Round> rounds;
    for (const QString &mode : modes) {
        if (mode == "search")
            rounds.push_back({ Drawing::Real, benchSearch(true) });
        else if (mode == "searchqt")
            rounds.push_back({ Drawing::RealQt, benchSearch(false) });
        else if (mode == "lean")
            rounds.push_back({ Drawing::Lean, benchLean("lean", LeanGrid::Repaint::WholeCell) });
        else if (mode == "leantext")
            rounds.push_back(
                { Drawing::LeanText, benchLean("leantext", LeanGrid::Repaint::TextOnly) });
        else if (mode == "floor") {
            const double nsPerPlacement = benchFloor();
            if (nsPerPlacement > 0)
                rounds.push_back({ Drawing::Floor, nsPerPlacement });
        } else if (mode == "covering")
            benchCovering();
        else if (mode == "stop")
            benchStop();
        else if (mode == "presses")
            benchPresses();
        else if (mode == "repeat")
            benchRepeatedSearches();
    }
    reportRatios(rounds, Drawing::Real, Drawing::Floor, "floor");
    reportRatios(rounds, Drawing::RealQt, Drawing::Floor, "floor");
    reportRatios(rounds, Drawing::Real, Drawing::RealQt, "searchqt");
    reportRatios(rounds, Drawing::Real, Drawing::Lean, "lean");
    reportRatios(rounds, Drawing::Real, Drawing::LeanText, "leantext");
    return 0;
}
