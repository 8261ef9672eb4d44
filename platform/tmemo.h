// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

// A multi-line text that wraps at word boundaries. Read-only, it can still be selected and
// copied with the mouse and the keyboard.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE setColor)

public:
    explicit TMemo(QWidget *parent = nullptr);

    QColor Color() const;
    void setColor(const QColor &colour);

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor focusColour() const;
    void tightenSpacing();
    void keepColours();

    QColor m_colour;
};
