// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "framecentring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#ifdef VELMORA_X11
#include "x11connection.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace {

// How often the frame is looked for.
constexpr int PollMs = 50;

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
    centreFrame(saneFrame(knownFrame()).value_or(QMargins()));
    m_awaitingFrame = true;
    m_shownAt.start();
    m_poll->start();
}

void FrameCentring::poll()
{
    std::optional<QMargins> frame = frameExtents(m_window);
    if (!frame && QGuiApplication::platformName() != QLatin1String("xcb"))
        frame = knownFrame();
    frame = saneFrame(frame.value_or(QMargins()));
    const bool framed = frame && !frame->isNull();
    // Moved while no window manager runs: by the user, whose place it keeps. A manager that
    // runs moves the window itself as it frames it, so there a move says nothing. A pixel or two
    // is the rounding of a fractional scale.
    constexpr int Rounding = 2;
    const bool moved = !framed
        && (m_window.geometry().topLeft() - m_placed).manhattanLength() > Rounding
        && !windowManagerRuns();
    if (framed)
        centreFrame(*frame);
    if (framed || moved || m_shownAt.elapsed() > FramingMs) {
        m_awaitingFrame = false;
        m_poll->stop();
        emit finished();
    }
}

// A frame that another program announces is taken only within the screen: no side negative,
// and no wider or taller than the desktop, whatever the numbers.
std::optional<QMargins> FrameCentring::saneFrame(const QMargins &frame) const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const QRect desktop = screen->virtualGeometry();
    const qint64 across = qint64(frame.left()) + frame.right();
    const qint64 down = qint64(frame.top()) + frame.bottom();
    if (frame.left() < 0 || frame.right() < 0 || frame.top() < 0 || frame.bottom() < 0
        || across >= desktop.width() || down >= desktop.height())
        return std::nullopt;
    return frame;
}

// Places the client area so that the frame around it stands in the middle of the desktop, or
// at its top left where the window is larger than the desktop; sane frames keep every sum small.
void FrameCentring::centreFrame(const QMargins &frame)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->virtualGeometry();
    const qint64 outerWidth = qint64(m_window.width()) + frame.left() + frame.right();
    const qint64 outerHeight = qint64(m_window.height()) + frame.top() + frame.bottom();
    const qint64 left = std::max<qint64>(0, (desktop.width() - outerWidth) / 2);
    const qint64 top = std::max<qint64>(0, (desktop.height() - outerHeight) / 2);
    m_placed
        = QPoint(int(desktop.left() + left + frame.left()), int(desktop.top() + top + frame.top()));
    m_window.setGeometry(QRect(m_placed, m_window.size()));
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

#ifdef VELMORA_X11

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

// An X window manager says that it runs by a window named on the root window.
bool FrameCentring::windowManagerRuns() const
{
    xcb_connection_t *connection = x11Connection();
    const xcb_window_t root = m_window.screen() && connection
        ? xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root
        : xcb_window_t(XCB_NONE);
    if (!connection || root == XCB_NONE)
        return false;
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr),
        &std::free);
    return property && xcb_get_property_value_length(property.get()) == 4;
}

std::optional<QMargins> FrameCentring::frameExtents(const QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window.internalWinId())
        return std::nullopt;
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE)
        return std::nullopt;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, xcb_window_t(window.internalWinId()), extents,
                XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 16)
        return std::nullopt;
    // Left, right, top and bottom, in the X server's pixels, which are 16-bit coordinates: any
    // larger number is none that a window manager means.
    const auto *sides = static_cast<const quint32 *>(xcb_get_property_value(property.get()));
    const qreal ratio = window.devicePixelRatioF();
    constexpr quint32 Largest = 65535;
    if (!(ratio > 0) || sides[0] > Largest || sides[1] > Largest || sides[2] > Largest
        || sides[3] > Largest)
        return std::nullopt;
    return QMargins(qRound(sides[0] / ratio), qRound(sides[2] / ratio), qRound(sides[1] / ratio),
        qRound(sides[3] / ratio));
}

#else

// Windows frames every window itself and tells Qt the frame; no other program announces one.
bool FrameCentring::windowManagerRuns() const
{
    return true;
}

std::optional<QMargins> FrameCentring::frameExtents(const QWidget &)
{
    return std::nullopt;
}

#endif
