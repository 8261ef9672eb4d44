// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "framecentring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace {

// How often, and how long, the frame is looked for: a busy window manager frames late.
constexpr int PollMs = 50;
constexpr qint64 FramingMs = 10000;

} // namespace

FrameCentring::FrameCentring(QWidget &window)
    : QObject(&window)
    , m_window(window)
    , m_poll(new QTimer(this))
{
    m_poll->setInterval(PollMs);
    connect(m_poll, &QTimer::timeout, this, &FrameCentring::poll);
}

void FrameCentring::start()
{
    centreFrame(knownFrame());
    m_awaitingFrame = true;
    m_shownAt.start();
    m_poll->start();
}

void FrameCentring::poll()
{
    std::optional<QMargins> frame = frameExtents(m_window);
    if (!frame && QGuiApplication::platformName() != QLatin1String("xcb"))
        frame = knownFrame();
    const bool framed = frame && !frame->isNull();
    if (framed)
        centreFrame(*frame);
    if (framed || m_shownAt.elapsed() > FramingMs) {
        m_awaitingFrame = false;
        m_poll->stop();
        emit finished();
    }
}

// Places the client area so that the frame around it stands in the middle of the desktop.
void FrameCentring::centreFrame(const QMargins &frame)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->virtualGeometry();
    const QSize outer = m_window.size().grownBy(frame);
    const int left = std::max(0, (desktop.width() - outer.width()) / 2);
    const int top = std::max(0, (desktop.height() - outer.height()) / 2);
    m_window.setGeometry(
        QRect(QPoint(desktop.left() + left + frame.left(), desktop.top() + top + frame.top()),
            m_window.size()));
}

// The frame as Qt knows it: none until a window manager has framed the window.
QMargins FrameCentring::knownFrame() const
{
    const QRect outer = m_window.frameGeometry();
    const QRect inner = m_window.geometry();
    if (!outer.contains(inner))
        return {};
    return { inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom() };
}

std::optional<QMargins> FrameCentring::frameExtents(const QWidget &window)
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
