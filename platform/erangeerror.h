// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <stdexcept>

// Raised by every checked array access that falls outside the array's index range.
class ERangeError : public std::out_of_range
{
public:
    ERangeError()
        : std::out_of_range(QT_TRANSLATE_NOOP("Exception", "Range check error"))
    { }
};
