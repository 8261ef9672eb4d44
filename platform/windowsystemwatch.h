// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

// Watches the window system for the main window being destroyed from outside, as a tool that
// destroys X windows does without asking the program to close: the window is then gone, and
// the program ends as after a close request. It follows the window's current native window,
// which Qt re-creates on some changes (docs/design.md).
class WindowSystemWatch : public QAbstractNativeEventFilter
{
public:
    explicit WindowSystemWatch(QWidget &window);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QPointer<QWidget> m_window;
    bool m_gone = false;
};
