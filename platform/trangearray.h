// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "erangeerror.h"

#include <array>

// A fixed array indexed from Low to High, as the problem numbers its rows, columns, diagonals
// and solutions. Every access is checked; the elements start zeroed.
template<typename T, int Low, int High> class TRangeArray
{
    static_assert(Low <= High);

public:
    static constexpr int low() { return Low; }
    static constexpr int high() { return High; }

    T &operator[](int index)
    {
        check(index);
        return m_items[static_cast<std::size_t>(index - Low)];
    }
    const T &operator[](int index) const
    {
        check(index);
        return m_items[static_cast<std::size_t>(index - Low)];
    }

    bool operator==(const TRangeArray &) const = default;

private:
    static void check(int index)
    {
        if (index < Low || index > High) [[unlikely]]
            raiseRangeError();
    }

    // Kept out of line, so that the checks stay small in the searches' inner loops.
    [[noreturn, gnu::cold, gnu::noinline]] static void raiseRangeError() { throw ERangeError(); }

    std::array<T, High - Low + 1> m_items {};
};
