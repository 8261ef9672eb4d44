// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that twelve is the smallest number of solutions that together occupy all 64 squares:
// an exhaustive search finds no cover of 11 or fewer and finds one of 12.
//
// Iterative deepening over the number of solutions. Each node branches on the empty square
// that the fewest allowed solutions cover (one of them must be in the cover), and is cut off
// when even the k solutions that add the most squares cannot fill what is left. A solution
// tried at a node is barred from its later siblings, so every set is visited once.

#include "queens.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Mask = std::uint64_t;

std::vector<Mask> allSolutions()
{
    std::vector<Mask> masks;
    for (const QueenRows &rows : queensSolutions())
        masks.push_back(squaresOf(rows));
    return masks;
}

class CoverSearch
{
public:
    explicit CoverSearch(std::vector<Mask> solutions)
        : m_solutions(std::move(solutions))
    { }

    bool findCover(int size)
    {
        m_chosen.clear();
        return search(0, size, std::vector<bool>(m_solutions.size(), false));
    }
    const std::vector<int> &cover() const { return m_chosen; }
    std::uint64_t nodes() const { return m_nodes; }

private:
    bool search(Mask covered, int picksLeft, std::vector<bool> barred)
    {
        ++m_nodes;
        const Mask empty = ~covered;
        if (empty == 0)
            return true;
        if (picksLeft == 0 || !enoughLeft(empty, picksLeft, barred))
            return false;

        std::vector<int> candidates = candidatesForHardestSquare(empty, barred);
        for (int s : candidates) {
            m_chosen.push_back(s);
            if (search(covered | m_solutions[s], picksLeft - 1, barred))
                return true;
            m_chosen.pop_back();
            barred[s] = true;
        }
        return false;
    }

    // Whether the picksLeft allowed solutions that add the most squares could fill the rest.
    bool enoughLeft(Mask empty, int picksLeft, const std::vector<bool> &barred) const
    {
        std::array<int, 9> byGain {};
        for (std::size_t s = 0; s < m_solutions.size(); ++s)
            if (!barred[s])
                ++byGain[std::popcount(m_solutions[s] & empty)];
        int reach = 0;
        for (int gain = 8; gain > 0 && picksLeft > 0; --gain) {
            const int take = std::min(picksLeft, byGain[gain]);
            reach += take * gain;
            picksLeft -= take;
        }
        return reach >= std::popcount(empty);
    }

    std::vector<int> candidatesForHardestSquare(Mask empty, const std::vector<bool> &barred) const
    {
        std::vector<int> best;
        for (Mask rest = empty; rest != 0; rest &= rest - 1) {
            const Mask square = rest & -rest;
            std::vector<int> covering;
            for (std::size_t s = 0; s < m_solutions.size(); ++s)
                if (!barred[s] && (m_solutions[s] & square))
                    covering.push_back(int(s));
            if (best.empty() || covering.size() < best.size())
                best = std::move(covering);
            if (best.empty())
                break;
        }
        return best;
    }

    std::vector<Mask> m_solutions;
    std::vector<int> m_chosen;
    std::uint64_t m_nodes = 0;
};

} // namespace

int main()
{
    const std::vector<Mask> solutions = allSolutions();
    std::printf("%zu solutions\n", solutions.size());
    CoverSearch search(solutions);
    const auto start = std::chrono::steady_clock::now();
    for (int size = 1; size <= 64; ++size) {
        const bool found = search.findCover(size);
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("cover of %2d: %-9s (%llu nodes so far, %.2f s)\n", size,
            found ? "found" : "none", static_cast<unsigned long long>(search.nodes()), seconds);
        if (found) {
            std::printf("smallest cover: %d solutions:", size);
            for (int s : search.cover())
                std::printf(" %d", s + 1);
            std::printf("\n");
            return size == 12 ? 0 : 1;
        }
    }
    return 1;
}
