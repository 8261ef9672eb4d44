// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAbstractItemView;

// Called as a view takes the focus: a screen reader then says the view, and after it the
// current item, as it does when the user moves to another. On its own it says only the view's
// size, and where the user stands is heard only after a move.
void speakCurrentItemOnEntry(QAbstractItemView *view);
