// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform.h"

#include "dispatch.h"
#include "tstatusbar.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

TForm::TForm(QWidget *parent)
    : QWidget(parent)
    , Application(TApplication::instance())
    , Screen(TApplication::instance().Screen())
{ }

void TForm::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    Dispatch(this, &TForm::CloseQuery, canClose);
    if (canClose)
        Application.Terminate();
    // The window stays on screen until the program has ended.
    event->ignore();
}

// The form aligns its status bar itself, rather than have the bar watch every event of the
// form for a resize.
bool TForm::event(QEvent *event)
{
    if (m_awaitingFrame)
        centreOnceFramed();
    return QWidget::event(event);
}

void TForm::resizeEvent(QResizeEvent *event)
{
    for (TStatusBar *bar : findChildren<TStatusBar *>(Qt::FindDirectChildrenOnly))
        bar->alignToParent();
    QWidget::resizeEvent(event);
}

void TForm::showEvent(QShowEvent *event)
{
    if (!m_shown && m_position == poDesktopCenter) {
        centreOnDesktop();
        m_awaitingFrame = true;
        m_shownAt.start();
    }
    m_shown = true;
    QWidget::showEvent(event);
}

// Only once a window manager has framed the window, by its first paint, is its outer size
// known; then the frame, not the client area, is centred. Without a window manager there is
// no frame, and the window stays where it was first put.
void TForm::centreOnceFramed()
{
    constexpr qint64 FramingMs = 2000;
    // While the manager is still framing, Qt can report a frame smaller than the window.
    const QSize frame = frameGeometry().size();
    if (frame != size() && frame.width() >= width() && frame.height() >= height()) {
        m_awaitingFrame = false;
        centreOnDesktop();
    } else if (m_shownAt.elapsed() > FramingMs) {
        m_awaitingFrame = false;
    }
}

void TForm::centreOnDesktop()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->virtualGeometry();
    const QSize outer = frameGeometry().size();
    const int left = std::max(0, (desktop.width() - outer.width()) / 2);
    const int top = std::max(0, (desktop.height() - outer.height()) / 2);
    move(desktop.left() + left, desktop.top() + top);
}
