// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tapplication.h"
#include "tscreen.h"

#include <QWidget>

class FrameCentring;
class QAccessibleInterface;

// A top-level window created from a stored layout. A close request raises CloseQuery; a
// granted close asks the application to end and leaves the window on screen until it has.
class TForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TPosition Position READ Position WRITE setPosition)
    Q_PROPERTY(int PixelsPerInch READ PixelsPerInch WRITE setPixelsPerInch)

public:
    enum TPosition { poDesigned, poDesktopCenter };
    Q_ENUM(TPosition)

    explicit TForm(QWidget *parent = nullptr);

    TPosition Position() const { return m_position; }
    void setPosition(TPosition position) { m_position = position; }

    // The pixels per inch that the stored layout's places, sizes and fonts are for.
    int PixelsPerInch() const { return m_pixelsPerInch; }
    void setPixelsPerInch(int ppi) { m_pixelsPerInch = ppi; }
    // Once the layout is loaded: on a screen of more logical pixels per inch than the layout's
    // (a desktop set to larger text, Xft.dpi or QT_FONT_DPI), every place and size grows in
    // proportion, as the fonts, in points, already have; as far as the screen has room.
    void ScaleToScreen();
    // Every place and size times M / D, rounded as the layout's own pixels would be.
    void ChangeScale(int M, int D);
    // How much larger than stored the layout now is.
    qreal LayoutScale() const { return m_layoutScale; }

    // A plain integer for the program's own use, 0 at creation.
    int Tag = 0;

    // Centres the window at its first show; none for a designed position.
    const FrameCentring *frameCentring() const { return m_frameCentring; }

    // Shows the form to the accessibility interfaces as a window with its caption, not as a
    // plain widget; the application installs it.
    static QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);

signals:
    void CloseQuery(bool &CanClose);
    // The client area has a new size: controls aligned to an edge follow it.
    void Resized();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // After the window's first paint: what its first frame can do without, and what a first
    // press would otherwise wait for, are made then, so that the start waits for neither.
    virtual void afterFirstPaint();

    TApplication &Application;
    TScreen &Screen;

private:
    void firstPaintDone();

    static constexpr int UnpaintedMs = 500;

    TPosition m_position = poDesigned;
    int m_pixelsPerInch = 96;
    qreal m_layoutScale = 1;
    bool m_shown = false;
    bool m_firstPaintDone = false;
    FrameCentring *m_frameCentring = nullptr;
};
