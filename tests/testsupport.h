// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tapplication.h"
#include "tform1.h"
#include "tstringgridmodel.h"
#include "waitfor.h"

#include <QTest>

#include <memory>
#include <vector>

// Reaches the window's engine state, which the window keeps private.
class TForm1Probe
{
public:
    explicit TForm1Probe(TForm1 &form)
        : m_form(form)
    { }

    const TSolution &solution(int n) const { return m_form.Solutions[n]; }
    bool allFlagsFree() const;
    std::int32_t bestDepth() const { return m_form.BestDepth; }
    int runningSearches() const { return m_form.RunningSearches; }
    void markSolution(TBoard &board, int index) const { m_form.MarkSolution(board, index); }
    int bestNextSolution(const TBoard &board) const { return m_form.BestNextSolution(board); }
    const QString &fontShrunkFor() const { return m_form.FontShrunkFor; }
    int bestInterval() const { return m_form.BestInterval; }
    void setBestInterval(int ms) { m_form.BestInterval = ms; }
    bool bestWaiting() const { return m_form.BestPending.isActive(); }

private:
    TForm1 &m_form;
};

// Puts the application back to running once a test has told it to terminate.
class TApplicationProbe
{
public:
    static void clearTermination()
    {
        TApplication::instance().m_terminated = false;
        TApplication::instance().m_terminateRequested = false;
    }
};

// One text written into a grid cell.
struct CellWrite
{
    int col;
    int row;
    QString text;
};

// How long a window may take to be exposed: a window manager on a loaded two-core machine can
// take many seconds; all is well, it takes milliseconds.
constexpr int ExposureDeadlineMs = 120000;

std::unique_ptr<TForm1> makeShownForm();
// A shown window after a press of "Find all solutions".
std::unique_ptr<TForm1> makeListedForm();
QString lineText(int n, const QString &rows);
// One of the window's own texts, in the language the test runs in.
QString programText(const char *source);
// Every non-attacking placement's rows, found independently of the program.
QStringList bruteForceSolutions();
// The list as "Find all solutions" must leave it: the header, then the numbered solutions.
QStringList expectedListLines();
// The smallest greedy cover, in the order the covering search lists it.
QStringList coverMembers();
// The largest set of co-existing solutions, as a complete search ends with it.
QList<int> coexistingMembers();
QStringList boardTexts(TStringGrid *grid);

// A label standing on the eight squares of a solution, given by its rows column 1 first.
struct PlacedSolution
{
    QString label;
    QString rows;
};
// The board as boardTexts() reads it, with each label on its solution's squares.
QStringList expectedBoard(const QList<PlacedSolution> &placed);
// The board with each numbered solution on its own squares, the rows found independently.
QStringList boardOfSolutions(const QList<int> &numbers);
// Writes into the grids what a complete co-existing search leaves there, for the tests of how
// the window shows it, which need not run the 206,768 placements themselves.
void writeCoexistingResult(TForm1 &form);
void clickListLine(TListBox *list, int line);
// Makes any warning of Qt's in the running test function a failure; called from init().
void failOnQtWarnings();

// Where the pixels that the display server holds for a window differ from a fresh render of it.
struct PixelDifference
{
    int count = 0;
    QRect where;
    QString describe() const;
};
// Compared as the window's screen shows colours: a 16-bit screen holds a render as it shows it.
PixelDifference serverAgainstRender(QWidget &window);
// Whether the server shows what a render shows; where not, the difference says where.
bool serverShowsARender(QWidget &window, PixelDifference &difference);
// One notch of a mouse wheel, turned down over a point of a widget.
void turnWheelDown(QWidget *widget, QPoint at);

// Whether the default font draws any ink: under Wine a test process now and then starts with
// no font at all, and every text of its windows stays blank.
bool defaultFontDrawsInk();
// The exit status of a test process that draws no text, on which tests/under-wine.sh runs it
// again.
constexpr int DrawsNoTextStatus = 75;

#define VELMORA_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TApplication app(argc, argv);                                                              \
        if (!defaultFontDrawsInk()) {                                                              \
            qInfo("This process draws no text: its platform found no font.");                      \
            return DrawsNoTextStatus;                                                              \
        }                                                                                          \
        TestClass test;                                                                            \
        return app.Finish(QTest::qExec(&test, argc, argv));                                        \
    }
