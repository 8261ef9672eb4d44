// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport.h"

#include <QSignalSpy>

class TestViewer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        failOnQtWarnings();
        form = makeListedForm();
    }
    // Frees the form before the next init builds another; the assignment there alone would
    // construct the new form while the old one still lived.
    void cleanup() { form.reset(); }

    void drawsTheSelectedSolution_data();
    void drawsTheSelectedSolution();
    void headerLineEmptiesTheBoard();
    void boardIsEmptiedBeforeEachDrawing();
    void arrowKeysDrawEachSolutionInTurn();
    void drawsFromTheLineNotFromTheTable();
    void stopWithoutASearchOnlySetsTheFlag();
    void listKeepsItsOneSelectedLine_data();
    void listKeepsItsOneSelectedLine();

private:
    std::unique_ptr<TForm1> form;
};

void TestViewer::drawsTheSelectedSolution_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("rows");
    QTest::newRow("1") << 1 << "15863724";
    QTest::newRow("92") << 92 << "84136275";
    QTest::newRow("9, eleven characters") << 9 << "26831475";
    QTest::newRow("10, twelve characters") << 10 << "27368514";
}

void TestViewer::drawsTheSelectedSolution()
{
    QFETCH(int, line);
    QFETCH(QString, rows);
    clickListLine(form->ListBox1, line);
    QCOMPARE(boardTexts(form->StringGrid2), expectedBoard({ { QString::number(line), rows } }));
    QCOMPARE(form->ListBox1->ItemIndex(), line);
}

void TestViewer::headerLineEmptiesTheBoard()
{
    clickListLine(form->ListBox1, 7);
    clickListLine(form->ListBox1, 0);
    QCOMPARE(boardTexts(form->StringGrid2), expectedBoard({}));
}

void TestViewer::boardIsEmptiedBeforeEachDrawing()
{
    clickListLine(form->ListBox1, 5);
    clickListLine(form->ListBox1, 6);
    QCOMPARE(boardTexts(form->StringGrid2), expectedBoard({ { "6", "25713864" } }));
}

void TestViewer::arrowKeysDrawEachSolutionInTurn()
{
    clickListLine(form->ListBox1, 1);
    for (int line = 2; line <= 6; ++line) {
        QTest::keyClick(form->ListBox1, Qt::Key_Down);
        const QString rows = form->ListBox1->Items()[line].right(8);
        QCOMPARE(boardTexts(form->StringGrid2), expectedBoard({ { QString::number(line), rows } }));
    }
    QTest::keyClick(form->ListBox1, Qt::Key_End);
    QCOMPARE(boardTexts(form->StringGrid2), expectedBoard({ { "92", "84136275" } }));
    QTest::keyClick(form->ListBox1, Qt::Key_Home);
    QCOMPARE(boardTexts(form->StringGrid2), expectedBoard({}));
}

// The number drawn is the line's position, and the rows are the line's last eight characters.
void TestViewer::drawsFromTheLineNotFromTheTable()
{
    form->ListBox1->Items().Add("77: 15863724");
    clickListLine(form->ListBox1, 93);
    QCOMPARE(boardTexts(form->StringGrid2), expectedBoard({ { "93", "15863724" } }));
}

void TestViewer::stopWithoutASearchOnlySetsTheFlag()
{
    clickListLine(form->ListBox1, 3);
    const QStringList board = boardTexts(form->StringGrid2);
    QTest::mouseClick(form->StopBtn, Qt::LeftButton);
    QCOMPARE(form->Tag, 1);
    QCOMPARE(boardTexts(form->StringGrid2), board);
    QCOMPARE(form->ListBox1->ItemIndex(), 3);
    QCOMPARE(form->ListBox1->Items().Count(), 93);
    for (auto *button : { form->WirthBtn, form->CoexistingBtn, form->CoveringBtn, form->StopBtn })
        QVERIFY(button->isEnabled());
}

namespace {

// What the user does to the list once a line is selected.
enum class ListAction {
    Click,
    CtrlClick,
    RightClick,
    ClickBelowLastLine,
    Key,
    CtrlSpace,
};

} // namespace

// addColumn and QFETCH pass the enum through Qt's meta-type system. The macro must stand at global
// scope, hence after the namespace closes.
Q_DECLARE_METATYPE(ListAction)

void TestViewer::listKeepsItsOneSelectedLine_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<ListAction>("action");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("key");
    // The line expected to be selected at the end; -1 accepts any valid line other than the
    // starting one.
    QTest::addColumn<int>("afterwards");
    QTest::addColumn<int>("clicks");

    const int none = 0;
    QTest::newRow("click another line") << 5 << ListAction::Click << 7 << none << 7 << 1;
    // A plain click on the selected line still counts one click event, although the line stays 5;
    // Ctrl+click on it counts none.
    QTest::newRow("click the selected line") << 5 << ListAction::Click << 5 << none << 5 << 1;
    QTest::newRow("ctrl+click the selected line")
        << 5 << ListAction::CtrlClick << 5 << none << 5 << 0;
    QTest::newRow("ctrl+click another line") << 5 << ListAction::CtrlClick << 7 << none << 7 << 1;
    QTest::newRow("ctrl+space") << 5 << ListAction::CtrlSpace << 5 << none << 5 << 0;
    QTest::newRow("right-click another line") << 5 << ListAction::RightClick << 7 << none << 5 << 0;
    QTest::newRow("right-click the selected line")
        << 5 << ListAction::RightClick << 5 << none << 5 << 0;
    QTest::newRow("click below the last line")
        << 92 << ListAction::ClickBelowLastLine << 92 << none << 92 << 0;
    // For key rows the target 0 is only a valid item for the position lookup; the key press does
    // not use it.
    QTest::newRow("down") << 5 << ListAction::Key << 0 << int(Qt::Key_Down) << 6 << 1;
    QTest::newRow("up") << 5 << ListAction::Key << 0 << int(Qt::Key_Up) << 4 << 1;
    QTest::newRow("home") << 5 << ListAction::Key << 0 << int(Qt::Key_Home) << 0 << 1;
    QTest::newRow("end") << 5 << ListAction::Key << 0 << int(Qt::Key_End) << 92 << 1;
    // How far a page goes depends on how many lines the list shows, so no exact line is given.
    QTest::newRow("page down") << 5 << ListAction::Key << 0 << int(Qt::Key_PageDown) << -1 << 1;
    QTest::newRow("page up") << 40 << ListAction::Key << 0 << int(Qt::Key_PageUp) << -1 << 1;
    QTest::newRow("down on the last line")
        << 92 << ListAction::Key << 0 << int(Qt::Key_Down) << 92 << 0;
}

// Once a line is selected no action leaves the list without one; each change of the line
// raises the click event once, and an action that changes nothing calls no handler.
void TestViewer::listKeepsItsOneSelectedLine()
{
    QFETCH(int, selected);
    QFETCH(ListAction, action);
    QFETCH(int, target);
    QFETCH(int, key);
    QFETCH(int, afterwards);
    QFETCH(int, clicks);
    TListBox *list = form->ListBox1;
    clickListLine(list, selected);
    const QStringList board = boardTexts(form->StringGrid2);
    // Created after the first selection, so that only the events of the action under test are
    // counted.
    QSignalSpy handlerCalls(list, &TListBox::Click);

    // Looked up after the selection, because selecting a line can scroll the list. The rectangle
    // is in viewport coordinates, which is why mouse events go to the viewport and keys to the
    // list itself.
    const QPoint onTarget = list->visualItemRect(list->item(target)).center();
    switch (action) {
    case ListAction::Click:
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onTarget);
        break;
    case ListAction::CtrlClick:
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, onTarget);
        break;
    case ListAction::RightClick:
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, onTarget);
        break;
    case ListAction::ClickBelowLastLine: {
        // bottom() is the last pixel row inside the item, so this point lies two rows lower. The
        // check that follows makes sure it is within the viewport and on no item.
        const QPoint below(onTarget.x(), list->visualItemRect(list->item(target)).bottom() + 2);
        QVERIFY2(below.y() < list->viewport()->height() && !list->indexAt(below).isValid(),
            "the list shows no blank strip below its last line");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
        break;
    }
    case ListAction::Key:
        QTest::keyClick(list, Qt::Key(key));
        break;
    case ListAction::CtrlSpace:
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        break;
    }

    QCOMPARE(handlerCalls.count(), clicks);
    const int line = list->ItemIndex();
    if (afterwards >= 0)
        QCOMPARE(line, afterwards);
    else
        QVERIFY(line >= 0 && line != selected);
    if (clicks == 0) {
        QCOMPARE(boardTexts(form->StringGrid2), board);
    } else if (line > 0) {
        const QString rows = list->Items()[line].right(8);
        QCOMPARE(boardTexts(form->StringGrid2), expectedBoard({ { QString::number(line), rows } }));
    } else {
        QCOMPARE(boardTexts(form->StringGrid2), expectedBoard({}));
    }
}

VELMORA_TEST_MAIN(TestViewer)
#include "tst_viewer.moc"
