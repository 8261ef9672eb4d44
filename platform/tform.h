// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tapplication.h"
#include "tscreen.h"

#include <QElapsedTimer>
#include <QMargins>
#include <QWidget>

// A top-level window created from a stored layout. A close request raises CloseQuery; a
// granted close asks the application to end and leaves the window on screen until it has.
class TForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TPosition Position READ Position WRITE setPosition)

public:
    enum TPosition { poDesigned, poDesktopCenter };
    Q_ENUM(TPosition)

    explicit TForm(QWidget *parent = nullptr);

    TPosition Position() const { return m_position; }
    void setPosition(TPosition position) { m_position = position; }

    // A plain integer for the program's own use, 0 at creation.
    int Tag = 0;

signals:
    void CloseQuery(bool &CanClose);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

    TApplication &Application;
    TScreen &Screen;

private:
    void centreOnDesktop();
    void centreOnceFramed();
    void centreFrame(const QMargins &frame);
    QMargins frameMargins() const;

    TPosition m_position = poDesigned;
    bool m_shown = false;
    // Centred before a window manager framed the window: centred again once it has.
    bool m_awaitingFrame = false;
    QElapsedTimer m_shownAt;
};
