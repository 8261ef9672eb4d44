// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paintpaths.h"

Q_LOGGING_CATEGORY(lcPaintPaths, "velmora.paint", QtWarningMsg)
