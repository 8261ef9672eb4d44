// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "announcer.h"
#include "tform.h"
#include "types.h"
#include "ui_tform1.h"

#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>

// The program's window. Its controls come from the stored layout; the solution engine's state
// is kept in its private fields, and the engine's routines write straight into its controls.
class TForm1 : public TForm, public Ui::Form1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // Co-existing searches that may run one inside another.
    static constexpr int MaxNestedSearches = 100;

    // The results grid's headings and the suffix of its cells, in the user's language: the
    // search writes the suffix at every placement, so each is translated once.
    const QString CurrentHeading = tr("Current");
    const QString BestSoFarHeading = tr("Best so far");
    const QString BestSetHeading = tr("Best set");
    const QString FitsSuffix = tr(" fits");
    // Each solution's cell, as a co-existing search writes one at every placement: made once,
    // the cell then shares its text instead of formatting it anew.
    const TRangeArray<QString, 1, SolutionCount> FitsTexts = [this] {
        TRangeArray<QString, 1, SolutionCount> texts;
        for (int n = texts.low(); n <= texts.high(); ++n)
            texts[n] = QString::number(n) + FitsSuffix;
        return texts;
    }();
    // The list's first line.
    const QString ListHeading = tr("Rows by column");

public slots:
    void WirthBtnClick();
    void CoexistingBtnClick();
    void FormCloseQuery(bool &CanClose);
    void StopBtnClick();
    void CoveringBtnClick();
    void ListBox1Click();

protected:
    void afterFirstPaint() override;

private:
    void SetIcon();
    friend class TForm1Probe;

    // A font wider than the layout's is set smaller, so that every caption fits.
    void FitFontToLayout();
    qreal FontFitFactor(const QFont &font, QString &worst) const;
    // The text that most needed the font set smaller; empty where nothing did.
    QString FontShrunkFor;

    // What a screen reader says for a line of the list, a cell of the results grid and a
    // square of the board, where the text alone would not tell it.
    void SetUpSpokenTexts();
    static QString SpokenLine(int index, const QString &line);
    QString SpokenResultsCell(int col, int row) const;
    QString SpokenSquare(int col, int row) const;

    // What each button found, said once its handler has shown it; during a co-existing search
    // its start, and in a long one its newest best every BestInterval milliseconds.
    void SetUpAnnouncements();
    void AnnounceListed();
    void AnnounceCover();
    void AnnounceStop();
    void AnnounceBest(std::int32_t depth);
    void AnnounceSearchEnd();
    void AnnounceNow(const QString &line);
    QStringList ShownNumbers(int col) const;
    Announcer *Announcements;
    QElapsedTimer SinceAnnounced;
    QTimer BestPending;
    QString PendingBest;
    int BestInterval = 10000;

    // Enumeration of all solutions.
    void ResetBoard();
    void TryColumn(int i);
    void PlaceQueen(int j, int i);
    void RemoveQueen(int j, int i);
    void RecordSolution();

    // Co-existing set search.
    void TryCoexisting(std::int32_t depth, TBoard board);
    void ShowNewBest(std::int32_t depth);
    bool ShowsCoexistingLayout() const;

    // Covering set search.
    void MarkSolution(TBoard &board, int index) const;
    int BestNextSolution(TBoard board) const;

    TRangeArray<bool, 1, 8> RowFree;
    TRangeArray<bool, 2, 16> SumDiagFree;
    TRangeArray<bool, -7, 7> DiffDiagFree;
    TRangeArray<std::uint8_t, 1, 8> QueenRow;
    TRangeArray<TSolution, 1, SolutionCount> Solutions;
    // Each solution's squares (SquaresOf), recorded with it, so that a greedy step counts them
    // against the board's empty squares in one go.
    TRangeArray<std::uint64_t, 1, SolutionCount> SolutionSquares;
    std::int32_t BestDepth = 0;
    TRangeArray<std::int32_t, 1, SolutionCount> ChosenAt;
    int RunningSearches = 0;
};
