// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button whose Click is raised when it is pressed, only while it is enabled.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

    // Draws the pressed look once, off the screen, so that the style's caches hold it by the
    // first press: drawn first at a press, it took a quarter of a millisecond of it. The
    // window does it once it has first shown.
    void preparePressedLook();

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
