// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowsystemwatch.h"

#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

WindowSystemWatch::WindowSystemWatch(QWidget &window)
    : m_window(&window)
{ }

bool WindowSystemWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (m_gone || !m_window || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
    if (destroyed->window != m_window->internalWinId())
        return false;
    m_gone = true;
    // Outside the window system's own event handling, ask to close as the user would; unless
    // Qt itself has re-created the native window meanwhile, as a change of window flags does.
    QTimer::singleShot(0, m_window.data(), [this, window = m_window, id = destroyed->window] {
        if (!window)
            return;
        if (window->internalWinId() != id) {
            m_gone = false;
            return;
        }
        window->close();
    });
    return false;
}
