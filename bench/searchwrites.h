// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "queens.h"
#include "tform1.h"
#include "types.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

// The co-existing search with the same fit test on a copied board (its covered squares read
// once a call as one word), the same texts made once and the same cell writes as the
// program's, made on any two grids that have `cell` and `setCell`, with one dispatch after
// each placement: what the benchmark's lean window and its raw X client both draw.
template<typename Grid> class SearchWrites
{
public:
    SearchWrites(Grid &results, Grid &board, std::function<void()> dispatch)
        : m_results(results)
        , m_board(board)
        , m_dispatch(std::move(dispatch))
    {
        const std::vector<QueenRows> solutions = queensSolutions();
        for (int n = 1; n <= 92; ++n) {
            m_rows[std::size_t(n)] = solutions[std::size_t(n - 1)];
            m_squares[std::size_t(n)] = squaresOf(m_rows[std::size_t(n)]);
            m_fits[std::size_t(n)] = QString::number(n) + QLatin1String(" fits");
        }
    }

    void run()
    {
        m_results.setCell(0, 0, QStringLiteral("Current"));
        m_results.setCell(1, 0, QStringLiteral("Best so far"));
        tryDepth(1, TBoard());
    }

    quint64 placements() const { return m_placements; }

private:
    void tryDepth(int depth, TBoard board)
    {
        const std::uint64_t covered = CoveredSquares(board);
        for (int n = 1; n <= 92; ++n) {
            const QueenRows &rows = m_rows[std::size_t(n)];
            if ((m_squares[std::size_t(n)] & covered) != 0)
                continue;
            for (int c = 1; c <= 8; ++c)
                board[c][rows[std::size_t(c - 1)] + 1] = static_cast<std::uint8_t>(depth);
            ++m_placements;
            m_results.setCell(0, depth, m_fits[std::size_t(n)]);
            m_chosenAt[std::size_t(depth)] = n;
            if (depth > m_bestDepth) {
                showNewBest(depth);
                m_bestDepth = depth;
            }
            m_dispatch();
            tryDepth(depth + 1, board);
            for (int c = 1; c <= 8; ++c)
                board[c][rows[std::size_t(c - 1)] + 1] = 0;
            m_results.setCell(0, depth, QString());
        }
    }

    void showNewBest(int depth)
    {
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 8; ++r)
                m_board.setCell(c, r, QString());
        for (int r = 1; r <= depth; ++r) {
            m_results.setCell(1, r, m_results.cell(0, r));
            const int v = m_chosenAt[std::size_t(r)];
            for (int c = 0; c < 8; ++c)
                m_board.setCell(c, m_rows[std::size_t(v)][std::size_t(c)], QString::number(v));
        }
    }

    Grid &m_results;
    Grid &m_board;
    std::function<void()> m_dispatch;
    std::array<QueenRows, 93> m_rows {};
    std::array<std::uint64_t, 93> m_squares {};
    std::array<QString, 93> m_fits;
    std::array<int, 93> m_chosenAt {};
    int m_bestDepth = 0;
    quint64 m_placements = 0;
};
