// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowsystemwatch.h"

#include <QGuiApplication>
#include <QTimer>

#include <cstdlib>
#include <memory>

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
    // Outside the window system's own event handling, ask to close as the user would.
    QTimer::singleShot(0, m_window.data(), [window = m_window] {
        if (window)
            window->close();
    });
    return false;
}

std::optional<QMargins> WindowSystemWatch::frameExtents(const QWidget &window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.internalWinId())
        return std::nullopt;
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    constexpr char Name[] = "_NET_FRAME_EXTENTS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, sizeof(Name) - 1, Name), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, xcb_window_t(window.internalWinId()), atom->atom,
                XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 16)
        return std::nullopt;
    // Left, right, top and bottom, in the X server's pixels.
    const auto *sides = static_cast<const quint32 *>(xcb_get_property_value(property.get()));
    const qreal ratio = window.devicePixelRatioF();
    return QMargins(qRound(sides[0] / ratio), qRound(sides[2] / ratio), qRound(sides[1] / ratio),
        qRound(sides[3] / ratio));
}
