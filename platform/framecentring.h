// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <optional>

class QTimer;
class QWidget;

// Centres a window on the desktop at its first show, and again, frame and all, once a window
// manager has framed it: only then is the window's outer size known. An X window manager
// announces the frame it has put around the window (_NET_FRAME_EXTENTS), where Qt's own idea of
// it can lag behind; elsewhere Qt's is taken. Without a window manager there is no frame, and
// the window stays where it was first put, and so does a window the user moved then.
// Numbers that another program announces are taken only within the screen. See docs/design.md.
class FrameCentring : public QObject
{
    Q_OBJECT

public:
    // How long the frame is looked for: a busy window manager frames late.
    static constexpr qint64 FramingMs = 10000;

    explicit FrameCentring(QWidget &window);

    // Centres the window now and watches for its frame.
    void start();
    // Whether it still waits for a window manager to frame the window.
    bool isAwaitingFrame() const { return m_awaitingFrame; }

    // The frame that an X window manager has put around the window, as it announces it; none
    // before it has, without one, and on other window systems.
    static std::optional<QMargins> frameExtents(const QWidget &window);

signals:
    // The watch has ended: the frame is centred, or no window manager framed the window.
    void finished();

private:
    void poll();
    std::optional<QMargins> saneFrame(const QMargins &frame) const;
    bool windowManagerRuns() const;
    void centreFrame(const QMargins &frame);
    QMargins knownFrame() const;

    QWidget &m_window;
    QTimer *m_poll;
    bool m_awaitingFrame = false;
    // Where the client area was put: elsewhere, before any frame, someone else moved it.
    QPoint m_placed;
    QElapsedTimer m_shownAt;
};
