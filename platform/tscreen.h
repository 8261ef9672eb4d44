// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWindow;

enum TCursor : int {
    crDefault = 0,
    crHourGlass = -11,
};

// The pointer shown over all of the program's windows, as one plain value: writing the value it
// already has changes nothing, and a single crDefault gives every control its own pointer back.
class TScreen
{
public:
    TCursor Cursor() const { return m_cursor; }
    void setCursor(TCursor cursor);
    // Loads the busy pointer for the window's screen before it first shows.
    static void loadBusyCursor(QWindow &window);

private:
    TCursor m_cursor = crDefault;
};
