// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

// Which way a grid's held repaints reach the screen: QT_LOGGING_RULES="velmora.paint.debug=true"
// prints each, and the counts let tests and the benchmark see which path ran.
Q_DECLARE_LOGGING_CATEGORY(lcPaintPaths)

struct PaintPathCounts
{
    // Cells copied into the backing store as drawn before.
    quint64 copied = 0;
    // Cells repainted through Qt's paint event.
    quint64 repainted = 0;
};
