// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A static caption that sizes itself to its text.
class TLabel : public QLabel
{
    Q_OBJECT
    // The label's text; the label takes the size of its caption. Its text() and setText() are
    // QLabel's own, which leave the size as it is.
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    explicit TLabel(QWidget *parent = nullptr)
        : QLabel(parent)
    { }

    QString Caption() const { return text(); }
    void setCaption(const QString &caption)
    {
        setText(caption);
        adjustSize();
    }
};
