// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform.h"

#include "dispatch.h"
#include "tstatusbar.h"
#include "windowsystemwatch.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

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
        // The window manager frames the window some time after it is shown, sooner or later
        // depending on how busy it is; a short poll notices.
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, poll] {
            if (m_awaitingFrame)
                centreOnceFramed();
            if (!m_awaitingFrame)
                poll->deleteLater();
        });
        poll->start(50);
    }
    m_shown = true;
    QWidget::showEvent(event);
}

// Only once a window manager has framed the window is its outer size known; then the frame,
// not the client area, is centred. An X window manager announces the frame it has put around
// the window, where Qt's own idea of it can lag behind; elsewhere Qt's is taken. Without a
// window manager there is no frame, and the window stays where it was first put.
void TForm::centreOnceFramed()
{
    constexpr qint64 FramingMs = 10000;
    std::optional<QMargins> frame = WindowSystemWatch::frameExtents(*this);
    if (!frame && QGuiApplication::platformName() != QLatin1String("xcb"))
        frame = frameMargins();
    if (frame && !frame->isNull()) {
        m_awaitingFrame = false;
        centreFrame(*frame);
    } else if (m_shownAt.elapsed() > FramingMs) {
        m_awaitingFrame = false;
    }
}

// Places the client area so that the frame around it stands in the middle of the desktop.
void TForm::centreFrame(const QMargins &frame)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->virtualGeometry();
    const QSize outer = size().grownBy(frame);
    const int left = std::max(0, (desktop.width() - outer.width()) / 2);
    const int top = std::max(0, (desktop.height() - outer.height()) / 2);
    setGeometry(QRect(
        QPoint(desktop.left() + left + frame.left(), desktop.top() + top + frame.top()), size()));
}

void TForm::centreOnDesktop()
{
    centreFrame(frameMargins());
}

// The frame as Qt knows it: none until a window manager has framed the window.
QMargins TForm::frameMargins() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    if (!outer.contains(inner))
        return {};
    return { inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom() };
}
