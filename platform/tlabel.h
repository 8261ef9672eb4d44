// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A static caption that sizes itself to its text.
class TLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TLabel(QWidget *parent = nullptr)
        : QLabel(parent)
    { }

    void setText(const QString &text)
    {
        QLabel::setText(text);
        adjustSize();
    }
};
