// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QCoreApplication;

namespace Translations {

// The languages the user asks for messages in, first choice first, as the C library chooses
// them: LANGUAGE's list, else the locale of LC_ALL, LC_MESSAGES or LANG, the first that is set;
// none in the C locale, where LANGUAGE counts for nothing. The list ends before English (or
// C), in which the texts stand as written.
QStringList MessageLanguages();

// Installs the program's texts, and Qt's own for its dialogs and menus, in the first of the
// user's languages that the program is translated into; none if it has none of them.
void Install(QCoreApplication &application);

} // namespace Translations
