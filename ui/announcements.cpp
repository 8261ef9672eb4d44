// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

namespace {

QString SolutionsShareNoSquare(const QStringList &numbers)
{
    const QString members = numbers.join(QLatin1String(", "));
    if (numbers.size() == 1)
        return TForm1::tr("1 solution shares no square: %1").arg(members);
    return TForm1::tr("%1 solutions share no square: %2")
        .arg(QString::number(numbers.size()), members);
}

} // namespace

// Each is connected after the handler of its button, so that it says what the handler showed;
// a handler that failed says nothing more than its error.
void TForm1::SetUpAnnouncements()
{
    Announcements = new Announcer(this);
    BestPending.setSingleShot(true);
    // A coarse timer may fire a little early.
    BestPending.setTimerType(Qt::PreciseTimer);
    connect(&BestPending, &QTimer::timeout, this, [this] { AnnounceNow(PendingBest); });
    connect(WirthBtn, &TButton::Click, this, &TForm1::AnnounceListed);
    connect(CoexistingBtn, &TButton::Click, this, &TForm1::AnnounceSearchEnd);
    connect(StopBtn, &TButton::Click, this, &TForm1::AnnounceStop);
    connect(CoveringBtn, &TButton::Click, this, &TForm1::AnnounceCover);
}

void TForm1::AnnounceNow(const QString &line)
{
    BestPending.stop();
    Announcements->announce(line);
    // From the line's end, so that the next is an interval after it as a screen reader hears.
    SinceAnnounced.start();
}

void TForm1::AnnounceListed()
{
    AnnounceNow(tr("%1 solutions listed").arg(ListBox1->Items().Count() - 1));
}

// The results grid's current cell goes to the cover's first member, where a user coming into
// the grid starts reading it, not to the row last visited.
void TForm1::AnnounceCover()
{
    // Current only: a selection would show.
    StringGrid1->selectionModel()->setCurrentIndex(
        StringGrid1->gridModel()->index(0, 0), QItemSelectionModel::NoUpdate);
    const QStringList cover = ShownNumbers(0);
    AnnounceNow(tr("%1 solutions cover the board: %2")
                    .arg(QString::number(cover.size()), cover.join(QLatin1String(", "))));
}

// A running search tells its own end once Stop has ended it.
void TForm1::AnnounceStop()
{
    if (RunningSearches == 0)
        AnnounceNow(tr("No search is running"));
}

// A search's first best is its start, said in a word. A later one waits until BestInterval
// has passed since the last line said, and only the newest that waited is said: a screen
// reader queues each line behind the one it is speaking, so in a search of a few seconds
// nothing stands between its start and its answer.
void TForm1::AnnounceBest(std::int32_t depth)
{
    if (depth == 1) {
        AnnounceNow(tr("Searching"));
        return;
    }
    PendingBest = tr("Best so far: %1 solutions").arg(depth);
    const qint64 waited = SinceAnnounced.isValid() ? SinceAnnounced.elapsed() : BestInterval;
    if (waited >= BestInterval)
        AnnounceNow(PendingBest);
    else if (!BestPending.isActive())
        BestPending.start(static_cast<int>(BestInterval - waited));
}

// What the search ended with, as its grid shows it; a covering result shown meanwhile leaves no
// set on show to tell.
void TForm1::AnnounceSearchEnd()
{
    const bool stopped = Tag != 0;
    const QStringList best = ShowsCoexistingLayout() ? ShownNumbers(1) : QStringList();
    if (best.isEmpty())
        AnnounceNow(stopped ? tr("Search stopped") : tr("Search complete"));
    else if (stopped)
        AnnounceNow(tr("Search stopped. Best so far, %1").arg(SolutionsShareNoSquare(best)));
    else
        AnnounceNow(tr("Search complete: %1").arg(SolutionsShareNoSquare(best)));
}

// The solution numbers a results column shows, top down, without " fits".
QStringList TForm1::ShownNumbers(int col) const
{
    QStringList numbers;
    for (int r = 1; r <= StringGrid1->RowCount() - 1; ++r) {
        QString text = StringGrid1->Cells(col, r);
        if (text.isEmpty())
            continue;
        if (text.endsWith(FitsSuffix))
            text.chop(FitsSuffix.size());
        numbers.append(text);
    }
    return numbers;
}
