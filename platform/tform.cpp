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
void TForm::resizeEvent(QResizeEvent *event)
{
    for (TStatusBar *bar : findChildren<TStatusBar *>(Qt::FindDirectChildrenOnly))
        bar->alignToParent();
    QWidget::resizeEvent(event);
}

void TForm::showEvent(QShowEvent *event)
{
    if (!m_shown && m_position == poDesktopCenter)
        centreOnDesktop();
    m_shown = true;
    QWidget::showEvent(event);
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
