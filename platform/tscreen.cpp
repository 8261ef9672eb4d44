// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tscreen.h"

#include <QApplication>
#include <QCursor>
#include <QWindow>

void TScreen::setCursor(TCursor cursor)
{
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (cursor == crHourGlass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

// The pointer's shapes come from the cursor theme, read from disk at first use: a first search
// would wait for it, some milliseconds after the press. Set on the window and taken off again
// in one go, after the first paint, the busy pointer is loaded and kept by then; the server
// takes both changes at once, so nobody sees it.
void TScreen::loadBusyCursor(QWindow &window)
{
    window.setCursor(Qt::WaitCursor);
    window.unsetCursor();
}
