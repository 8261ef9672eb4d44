// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport.h"

#include "tstringgridmodel.h"
#ifdef VELMORA_X11
#include "windowsystemwatch.h"
#include "x11connection.h"
#endif

#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>

#include <QMessageBox>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>

#ifdef VELMORA_X11
#include <xcb/xcb.h>
#endif

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void gridKeepsTextsOfRemovedColumns();
    void gridCellsAreColumnFirst();
    void rewrittenCellShowsWhatAFullRepaintShows_data();
    void rewrittenCellShowsWhatAFullRepaintShows();
    void cellWrittenInAHandlerShowsWhatARenderShows_data();
    void cellWrittenInAHandlerShowsWhatARenderShows();
    void heldRepaintsCopyCellsWhereTheCopyIsSound_data();
    void heldRepaintsCopyCellsWhereTheCopyIsSound();
    void aCellPartlyHiddenRepaintsAndTheOthersAreCopied();
    void manyWritesBeforeADispatchShowWhatARenderShows();
    void copiedCellFollowsALookChange_data();
    void copiedCellFollowsALookChange();
    void cellWrittenBeforeAModalDialogShowsWhileItIsOpen();
    void cursorIsAPlainProperty_data();
    void cursorIsAPlainProperty();
    void listClickOnlyOnUserChanges();
    void rangeArrayChecksEveryIndex_data();
    void rangeArrayChecksEveryIndex();
    void rangeErrorIsShownAndTheProgramGoesOn();
    void processMessagesDispatchesAfterTerminate();
    void clickInTheBatchOfAGrantedCloseStartsNothing();
    void windowWatchFollowsTheNativeWindow();
    void init() { failOnQtWarnings(); }
    // Every function leaves the application running, as it found it.
    void cleanup() { QVERIFY(!TApplication::instance().Terminated()); }
};

void TestPlatform::gridKeepsTextsOfRemovedColumns()
{
    TStringGrid grid;
    grid.setRowCount(20);
    grid.setColCount(2);
    grid.setCells(1, 0, "Best so far");
    grid.setCells(1, 3, "30 fits");
    grid.setColCount(1);
    QCOMPARE(grid.gridModel()->columnCount(), 1);
    grid.setCells(0, 3, "36");
    grid.setColCount(2);
    QCOMPARE(grid.gridModel()->columnCount(), 2);
    const QModelIndex shown = grid.gridModel()->index(3 - grid.FixedRows(), 1);
    QCOMPARE(grid.gridModel()->data(shown, Qt::DisplayRole).toString(), QString("30 fits"));
    QCOMPARE(grid.gridModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
        QString("Best so far"));
    QCOMPARE(grid.Cells(0, 3), QString("36"));
}

void TestPlatform::gridCellsAreColumnFirst()
{
    TStringGrid grid;
    grid.setRowCount(8);
    grid.setColCount(8);
    grid.setFixedRows(0);
    grid.setCells(2, 7, "x");
    QCOMPARE(grid.gridModel()->data(grid.gridModel()->index(7, 2), Qt::DisplayRole).toString(),
        QString("x"));
    QCOMPARE(grid.Cells(7, 2), QString());
    QVERIFY_THROWS_EXCEPTION(ERangeError, grid.setCells(-1, 0, "y"));
}

namespace {

// What the window shows on its screen: the pixels its repaints left there.
QImage shownPixels(QWidget &window)
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

// Where a handler's writes are held and made in its next dispatch: on X and with Windows' event
// loop. Elsewhere a write is an update, which the event loop makes.
bool repaintsHeld()
{
    return QGuiApplication::platformName() == "xcb" || QSysInfo::productType() == "windows";
}

// Where held repaints copy cells into an opaque window: at whole eighths of a pixel.
bool copiesCellsAt(qreal scale)
{
    return repaintsHeld() && scale * 8 == std::floor(scale * 8);
}

// The writes made in a handler, the server's pixels against a render as soon as the held repaint
// is made, before the dispatch: a repaint that Qt itself has pending must not be what mends
// them. Where repaints are not held, once Qt has repainted.
PixelDifference differenceAtTheHeldRepaint(QWidget &window, const std::function<void()> &writes)
{
    PixelDifference difference;
    {
        const TApplication::HandlerScope handler;
        writes();
        TApplication::instance().makeHeldRepaints();
        difference = serverAgainstRender(window);
    }
    // On a timeout the last difference stands, and fails the caller's check.
    if (!repaintsHeld())
        static_cast<void>(
            QTest::qWaitFor([&] { return serverShowsARender(window, difference); }, 10000));
    return difference;
}

} // namespace

void TestPlatform::rewrittenCellShowsWhatAFullRepaintShows_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("selected");

    const QFont plain;
    QFont italic(plain);
    italic.setItalic(true);
    italic.setPointSize(14);
    const struct
    {
        const char *name;
        QStringList texts;
        QFont font;
        bool selected;
    } rows[] = {
        { "text written", { "", "1 fits" }, plain, false },
        { "text taken back", { "92 fits", "" }, plain, false },
        { "longer text", { "1 fits", "92 fits" }, plain, false },
        { "shorter text", { "92 fits", "1 fits" }, plain, false },
        { "taken back and rewritten before a repaint", { "92 fits", "", "3 fits" }, plain, false },
        { "text wider than its cell", { "Best so far, and more", "x" }, plain, false },
        { "accents and descenders", { "\u00c9g j\u00c5", "gy" }, plain, false },
        { "slanted overhang", { "fff", "" }, italic, false },
        { "selected cell", { "12 fits", "3 fits" }, plain, true },
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.texts << row.font << row.selected;
}

// A rewrite repaints no more than the old and the new text cover: nothing of the old text may
// stay behind, and the new one must show whole.
void TestPlatform::rewrittenCellShowsWhatAFullRepaintShows()
{
    QFETCH(QStringList, texts);
    QFETCH(QFont, font);
    QFETCH(bool, selected);
    TStringGrid grid;
    grid.setFont(font);
    grid.setColCount(2);
    grid.setRowCount(4);
    grid.setDefaultColWidth(64);
    grid.setDefaultRowHeight(font.italic() ? 30 : 18);
    grid.resize(200, 160);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid, ExposureDeadlineMs));
    if (selected)
        grid.selectionModel()->select(
            grid.gridModel()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    // Each text drawn once before, elsewhere: the rewrites then repaint only what the old and
    // the new text cover.
    for (const QString &text : texts) {
        grid.setCells(1, 3, text);
        grid.viewport()->repaint();
    }
    grid.setCells(1, 3, QString());
    grid.setCells(0, 2, texts.first());
    const QImage before = shownPixels(grid);
    for (const QString &text : texts.mid(1))
        grid.setCells(0, 2, text);
    const QImage rewritten = shownPixels(grid);
    grid.viewport()->repaint();
    const QImage repainted = shownPixels(grid);
    QVERIFY(rewritten != before);
    QCOMPARE(rewritten, repainted);
}

namespace {

#ifdef VELMORA_X11
bool canCoverTheScreen()
{
    return x11Connection() != nullptr;
}

// Covers the whole screen with a window of the server's own and takes it away again: the
// server then asks every window under it to repaint what it showed.
void coverAndUncover()
{
    xcb_connection_t *connection = x11Connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t cover = xcb_generate_id(connection);
    const std::uint32_t values[] = { screen->black_pixel, 1 };
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, cover, screen->root, 0, 0,
        screen->width_in_pixels, screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
        screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(connection, cover);
    xcb_destroy_window(connection, cover);
    xcb_flush(connection);
}
#else
bool canCoverTheScreen()
{
    return false;
}

void coverAndUncover() { }
#endif

} // namespace

void TestPlatform::cellWrittenInAHandlerShowsWhatARenderShows_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("widgetInFront");
    QTest::addColumn<int>("scrolledRows");
    QTest::addColumn<bool>("exposed");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("scrolledByTheHandler");
    QTest::newRow("plain") << false << false << 0 << false << Qt::LeftToRight << false;
    QTest::newRow("one text in two states")
        << true << false << 0 << false << Qt::LeftToRight << false;
    QTest::newRow("under a widget in front")
        << false << true << 0 << false << Qt::LeftToRight << false;
    QTest::newRow("scrolled") << false << false << 1 << false << Qt::LeftToRight << false;
    QTest::newRow("covered and uncovered after")
        << true << false << 0 << true << Qt::LeftToRight << false;
    QTest::newRow("right to left") << true << false << 1 << false << Qt::RightToLeft << false;
    QTest::newRow("scrolled by the handler between writes")
        << false << false << 0 << false << Qt::LeftToRight << true;
    QTest::newRow("scrolled by the handler, right to left")
        << true << false << 0 << false << Qt::RightToLeft << true;
}

// Cells written by a handler, a dispatch after each as a search makes them, reach the display
// server as a fresh render draws them, also where another widget stands in front of a cell,
// and still after the server asks for the window again.
void TestPlatform::cellWrittenInAHandlerShowsWhatARenderShows()
{
    QFETCH(bool, selected);
    QFETCH(bool, widgetInFront);
    QFETCH(int, scrolledRows);
    QFETCH(bool, exposed);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, scrolledByTheHandler);
    if (exposed && !canCoverTheScreen())
        QSKIP("Only an X server takes a window away and asks for it again here.");
    QWidget window;
    window.setLayoutDirection(direction);
    window.resize(240, 140);
    auto *grid = new TStringGrid(&window);
    grid->setColCount(2);
    grid->setRowCount(12);
    grid->setDefaultColWidth(64);
    grid->setDefaultRowHeight(18);
    grid->setGeometry(0, 0, 200, 120);
    if (widgetInFront) {
        // Over the second row of cells, which the first write reaches.
        auto *front = new QLabel("in front", &window);
        front->setAutoFillBackground(true);
        front->setGeometry(20, 44, 80, 10);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, ExposureDeadlineMs));
    if (selected)
        grid->selectionModel()->select(
            QItemSelection(grid->gridModel()->index(2 - grid->FixedRows(), 0),
                grid->gridModel()->index(2 - grid->FixedRows(), 1)),
            QItemSelectionModel::ClearAndSelect);
    grid->verticalScrollBar()->setValue(scrolledRows);
    const QList<CellWrite> writes { { 0, 2, "3 fits" }, { 0, 1, "3 fits" }, { 1, 2, "92 fits" },
        { 1, 1, "1 fits" }, { 0, 3, "3 fits" }, { 1, 1, "" }, { 0, 2, "30 fits" },
        { 0, 2, "3 fits" } };
    {
        TApplication::HandlerScope handler;
        for (const CellWrite &write : writes) {
            grid->setCells(write.col, write.row, write.text);
            TApplication::instance().ProcessMessages();
            // Midway, as a wheel notch handled in a search's dispatch scrolls the grid.
            if (scrolledByTheHandler && &write == &writes[writes.size() / 2])
                grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + 1);
        }
    }
    if (exposed)
        coverAndUncover();
    PixelDifference difference;
    WAIT_VERIFY2(serverShowsARender(window, difference), qPrintable(difference.describe()), 10000);
}

// Changes how a grid looks; false where it cannot here.
using LookChange = std::function<bool(TStringGrid &)>;
Q_DECLARE_METATYPE(LookChange)

namespace {

// A style with colours of its own.
class TintedStyle : public QProxyStyle
{
public:
    void polish(QPalette &palette) override
    {
        QProxyStyle::polish(palette);
        palette.setColor(QPalette::Base, QColor(255, 236, 200));
        palette.setColor(QPalette::Text, QColor(90, 20, 120));
    }
    using QProxyStyle::polish;
};

// A grid in a window of its own, shown, with a cell written once in a handler.
struct ShownGrid
{
    QWidget window;
    TStringGrid *grid = new TStringGrid(&window);

    explicit ShownGrid(bool translucent = false)
    {
        window.setAttribute(Qt::WA_TranslucentBackground, translucent);
        window.resize(240, 140);
        grid->setColCount(2);
        grid->setRowCount(6);
        grid->setDefaultColWidth(64);
        grid->setDefaultRowHeight(18);
        grid->setGeometry(0, 0, 200, 120);
        window.show();
    }
    // Writes as a search does: in a handler, a dispatch after each write.
    void writeInAHandler(const QList<CellWrite> &writes)
    {
        const TApplication::HandlerScope handler;
        for (const CellWrite &write : writes) {
            grid->setCells(write.col, write.row, write.text);
            TApplication::instance().ProcessMessages();
        }
    }
};

} // namespace

void TestPlatform::heldRepaintsCopyCellsWhereTheCopyIsSound_data()
{
    QTest::addColumn<bool>("translucent");
    QTest::newRow("opaque window") << false;
    QTest::newRow("translucent window") << true;
}

// On X and Windows a cell written in a handler is copied as drawn before, at fractional scales
// too (1.25, 1.5, 1.75: whole eighths), but for a window with an alpha channel at a fractional
// scale, where the backing store clears pixels of the next cell's; elsewhere it is repainted
// through Qt (with a screen reader listening too: tst_spoken). Either way the server
// shows what a render shows.
void TestPlatform::heldRepaintsCopyCellsWhereTheCopyIsSound()
{
    QFETCH(bool, translucent);
    // Elsewhere a translucent window's render and its grab differ where nothing is painted; a
    // 16-bit screen has no visual with an alpha channel.
    if (translucent
        && (QGuiApplication::platformName() != "xcb"
            || QGuiApplication::primaryScreen()->depth() < 24))
        QSKIP("A translucent window needs an X screen of 24 bits.");
    ShownGrid shown(translucent);
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window, ExposureDeadlineMs));
    const qreal scale = shown.window.devicePixelRatio();
    const bool whole = scale == std::floor(scale);
    const bool copies = copiesCellsAt(scale) && (whole || !translucent);
    const PaintPathCounts before = shown.grid->paintPathCounts();
    shown.writeInAHandler(
        { { 0, 1, "3 fits" }, { 0, 1, "" }, { 0, 1, "3 fits" }, { 1, 2, "5" }, { 1, 2, "" } });
    const PaintPathCounts &after = shown.grid->paintPathCounts();
    qInfo("scale %g: %llu cells copied, %llu repainted through Qt", scale,
        after.copied - before.copied, after.repainted - before.repainted);
    PixelDifference difference;
    WAIT_VERIFY2(
        serverShowsARender(shown.window, difference), qPrintable(difference.describe()), 10000);
    if (copies) {
        QCOMPARE(after.copied - before.copied, 5u);
        QCOMPARE(after.repainted - before.repainted, 0u);
    } else {
        QCOMPARE(after.copied - before.copied, 0u);
        QCOMPARE(after.repainted - before.repainted, 5u);
    }
}

// Of the cells one held repaint shows again, one that a widget in front partly hides is
// repainted through Qt and the others are still copied.
void TestPlatform::aCellPartlyHiddenRepaintsAndTheOthersAreCopied()
{
    ShownGrid shown;
    // Over the second row of cells, clear of the fourth.
    auto *front = new QLabel("in front", &shown.window);
    front->setAutoFillBackground(true);
    front->setGeometry(20, 44, 80, 10);
    front->show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window, ExposureDeadlineMs));
    const qreal scale = shown.window.devicePixelRatio();
    const bool copies = copiesCellsAt(scale);
    const PaintPathCounts before = shown.grid->paintPathCounts();
    {
        const TApplication::HandlerScope handler;
        shown.grid->setCells(0, 2, "3 fits");
        shown.grid->setCells(0, 4, "5 fits");
        TApplication::instance().ProcessMessages();
    }
    const PaintPathCounts &after = shown.grid->paintPathCounts();
    PixelDifference difference;
    WAIT_VERIFY2(
        serverShowsARender(shown.window, difference), qPrintable(difference.describe()), 10000);
    QCOMPARE(after.copied - before.copied, copies ? 1u : 0u);
    QCOMPARE(after.repainted - before.repainted, copies ? 1u : 2u);
}

// A handler that writes far more cells than a placement before it dispatches (past the bound
// on the rectangles held for a widget) shows every write at the held repaint, as a render does.
void TestPlatform::manyWritesBeforeADispatchShowWhatARenderShows()
{
    ShownGrid shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window, ExposureDeadlineMs));
    const PixelDifference difference = differenceAtTheHeldRepaint(shown.window, [&] {
        // Every cell once, then one cell over and over: the first writes are the oldest held.
        for (int cell = 0; cell < 10; ++cell)
            shown.grid->setCells(cell % 2, 1 + cell / 2, QString::number(cell * 11));
        for (int write = 0; write < 600; ++write)
            shown.grid->setCells(1, 5, QString::number(write % 7));
    });
    QVERIFY2(difference.count == 0, qPrintable(difference.describe()));
}

void TestPlatform::copiedCellFollowsALookChange_data()
{
    QTest::addColumn<LookChange>("change");
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 60));
    dark.setColor(QPalette::Text, QColor(250, 240, 120));
    QTest::newRow("the widget's palette") << LookChange([dark](TStringGrid &grid) {
        grid.setPalette(dark);
        return true;
    });
    QTest::newRow("the application's palette") << LookChange([dark](TStringGrid &) {
        QApplication::setPalette(dark);
        return true;
    });
    QTest::newRow("the font") << LookChange([](TStringGrid &grid) {
        QFont bold = grid.font();
        bold.setBold(true);
        bold.setPointSize(bold.pointSize() + 3);
        grid.setFont(bold);
        return true;
    });
    QTest::newRow("the layout direction") << LookChange([](TStringGrid &grid) {
        grid.setLayoutDirection(Qt::RightToLeft);
        return true;
    });
    QTest::newRow("the style") << LookChange([](TStringGrid &) {
        // A style reaches the cells through the palette it polishes.
        QApplication::setStyle(new TintedStyle);
        return true;
    });
    QTest::newRow("the disabled state") << LookChange([](TStringGrid &grid) {
        grid.setEnabled(false);
        return true;
    });
    QTest::newRow("a style sheet") << LookChange([](TStringGrid &grid) {
        grid.setStyleSheet(QStringLiteral("QTableView { background: #204020; color: #ffd0ff; }"));
        return true;
    });
    QTest::newRow("a move to a screen of another scale") << LookChange([](TStringGrid &grid) {
        QWidget &window = *grid.window();
        const qreal scale = window.devicePixelRatio();
        const QList<QScreen *> screens = QGuiApplication::screens();
        const auto other = std::find_if(screens.begin(), screens.end(),
            [scale](const QScreen *screen) { return screen->devicePixelRatio() != scale; });
        if (other == screens.end())
            return false;
        window.move((*other)->geometry().topLeft() + QPoint(20, 20));
        return QTest::qWaitFor([&] { return window.devicePixelRatio() != scale; }, 10000);
    });
}

// A cell's pixels drawn before a change of the look are not copied after it: each write of the
// same text after the change shows the new look, as a render does.
void TestPlatform::copiedCellFollowsALookChange()
{
    QFETCH(LookChange, change);
    const QPalette appPalette = QApplication::palette();
    const QString appStyle = QApplication::style()->name();
    const auto restore = qScopeGuard([&] {
        QApplication::setStyle(appStyle);
        QApplication::setPalette(appPalette);
    });
    ShownGrid shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window, ExposureDeadlineMs));
    shown.writeInAHandler({ { 0, 1, "3 fits" }, { 0, 1, "" }, { 0, 1, "3 fits" } });
    const QImage before = shown.grid->viewport()->grab().toImage();
    shown.writeInAHandler({ { 0, 1, "" } });
    if (!change(*shown.grid))
        QSKIP("Needs a second screen of another scale: the set-up xcb_two_scales_tst_platform.");
    shown.grid->setCells(0, 1, "3 fits");
    // The text, drawn once in the new look, is known there: its rewrite repaints its ink alone.
    WAIT_VERIFY2(shown.grid->viewport()->grab().toImage() != before, "the change shows", 5000);
    shown.grid->setCells(0, 1, "");
    PixelDifference difference;
    WAIT_VERIFY2(
        serverShowsARender(shown.window, difference), qPrintable(difference.describe()), 10000);
    // After the change a font's relayout, say, leaves Qt a repaint of its own pending.
    difference
        = differenceAtTheHeldRepaint(shown.window, [&] { shown.grid->setCells(0, 1, "3 fits"); });
    QVERIFY2(difference.count == 0, qPrintable(difference.describe()));
}

// A handler that writes a cell and then waits in an event loop of its own shows the new text
// while it waits.
void TestPlatform::cellWrittenBeforeAModalDialogShowsWhileItIsOpen()
{
    ShownGrid shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window, ExposureDeadlineMs));
    bool shownWhileOpen = false;
    PixelDifference difference;
    {
        const TApplication::HandlerScope handler;
        shown.grid->setCells(0, 1, "30 fits");
        QDialog dialog(&shown.window);
        // Beside the window, not over what is compared.
        dialog.setGeometry(shown.window.frameGeometry().right() + 40, 0, 80, 40);
        QTimer::singleShot(0, &dialog, [&] {
            shownWhileOpen = QTest::qWaitFor(
                [&] { return serverShowsARender(shown.window, difference); }, 10000);
            dialog.reject();
        });
        dialog.exec();
    }
    QVERIFY2(shownWhileOpen, qPrintable(difference.describe()));
}

void TestPlatform::cursorIsAPlainProperty_data()
{
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<bool>("busy");
    QTest::newRow("hourglass") << QList<int> { crHourGlass } << true;
    QTest::newRow("hourglass twice, one default")
        << QList<int> { crHourGlass, crHourGlass, crDefault } << false;
    QTest::newRow("nested searches")
        << QList<int> { crHourGlass, crHourGlass, crDefault, crDefault } << false;
    QTest::newRow("default, then hourglass") << QList<int> { crDefault, crHourGlass } << true;
}

void TestPlatform::cursorIsAPlainProperty()
{
    QFETCH(QList<int>, writes);
    QFETCH(bool, busy);
    TScreen screen;
    for (int cursor : writes)
        screen.setCursor(static_cast<TCursor>(cursor));
    QCOMPARE(screen.Cursor(), busy ? crHourGlass : crDefault);
    QCOMPARE(QApplication::overrideCursor() != nullptr, busy);
    if (busy)
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    screen.setCursor(crDefault);
    QVERIFY(!QApplication::overrideCursor());
}

void TestPlatform::listClickOnlyOnUserChanges()
{
    TListBox list;
    list.resize(129, 265);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list, ExposureDeadlineMs));
    QSignalSpy clicks(&list, &TListBox::Click);
    for (int i = 0; i < 5; ++i)
        list.Items().Add(QString("line %1").arg(i));
    QCOMPARE(clicks.count(), 0);

    clickListLine(&list, 2);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(list.ItemIndex(), 2);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(list.ItemIndex(), 3);
    clickListLine(&list, 3);
    QCOMPARE(clicks.count(), 3);

    list.Clear();
    QCOMPARE(clicks.count(), 3);
    QCOMPARE(list.ItemIndex(), -1);
    QCOMPARE(list.Items().Count(), 0);
}

void TestPlatform::rangeArrayChecksEveryIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("inRange");
    QTest::newRow("below") << -8 << false;
    QTest::newRow("low") << -7 << true;
    QTest::newRow("zero") << 0 << true;
    QTest::newRow("high") << 7 << true;
    QTest::newRow("above") << 8 << false;
}

void TestPlatform::rangeArrayChecksEveryIndex()
{
    QFETCH(int, index);
    QFETCH(bool, inRange);
    TRangeArray<bool, -7, 7> flags;
    if (inRange) {
        flags[index] = true;
        QVERIFY(flags[index]);
    } else {
        try {
            flags[index] = true;
            QFAIL("no range error");
        } catch (const ERangeError &error) {
            QCOMPARE(QString(error.what()), QString("Range check error"));
        }
    }
}

// A line too short for the viewer makes it read past the text's end inside a real click.
void TestPlatform::rangeErrorIsShownAndTheProgramGoesOn()
{
    const int shownBefore = TApplication::instance().exceptionCount();
    auto form = makeShownForm();
    form->WirthBtn->click();
    form->ListBox1->Items().Add("12345");
    QString shown;
    QTimer::singleShot(0, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box) {
            shown = box->text();
            box->close();
        }
    });
    clickListLine(form->ListBox1, 93);
    QCOMPARE(shown, QString("Range check error"));
    QCOMPARE(TApplication::instance().exceptionCount() - shownBefore, 1);

    clickListLine(form->ListBox1, 1);
    QCOMPARE(form->StringGrid2->Cells(0, 0), QString("1"));
    QTest::mouseClick(form->WirthBtn, Qt::LeftButton);
    QCOMPARE(form->ListBox1->Items().Count(), 93);
}

void TestPlatform::processMessagesDispatchesAfterTerminate()
{
    TApplication &app = TApplication::instance();
    QVERIFY(!app.Terminated());
    const auto running = qScopeGuard([] { TApplicationProbe::clearTermination(); });
    app.Terminate();
    bool dispatched = false;
    QTimer::singleShot(0, [&dispatched] { dispatched = true; });
    app.ProcessMessages();
    QVERIFY(app.Terminated());
    QTimer::singleShot(0, [&dispatched] { dispatched = true; });
    dispatched = false;
    app.ProcessMessages();
    QVERIFY(dispatched);
}

// A script sends a close and a click at once: both arrive in one batch of events, before any
// dispatch has picked up the quit message, and the click starts no search.
void TestPlatform::clickInTheBatchOfAGrantedCloseStartsNothing()
{
    auto form = makeShownForm();
    TApplication &app = TApplication::instance();
    const auto running = qScopeGuard([] { TApplicationProbe::clearTermination(); });
    const quint64 dispatches = app.processMessagesCount();
    const QPoint centre = form->CoexistingBtn->rect().center();
    QCoreApplication::postEvent(form.get(), new QCloseEvent);
    for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease })
        QCoreApplication::postEvent(form->CoexistingBtn,
            new QMouseEvent(type, centre, form->CoexistingBtn->mapToGlobal(centre), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    QCoreApplication::processEvents();
    QVERIFY(app.TerminateRequested());
    QCOMPARE(app.processMessagesCount(), dispatches);
    QCOMPARE(form->StringGrid1->Cells(0, 0), QString());
}

// Qt destroys and re-creates the native window on some changes (a new screen, some flags); the
// watch for a window destroyed from outside lets that pass, and still sees a real destruction
// after it.
void TestPlatform::windowWatchFollowsTheNativeWindow()
{
#ifdef VELMORA_X11
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("watches X windows");
    auto form = makeShownForm();
    TApplication &app = TApplication::instance();
    const auto running = qScopeGuard([] { TApplicationProbe::clearTermination(); });
    WindowSystemWatch watch(*form);
    app.installNativeEventFilter(&watch);
    const auto uninstall = qScopeGuard([&] { app.removeNativeEventFilter(&watch); });
    const WId before = form->winId();
    form->hide();
    form->windowHandle()->destroy();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get(), ExposureDeadlineMs));
    QVERIFY(form->winId() != before);
    // The old window's destruction reached the program before the new window's exposure; one
    // more dispatch runs what the watch made of it.
    QCoreApplication::processEvents();
    QVERIFY(!app.TerminateRequested());

    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11);
    xcb_destroy_window(x11->connection(), xcb_window_t(form->winId()));
    xcb_flush(x11->connection());
    WAIT_VERIFY(app.TerminateRequested(), 60000);
#else
    QSKIP("watches X windows");
#endif
}

VELMORA_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
