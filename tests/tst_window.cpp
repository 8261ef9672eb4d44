// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport.h"

#include <QHeaderView>
#include <QScreen>

// Checks the main window as it first appears, from its size, control positions, captions and memo
// text to its focus, and then how it reacts to Tab, typing, clicks and resizing. Every test gets
// its own shown form from init, so a resize or a written cell never reaches the next test or data
// row. The positions are the base for the later tests: a resize may move only the status bar, and
// in a shortened window that bar must cover the controls it meets.
class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        failOnQtWarnings();
        form = makeShownForm();
    }
    void cleanup() { form.reset(); }

    void captionAndClientSize();
    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void captionsAndHint();
    void memoHoldsItsThirteenLines();
    void startsEmptyWithFocusOnFindAll();
    void clickingTheEmptyListDoesNothing();
    void tabWalksTheLayoutsSequence();
    void gridsCanBeNavigatedButNotEdited();
    void onlyTheStatusBarFollowsAResize();
    void resultsGridShowsItsFirstRowAsHeadings();
    void statusBarStandsInFrontOfWhatItOverlaps_data();
    void statusBarStandsInFrontOfWhatItOverlaps();

private:
    std::unique_ptr<TForm1> form;
};

void TestWindow::captionAndClientSize()
{
    QCOMPARE(form->windowTitle(), QString("Velmora"));
    // QWidget::size() leaves out the window frame, so this is the client area whatever frame a
    // window manager adds.
    QCOMPARE(form->size(), QSize(688, 504));
    QCOMPARE(form->objectName(), QString("Form1"));
}

void TestWindow::controlsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Label1") << "Label1"
                            << "TLabel" << QRect(8, 200, 55, 13);
    QTest::newRow("WirthBtn") << "WirthBtn"
                              << "TButton" << QRect(16, 16, 209, 25);
    QTest::newRow("ListBox1") << "ListBox1"
                              << "TListBox" << QRect(8, 216, 129, 265);
    QTest::newRow("CoexistingBtn") << "CoexistingBtn"
                                   << "TButton" << QRect(16, 64, 209, 25);
    QTest::newRow("StringGrid1") << "StringGrid1"
                                 << "TStringGrid" << QRect(192, 208, 161, 265);
    QTest::newRow("StringGrid2") << "StringGrid2"
                                 << "TStringGrid" << QRect(400, 208, 273, 265);
    QTest::newRow("StopBtn") << "StopBtn"
                             << "TButton" << QRect(16, 160, 75, 25);
    QTest::newRow("CoveringBtn") << "CoveringBtn"
                                 << "TButton" << QRect(16, 112, 209, 25);
    // 485 + 19 = 504, the client height, so the bar sits flush with the bottom edge. The lowest
    // control above it, ListBox1, ends at 216 + 265 = 481, so nothing overlaps at this size.
    QTest::newRow("StatusBar1") << "StatusBar1"
                                << "TStatusBar" << QRect(0, 485, 688, 19);
    QTest::newRow("Memo1") << "Memo1"
                           << "TMemo" << QRect(240, 8, 433, 177);
}

void TestWindow::controlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    // The lookup goes by object name, so each control must carry its name as objectName. The class
    // name comes from the meta-object, which reports a subclass by its own name only if that class
    // declares Q_OBJECT.
    auto *control = form->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(QString(control->metaObject()->className()), className);
    if (name == "Label1") {
        // The caption sizes itself to its text from its stored place.
        QCOMPARE(control->pos(), geometry.topLeft());
        QVERIFY(control->width() >= control->sizeHint().width());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
}

void TestWindow::captionsAndHint()
{
    QCOMPARE(form->WirthBtn->text(), QString("Find all solutions"));
    QCOMPARE(form->CoexistingBtn->text(), QString("Find largest set of co-existing solutions"));
    QCOMPARE(form->CoveringBtn->text(), QString("Find smallest set of covering solutions"));
    QCOMPARE(form->StopBtn->text(), QString("Stop"));
    QCOMPARE(form->Label1->text(), QString("All solutions"));
    QCOMPARE(form->ListBox1->toolTip(), QString("Click a solution to view it"));
    QVERIFY(!form->StatusBar1->PanelText().isEmpty());
    // Measured in the font each button really uses: a caption as wide as its button or wider would
    // be cut off.
    for (auto *button : { form->WirthBtn, form->CoexistingBtn, form->CoveringBtn, form->StopBtn })
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
            qPrintable(button->text()));
}

void TestWindow::memoHoldsItsThirteenLines()
{
    const QString q = "\"";
    // The text is compared character by character, so spelling, double spaces and trailing blanks
    // must match the form's. Adjacent literals without a comma are one line: the sixth line ends
    // in "The ", and the list has thirteen entries.
    const QStringList expected {
        "Eight Queens is a classic chessboard problem requiring that you place eight queens on a ",
        "standard 8x8 chessboard with no queen threatening another.  Queens can move many ",
        "spaces  in a vertical, horizontal, or diagonal direction.",
        "",
        "This program uses an efficient algortihm discovered by Niklaus Wirth which finds  all 92 ",
        "solutions very rapidly. (Niklaus Wirth, Algorithms and Data Structures, 1978, 1986).    "
        "The ",
        "program also answers two other questions:",
        "",
        q + "What is the largest subset of eight queens solutions that can co-exist on the board ",
        "without overplapping?" + q,
        "",
        "And " + q
            + "What is the smallest set of solutions which can occupy every square on the "
              "board?"
            + q,
        " ",
    };
    // join() puts breaks only between the lines; the added one is the break that ends the
    // thirteenth.
    QCOMPARE(form->Memo1->toPlainText(), expected.join('\n') + '\n');
    QVERIFY(form->Memo1->isReadOnly());
    QCOMPARE(form->Memo1->Color(), QColor(Qt::yellow));
}

void TestWindow::startsEmptyWithFocusOnFindAll()
{
    QCOMPARE(QApplication::focusWidget(), form->WirthBtn);
    QCOMPARE(form->ListBox1->Items().Count(), 0);
    // Covers row 0 too, the one shown as headings. A null QString compares equal to an empty one,
    // so either passes.
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 20; ++r)
            QCOMPARE(form->StringGrid1->Cells(c, r), QString());
    // Joining all cells and dropping the commas leaves nothing only if every cell is empty or
    // holds just commas.
    QCOMPARE(boardTexts(form->StringGrid2).join(',').remove(','), QString());
    for (auto *button : { form->WirthBtn, form->CoexistingBtn, form->CoveringBtn, form->StopBtn })
        QVERIFY(button->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(form->Tag, 0);
}

void TestWindow::clickingTheEmptyListDoesNothing()
{
    // The board starts empty, so clearing it would go unnoticed without a marker to lose.
    form->StringGrid2->setCells(3, 3, "marker");
    QTest::mouseClick(form->ListBox1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClick(form->ListBox1, Qt::Key_Down);
    QCOMPARE(form->StringGrid2->Cells(3, 3), QString("marker"));
}

void TestWindow::tabWalksTheLayoutsSequence()
{
    // WirthBtn stands at both ends, so the walk also proves that Tab wraps round from the last
    // control to the first.
    const QList<QWidget *> sequence { form->WirthBtn, form->ListBox1, form->CoexistingBtn,
        form->StringGrid1, form->StringGrid2, form->StopBtn, form->CoveringBtn, form->Memo1,
        form->WirthBtn };
    form->WirthBtn->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 1; i < sequence.size(); ++i) {
        // The key goes to whichever widget has the focus, so a grid or memo that kept Tab for
        // itself would stop the walk here.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), sequence[i]);
    }
    // The forward walk ended on the last entry, so the way back starts one before it. The index
    // must be signed for the loop to end after 0.
    for (qsizetype i = sequence.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), sequence[i]);
    }
}

void TestWindow::gridsCanBeNavigatedButNotEdited()
{
    for (TStringGrid *grid : { form->StringGrid1, form->StringGrid2 }) {
        // Model rows do not count the heading row: in StringGrid1 model row 1 is Cells row 2,
        // while in StringGrid2 the two numbers agree.
        const QRect cell = grid->visualRect(grid->gridModel()->index(1, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        // Double-click, typing and F2 are the usual ways to open a cell editor, and Return would
        // commit what was typed. Left must then move from column 1 to column 0; an open editor
        // would take that key itself.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::keyClicks(grid, "42");
        QTest::keyClick(grid, Qt::Key_F2);
        QTest::keyClicks(grid, "7");
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClick(grid, Qt::Key_Left);
        QCOMPARE(grid->currentIndex().column(), 0);
        for (int c = 0; c < grid->ColCount(); ++c)
            for (int r = 0; r < grid->RowCount(); ++r)
                QCOMPARE(grid->Cells(c, r), QString());
    }
}

void TestWindow::onlyTheStatusBarFollowsAResize()
{
    QHash<QWidget *, QRect> before;
    // Direct children only: inner widgets such as a grid's viewport belong to their control and
    // are not placed by the form.
    for (QWidget *child : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        before[child] = child->geometry();
    form->resize(900, 700);
    QCOMPARE(form->StatusBar1->geometry(), QRect(0, 700 - 19, 900, 19));
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (it.key() != form->StatusBar1)
            QCOMPARE(it.key()->geometry(), it.value());
    form->showMaximized();
    // QRect::bottom() is y + height - 1, so a bar that touches the lower edge has its bottom at
    // height() - 1. The new size comes from the window system, hence the wait.
    WAIT_COMPARE(form->StatusBar1->geometry().bottom(), form->height() - 1, 5000);
    QCOMPARE(form->StatusBar1->width(), form->width());
}

void TestWindow::resultsGridShowsItsFirstRowAsHeadings()
{
    QVERIFY(form->StringGrid1->horizontalHeader()->isVisible());
    QVERIFY(!form->StringGrid2->horizontalHeader()->isVisible());
    QCOMPARE(form->StringGrid1->RowCount(), 20);
    // Of the 20 rows one is the heading, which leaves 19 in the model. The board has no heading,
    // so all 8 of its rows are there.
    QCOMPARE(form->StringGrid1->gridModel()->rowCount(), 19);
    QCOMPARE(form->StringGrid2->gridModel()->rowCount(), 8);
    form->StringGrid1->setCells(0, 0, programText("Current"));
    QCOMPARE(form->StringGrid1->model()->headerData(0, Qt::Horizontal).toString(),
        programText("Current"));
}

void TestWindow::statusBarStandsInFrontOfWhatItOverlaps_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("over the grids' last rows") << 470;
    QTest::newRow("over the list, the grids and the board") << 400;
    // The bar then covers y 196 to 214: all of Label1 and the top of both grids, which start at
    // 208, but not the list at 216.
    QTest::newRow("just under the caption") << 215;
}

// Made short, the window shows the whole status bar over the list, the grids and the board,
// in the bar's own opaque background, also after the grids have repainted cells beneath it.
void TestWindow::statusBarStandsInFrontOfWhatItOverlaps()
{
    QFETCH(int, height);
    writeCoexistingResult(*form);
    form->resize(form->width(), height);
    QCoreApplication::processEvents();
    TStatusBar *bar = form->StatusBar1;
    QCOMPARE(bar->geometry().bottom(), height - 1);
    // Starts one row above the bar, counting 19 pixels a row. At height 470 the bar is at 451:
    // (451 - 208) / 19 is 12, so writing starts at row 11. At 215 the sum gives -1, and the lower
    // limit of 1 keeps the headings untouched.
    const int firstRow = std::max(1, (bar->y() - form->StringGrid1->y()) / 19 - 1);
    for (int row = firstRow; row < 20; ++row)
        for (int col = 0; col < 2; ++col)
            form->StringGrid1->setCells(col, row, QString::number(row) + programText(" fits"));
    // Selecting a line redraws the board, so StringGrid2 also repaints cells under the bar.
    clickListLine(form->ListBox1, 40);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    const QImage alone = bar->grab().toImage();
    // Widget positions are in logical pixels but the grabbed images are in device pixels: at a
    // ratio of 2, a bar at y 451 starts at image row 902.
    const qreal dpr = alone.devicePixelRatio();
    const QRect barPixels(bar->pos() * dpr, bar->size() * dpr);
    // Reads back what the screen really shows, while the later form->grab() has the widgets paint
    // themselves into an image; the bar must be in front in both. Converting to RGB32 gives the
    // images one format, without alpha, so that only colours are compared.
    const QImage shown = form->screen()->grabWindow(form->winId()).toImage().copy(barPixels);
    QCOMPARE(
        shown.convertToFormat(QImage::Format_RGB32), alone.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(form->grab().toImage().copy(barPixels).convertToFormat(QImage::Format_RGB32),
        alone.convertToFormat(QImage::Format_RGB32));
}

VELMORA_TEST_MAIN(TestWindow)
#include "tst_window.moc"
