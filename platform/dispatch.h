// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tapplication.h"

#include <exception>

// Raises one of the program's events. An exception that escapes its handler stops here, before
// it could unwind through the toolkit's own frames, and is shown by the application.
template<typename Sender, typename Signal, typename... Args>
void Dispatch(Sender *sender, Signal signal, Args &...args)
{
    const TApplication::HandlerScope running;
    try {
        (sender->*signal)(args...);
    } catch (const std::exception &error) {
        TApplication::instance().HandleException(error);
    }
}
