// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>

#include <xcb/xcb.h>

class QWidget;

// Puts pixels drawn beforehand straight to the X server: into the window's backing store, where
// Qt's later flushes and expose repaints find them, and as one PutImage request to the window.
// Through a paint event and Qt's flush the same pixels cost a clip set twice, a PutImage to a
// server pixmap and a copy from it, and twice the program's own work (docs/performance.md).
// It puts nothing where it cannot be sure of the pixels' format: then the caller repaints.
class XcbDirectPut
{
public:
    XcbDirectPut();
    ~XcbDirectPut();
    XcbDirectPut(const XcbDirectPut &) = delete;
    XcbDirectPut &operator=(const XcbDirectPut &) = delete;

    // The format in which a widget's pixels are put, or none where they cannot be: not X, a
    // screen whose pixel layout is not the backing store's, a scale of a fraction of a pixel.
    QImage::Format format(QWidget &widget);
    // Puts pixels over a rectangle of a widget, drawn at its scale in format(), if every pixel
    // there shows the widget itself: inside it and all its parents, under no sibling or child.
    // The pixels are asked for only then. False, with nothing put, where it cannot.
    template<typename Pixels> bool put(QWidget &widget, const QRect &rect, Pixels pixels)
    {
        return canPut(widget, rect) && putDrawn(widget, rect, pixels());
    }
    // Sends what was put.
    void flush();

private:
    void learnWindow(QWidget &window);
    bool canPut(QWidget &widget, const QRect &rect);
    bool putDrawn(QWidget &widget, const QRect &rect, const QImage &drawn);
    bool putInWindow(QWidget &window, const QPoint &at, const QImage &pixels);

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = 0;
    xcb_gcontext_t m_gc = 0;
    std::uint8_t m_depth = 0;
    // The server's pixel format, and the backing store's, which holds the same bytes.
    QImage::Format m_format = QImage::Format_Invalid;
    QImage::Format m_storeFormat = QImage::Format_Invalid;
    std::size_t m_maxRequestBytes = 0;
    bool m_pending = false;
};
