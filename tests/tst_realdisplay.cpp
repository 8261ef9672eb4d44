// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport.h"

#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

// The window on the display servers users have (an X server, a Wayland compositor): mapped,
// centred where the platform lets a program place its window, and searching live.
class TestRealDisplay : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        failOnQtWarnings();
        form = makeShownForm();
    }
    void cleanup()
    {
        form.reset();
        QGuiApplication::setLayoutDirection(startDirection);
    }

    void windowMapsCentredWithItsCaptionAndSize();
    void stopEndsTheSearchAtOnce();
    void completeSearch();
    void nestedSearch();
    void wheelOverTheResults_data();
    void wheelOverTheResults();
    void movingTheCurrentCellLeavesNoStaleRing_data();
    void movingTheCurrentCellLeavesNoStaleRing();

private:
    std::unique_ptr<TForm1> form;
    const Qt::LayoutDirection startDirection = QGuiApplication::layoutDirection();
};

void TestRealDisplay::windowMapsCentredWithItsCaptionAndSize()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    QCOMPARE(QGuiApplication::platformName(), platform);
    QVERIFY(form->windowHandle()->isExposed());
    QCOMPARE(form->windowTitle(), QString("Velmora"));
    // The layout's 96 pixels per inch grow with a desktop's larger text.
    const int ppi = std::max(96, qRound(form->screen()->logicalDotsPerInchY()));
    QCOMPARE(form->size(), QSize((688 * ppi + 48) / 96, (504 * ppi + 48) / 96));
    if (platform == "wayland")
        QSKIP("the compositor places the windows");
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QRect frame = form->frameGeometry();
    QCOMPARE(frame.left(), (desktop.width() - frame.width()) / 2);
    QCOMPARE(frame.top(), (desktop.height() - frame.height()) / 2);
}

void TestRealDisplay::stopEndsTheSearchAtOnce()
{
    TApplication &app = TApplication::instance();
    const quint64 start = app.processMessagesCount();
    app.setProcessMessagesHook([&] {
        if (app.processMessagesCount() - start == 100)
            QTest::mouseClick(form->StopBtn, Qt::LeftButton);
    });
    QTest::mouseClick(form->CoexistingBtn, Qt::LeftButton);
    app.setProcessMessagesHook({});
    QVERIFY(app.processMessagesCount() - start < 100 + 6 * 92);
    QCOMPARE(form->StringGrid1->Cells(1, 4), QString("43 fits"));
    QVERIFY(form->WirthBtn->isEnabled() && form->CoveringBtn->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
}

// A complete search gives its results, and after some two hundred thousand single-cell repaints
// the display server holds the pixels that a full repaint of the window gives: nothing stale,
// nothing missing, whatever the fonts and the scale.
void TestRealDisplay::completeSearch()
{
    TApplication &app = TApplication::instance();
    const quint64 start = app.processMessagesCount();
    // At moments of the search, inside the dispatch that follows a placement: the cells it
    // wrote are on the server by then, with the rest of the window as a render shows it.
    const bool readsBack = QGuiApplication::platformName() != "wayland";
    QStringList during;
    const auto unhook = qScopeGuard([&app] { app.setProcessMessagesHook({}); });
    app.setProcessMessagesHook([&] {
        const quint64 placement = app.processMessagesCount() - start;
        if (!readsBack || (placement != 1000 && placement != 60000 && placement != 150000))
            return;
        QTimer::singleShot(0, form.get(), [&, placement] {
            const PixelDifference difference = serverAgainstRender(*form);
            if (difference.count != 0)
                during << QString("at placement %1: %2").arg(placement).arg(difference.describe());
            else
                during << QString();
        });
    });
    QTest::mouseClick(form->CoexistingBtn, Qt::LeftButton);
    app.setProcessMessagesHook({});
    QCOMPARE(app.processMessagesCount() - start, quint64(206768));
    if (readsBack)
        QCOMPARE(during, QStringList(3, QString()));
    const QStringList best { "2 fits", "10 fits", "16 fits", "30 fits", "51 fits", "80 fits" };
    for (int r = 1; r <= 6; ++r) {
        QCOMPARE(form->StringGrid1->Cells(1, r), best[r - 1]);
        QCOMPARE(form->StringGrid1->Cells(0, r), QString());
    }
    QCOMPARE(form->StringGrid2->Cells(0, 0), QString("2"));
    QCOMPARE(form->StringGrid2->Cells(0, 1), QString("10"));

    // A Wayland client cannot read back what the compositor shows.
    if (QGuiApplication::platformName() == "wayland")
        return;
    clickListLine(form->ListBox1, 30);
    // The board's last repaint reaches the server at some later dispatch; a stale pixel after
    // the search stays stale however long this waits.
    PixelDifference difference;
    WAIT_VERIFY2(serverShowsARender(*form, difference), qPrintable(difference.describe()), 10000);
}

// A wheel notch over the results scrolls their pixels with them: a cell repainted since the last
// scroll must reach the server at its new place, and Qt's own later flushes must find nothing
// unscrolled in its store. After a search, whose copies into the backing store come before the
// notch, the comparison follows the notch; during one it is made first in the dispatch two
// thousand placements later, before any repaint could hide a cell written at its old place, and
// again once the stopped search's window has been painted. A few thousand placements show it.
void TestRealDisplay::wheelOverTheResults_data()
{
    QTest::addColumn<bool>("duringSearch");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("after the search") << false << Qt::LeftToRight;
    QTest::newRow("during the search") << true << Qt::LeftToRight;
    QTest::newRow("after the search, right to left") << false << Qt::RightToLeft;
    QTest::newRow("during the search, right to left") << true << Qt::RightToLeft;
}

void TestRealDisplay::wheelOverTheResults()
{
    QFETCH(bool, duringSearch);
    QFETCH(Qt::LayoutDirection, direction);
    if (QGuiApplication::platformName() == "wayland")
        QSKIP("A Wayland client cannot read back what the compositor shows.");
    QGuiApplication::setLayoutDirection(direction);
    TApplication &app = TApplication::instance();
    const quint64 start = app.processMessagesCount();
    QWidget *results = form->StringGrid1->viewport();
    PixelDifference difference;
    bool compared = false;
    bool shown = false;
    app.setProcessMessagesHook([&] {
        const quint64 at = app.processMessagesCount() - start;
        if (duringSearch && at == 2000)
            turnWheelDown(results, results->rect().center());
        if (at != 4000)
            return;
        if (duringSearch) {
            app.makeHeldRepaints();
            shown = serverShowsARender(*form, difference);
            compared = true;
        }
        QTest::mouseClick(form->StopBtn, Qt::LeftButton);
    });
    QTest::mouseClick(form->CoexistingBtn, Qt::LeftButton);
    app.setProcessMessagesHook({});
    QVERIFY(app.processMessagesCount() - start > 4000);
    if (duringSearch) {
        QVERIFY(compared);
        QVERIFY2(shown, qPrintable(difference.describe()));
    } else {
        turnWheelDown(results, results->rect().center());
    }
    QVERIFY(form->StringGrid1->verticalScrollBar()->value() > 0);
    WAIT_VERIFY2(serverShowsARender(*form, difference), qPrintable(difference.describe()), 10000);
}

void TestRealDisplay::movingTheCurrentCellLeavesNoStaleRing_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("duringSearch");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    for (const char *grid : { "results", "board" })
        for (const bool byKey : { true, false })
            for (const bool during : { false, true })
                for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft })
                    QTest::addRow("%s, %s, %s, %s", grid, byKey ? "key" : "click",
                        during ? "during the search" : "after it",
                        direction == Qt::LeftToRight ? "left to right" : "right to left")
                        << QString(grid) << byKey << during << direction;
}

// The focus ring leaves its old cell as the current cell moves, by key or by click, after a
// search and inside one, with the comparison made in the search's own dispatch, before any
// later repaint could hide a stale pixel.
void TestRealDisplay::movingTheCurrentCellLeavesNoStaleRing()
{
    QFETCH(QString, grid);
    QFETCH(bool, byKey);
    QFETCH(bool, duringSearch);
    QFETCH(Qt::LayoutDirection, direction);
    if (QGuiApplication::platformName() == "wayland")
        QSKIP("A Wayland client cannot read back what the compositor shows.");
    QGuiApplication::setLayoutDirection(direction);
    TStringGrid *view = grid == "results" ? form->StringGrid1 : form->StringGrid2;
    const QModelIndex from = view->gridModel()->index(2, 1);
    const QModelIndex to = view->gridModel()->index(3, 1);
    const auto click = [view](const QModelIndex &index) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    };
    const auto move = [&] {
        if (byKey)
            QTest::keyClick(view, Qt::Key_Down);
        else
            click(to);
    };
    PixelDifference difference;
    bool compared = false;
    bool shown = false;
    if (duringSearch) {
        TApplication &app = TApplication::instance();
        const quint64 start = app.processMessagesCount();
        app.setProcessMessagesHook([&] {
            const quint64 at = app.processMessagesCount() - start;
            if (at == 2000)
                click(from);
            else if (at == 2001)
                move();
            else if (at == 2002) {
                app.makeHeldRepaints();
                shown = serverShowsARender(*form, difference);
                compared = true;
                // The rest of the search shows nothing more here.
                QTest::mouseClick(form->StopBtn, Qt::LeftButton);
            }
        });
        QTest::mouseClick(form->CoexistingBtn, Qt::LeftButton);
        app.setProcessMessagesHook({});
        QVERIFY(compared);
        QCOMPARE(view->currentIndex(), to);
        QVERIFY2(shown, qPrintable(difference.describe()));
        return;
    }
    writeCoexistingResult(*form);
    click(from);
    QCOMPARE(view->currentIndex(), from);
    WAIT_VERIFY2(serverShowsARender(*form, difference), qPrintable(difference.describe()), 10000);
    move();
    QCOMPARE(view->currentIndex(), to);
    WAIT_VERIFY2(serverShowsARender(*form, difference), qPrintable(difference.describe()), 10000);
}

void TestRealDisplay::nestedSearch()
{
    TApplication &app = TApplication::instance();
    const quint64 start = app.processMessagesCount();
    quint64 innerDispatches = 0;
    app.setProcessMessagesHook([&] {
        if (app.processMessagesCount() - start == 50) {
            QTest::mouseClick(form->CoexistingBtn, Qt::LeftButton);
            innerDispatches = app.processMessagesCount() - start - 50;
            QVERIFY(form->WirthBtn->isEnabled());
            QVERIFY(!QApplication::overrideCursor());
        }
    });
    QTest::mouseClick(form->CoexistingBtn, Qt::LeftButton);
    app.setProcessMessagesHook({});
    QCOMPARE(innerDispatches, quint64(206768));
    for (int r = 1; r <= 19; ++r)
        QCOMPARE(form->StringGrid1->Cells(0, r), QString());
    QCOMPARE(form->StringGrid1->Cells(1, 6), QString("80 fits"));
    QCOMPARE(form->StringGrid2->Cells(0, 0), QString("2"));
    QVERIFY(form->WirthBtn->isEnabled() && form->CoveringBtn->isEnabled());
    // Two searches' writes, one inside the other, leave what a full repaint shows.
    if (QGuiApplication::platformName() == "wayland")
        return;
    PixelDifference difference;
    WAIT_VERIFY2(serverShowsARender(*form, difference), qPrintable(difference.describe()), 10000);
}

VELMORA_TEST_MAIN(TestRealDisplay)
#include "tst_realdisplay.moc"
