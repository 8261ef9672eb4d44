// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "erangeerror.h"

#include <QString>

#include <stdexcept>

// Raised when a text is not the decimal number it should be.
class EConvertError : public std::invalid_argument
{
public:
    explicit EConvertError(const QString &text)
        : std::invalid_argument(
            QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString())
    { }
};

// Character `index` of `text`, counted from 1; outside the text it raises the range error.
inline QChar CharAt(const QString &text, int index)
{
    if (index < 1 || index > text.size())
        throw ERangeError();
    return text.at(index - 1);
}

inline int StrToInt(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        throw EConvertError(text);
    return value;
}
