// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTest>

// Wait for a condition while events are processed, then check it, as QTRY_VERIFY2 and
// QTRY_COMPARE do, with a deadline in milliseconds. Qt 6.8's QTRY macros narrow their
// std::chrono deadline to int inside, which a build with -Wconversion rejects; QTest::qWaitFor
// takes an int deadline in every Qt 6.
#define WAIT_VERIFY2(expr, message, timeoutMs)                                                     \
    QVERIFY2(QTest::qWaitFor([&] { return bool(expr); }, timeoutMs), message)

#define WAIT_VERIFY(expr, timeoutMs) WAIT_VERIFY2(expr, "never held: " #expr, timeoutMs)

#define WAIT_COMPARE(actual, expected, timeoutMs)                                                  \
    do {                                                                                           \
        if (!QTest::qWaitFor([&] { return (actual) == (expected); }, timeoutMs))                   \
            QCOMPARE(actual, expected);                                                            \
    } while (false)
