// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xcbdirectput.h"

#include "x11connection.h"

#include <QBackingStore>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace {

struct Visual
{
    std::uint8_t depth = 0;
    const xcb_visualtype_t *type = nullptr;
};

Visual findVisual(const xcb_setup_t *setup, xcb_visualid_t id)
{
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
             xcb_depth_next(&depth))
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
                 xcb_visualtype_next(&visual))
                if (visual.data->visual_id == id)
                    return { depth.data->depth, visual.data };
    return {};
}

const xcb_format_t *pixmapFormat(const xcb_setup_t *setup, std::uint8_t depth)
{
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem;
         xcb_format_next(&format))
        if (format.data->depth == depth)
            return format.data;
    return nullptr;
}

// The image format whose bytes are the server's own for a visual, on a machine of the server's
// byte order: 32 bits a pixel for 24 bits of colour, or 16 for 16.
QImage::Format imageFormat(const xcb_setup_t *setup, const Visual &visual)
{
    const xcb_format_t *format = visual.type ? pixmapFormat(setup, visual.depth) : nullptr;
    if (!format || format->scanline_pad != 32
        || (setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST)
            != (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
        || visual.type->_class != XCB_VISUAL_CLASS_TRUE_COLOR)
        return QImage::Format_Invalid;
    const xcb_visualtype_t &masks = *visual.type;
    if (visual.depth == 24 && format->bits_per_pixel == 32 && masks.red_mask == 0xff0000
        && masks.green_mask == 0xff00 && masks.blue_mask == 0xff)
        return QImage::Format_RGB32;
    if (visual.depth == 16 && format->bits_per_pixel == 16 && masks.red_mask == 0xf800
        && masks.green_mask == 0x7e0 && masks.blue_mask == 0x1f)
        return QImage::Format_RGB16;
    return QImage::Format_Invalid;
}

// Whether a backing store's image holds the bytes the server takes for that format: Qt keeps
// an opaque window of 24 bits of colour with an alpha byte, which the server ignores.
bool sameBytes(QImage::Format store, QImage::Format server)
{
    return store == server
        || (server == QImage::Format_RGB32 && store == QImage::Format_ARGB32_Premultiplied);
}

// Whether the rectangle shows the widget itself, nothing painted over it.
bool showsWhole(const QWidget &widget, QRect rect)
{
    const auto covers = [&rect](const QObject *object) {
        if (!object->isWidgetType())
            return false;
        const auto *other = static_cast<const QWidget *>(object);
        return !other->isWindow() && other->isVisible() && other->geometry().intersects(rect);
    };
    if (std::any_of(widget.children().begin(), widget.children().end(), covers))
        return false;
    for (const QWidget *part = &widget;; part = part->parentWidget()) {
        if (!part->isVisible() || !part->updatesEnabled() || part->graphicsEffect()
            || !part->rect().contains(rect))
            return false;
        if (part->isWindow())
            return true;
        // A native window of its own is not in its window's backing store.
        if (part->internalWinId())
            return false;
        rect.translate(part->pos());
        // Siblings after it in the list stand in front of it.
        const QObjectList &siblings = part->parentWidget()->children();
        const auto self = std::find(siblings.begin(), siblings.end(), part);
        if (self == siblings.end() || std::any_of(self + 1, siblings.end(), covers))
            return false;
    }
}

} // namespace

XcbDirectPut::XcbDirectPut()
    : m_connection(x11Connection())
{
    if (m_connection)
        m_maxRequestBytes = std::size_t(xcb_get_maximum_request_length(m_connection)) * 4
            - sizeof(xcb_put_image_request_t);
}

XcbDirectPut::~XcbDirectPut()
{
    if (m_gc)
        xcb_free_gc(m_connection, m_gc);
}

// A window is asked once what visual it has; a new native window is asked again.
void XcbDirectPut::learnWindow(QWidget &window)
{
    const auto id = xcb_window_t(window.winId());
    if (id == m_window)
        return;
    if (m_gc)
        xcb_free_gc(m_connection, m_gc);
    m_window = id;
    m_gc = 0;
    m_format = QImage::Format_Invalid;
    m_storeFormat = QImage::Format_Invalid;
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, id), nullptr),
        &std::free);
    if (!attributes)
        return;
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    const Visual visual = findVisual(setup, attributes->visual);
    m_format = imageFormat(setup, visual);
    m_storeFormat = m_format;
    if (m_format == QImage::Format_Invalid)
        return;
    m_depth = visual.depth;
    m_gc = xcb_generate_id(m_connection);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(m_connection, m_gc, id, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

QImage::Format XcbDirectPut::format(QWidget &widget)
{
    QWidget &window = *widget.window();
    const qreal scale = window.devicePixelRatio();
    if (!m_connection || scale != std::floor(scale) || !window.windowHandle())
        return QImage::Format_Invalid;
    learnWindow(window);
    return m_storeFormat;
}

bool XcbDirectPut::canPut(QWidget &widget, const QRect &rect)
{
    QWidget &window = *widget.window();
    const QWindow *handle = window.windowHandle();
    return m_format != QImage::Format_Invalid && handle && handle->isExposed()
        && xcb_window_t(window.winId()) == m_window && showsWhole(widget, rect);
}

bool XcbDirectPut::putDrawn(QWidget &widget, const QRect &rect, const QImage &drawn)
{
    QWidget &window = *widget.window();
    const qreal scale = window.devicePixelRatio();
    if (drawn.devicePixelRatio() != scale || drawn.size() != rect.size() * scale)
        return false;
    return putInWindow(window, widget.mapTo(&window, rect.topLeft()), drawn);
}

bool XcbDirectPut::putInWindow(QWidget &window, const QPoint &at, const QImage &pixels)
{
    QBackingStore *store = window.backingStore();
    if (pixels.format() != m_storeFormat || !store
        || std::size_t(pixels.sizeInBytes()) > m_maxRequestBytes
        || pixels.bytesPerLine() != (pixels.width() * pixels.depth() + 31) / 32 * 4)
        return false;
    const qreal scale = pixels.devicePixelRatio();
    const QRect logical(at, pixels.deviceIndependentSize().toSize());
    const QRect target(at * scale, pixels.size());
    // Into the backing store first, marked there as painted, so that Qt's next flush of this
    // area and any expose repaint send these pixels too.
    store->beginPaint(QRegion(logical));
    QPaintDevice *device = store->paintDevice();
    auto *image
        = device && device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr;
    // The cells are drawn again in the store's own format, once known.
    if (image && image->format() != m_storeFormat && sameBytes(image->format(), m_format))
        m_storeFormat = image->format();
    const bool fits = image && image->format() == pixels.format()
        && image->devicePixelRatio() == scale && image->rect().contains(target);
    if (fits) {
        const qsizetype bytes = qsizetype(pixels.width()) * pixels.depth() / 8;
        const qsizetype left = qsizetype(target.x()) * image->depth() / 8;
        uchar *bits = image->bits();
        for (int y = 0; y < pixels.height(); ++y)
            std::memcpy(bits + (target.y() + y) * image->bytesPerLine() + left,
                pixels.constScanLine(y), std::size_t(bytes));
    }
    store->endPaint();
    if (!fits)
        return false;
    xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, m_gc,
        std::uint16_t(pixels.width()), std::uint16_t(pixels.height()), std::int16_t(target.x()),
        std::int16_t(target.y()), 0, m_depth, std::uint32_t(pixels.sizeInBytes()),
        pixels.constBits());
    m_pending = true;
    return true;
}

void XcbDirectPut::flush()
{
    if (std::exchange(m_pending, false))
        xcb_flush(m_connection);
}
