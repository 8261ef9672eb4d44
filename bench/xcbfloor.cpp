// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xcbfloor.h"

#include "searchwrites.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace {

// Position and size are each rounded to whole pixels on their own: at 1.25, x 193 becomes 241 and
// a width of 130 (162.5) becomes 163.
QRect scaled(const QRect &rect, qreal scale)
{
    return { rect.topLeft() * scale, rect.size() * scale };
}

} // namespace

XcbFloor::XcbFloor(qreal scale)
    : m_scale(scale)
{
    // A null display name means the one in DISPLAY. xcb_connect() never returns null: a failed
    // connection is an object in an error state, which the destructor must still release.
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection)) {
        m_unavailable = QStringLiteral("no X server");
        return;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_depth = screen->root_depth;
    if (m_depth != 24) {
        m_unavailable = QStringLiteral("cells are drawn for a 24-bit screen only");
        return;
    }
    m_window = xcb_generate_id(m_connection);
    // The values must stand in the order of their mask bits, the background pixel before the event
    // mask.
    const std::uint32_t values[] = { screen->white_pixel, XCB_EVENT_MASK_EXPOSURE };
    const QSize size = QSize(688, 504) * scale;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0,
        std::uint16_t(size.width()), std::uint16_t(size.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
        screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    m_gc = xcb_generate_id(m_connection);
    xcb_create_gc(m_connection, m_gc, m_window, 0, nullptr);
    xcb_map_window(m_connection, m_window);
    // Waiting for an event does not send buffered requests: without this flush the window might
    // never be mapped and the loop below would not end.
    xcb_flush(m_connection);
    // Drawn only once the window shows.
    while (xcb_generic_event_t *event = xcb_wait_for_event(m_connection)) {
        // The top bit only marks an event sent by another client, so it is masked off. The type is
        // read before the event is freed.
        const bool exposed = (event->response_type & 0x7f) == XCB_EXPOSE;
        std::free(event);
        if (exposed)
            break;
    }
}

XcbFloor::~XcbFloor()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

// Call only if unavailable() is empty. The grids live on this stack frame, so m_grids must be
// emptied before they go.
void XcbFloor::run()
{
    Grid results(*this, scaled(QRect(193, 209, 130, 380), m_scale), 2, 20);
    Grid board(*this, scaled(QRect(401, 209, 264, 264), m_scale), 8, 8);
    m_grids = { &results, &board };
    SearchWrites<Grid> search(results, board, [this] {
        ++m_placements;
        putWrittenAndFlush();
        poll();
    });
    search.run();
    // Sends cells written after the last placement's callback, if there are any.
    putWrittenAndFlush();
    m_grids.clear();
    // Until the server has handled every write.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

// Once a placement, as the program sends what a dispatch repainted.
void XcbFloor::putWrittenAndFlush()
{
    const quint64 before = m_putImages;
    for (Grid *grid : m_grids)
        grid->putWritten();
    // An unchanged count means no cell was put, so there is nothing to flush.
    if (m_putImages != before)
        xcb_flush(m_connection);
}

void XcbFloor::poll()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
        std::free(event);
}

// Only queues the request. The pixels must fill the rectangle at four bytes each: a 65 by 19 cell
// takes 4940 bytes.
void XcbFloor::putCell(const QRect &where, const QByteArray &pixels)
{
    xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, m_gc,
        std::uint16_t(where.width()), std::uint16_t(where.height()), std::int16_t(where.x()),
        std::int16_t(where.y()), 0, m_depth, std::uint32_t(pixels.size()),
        reinterpret_cast<const std::uint8_t *>(pixels.constData()));
    ++m_putImages;
}

// Whole-number division: a width of 163 in 2 columns gives cells of 81 and leaves one pixel column
// unused.
XcbFloor::Grid::Grid(XcbFloor &floor, const QRect &cells, int cols, int rows)
    : m_floor(floor)
    , m_cells(cells)
    , m_cols(cols)
    , m_cellWidth(cells.width() / cols)
    , m_cellHeight(cells.height() / rows)
    , m_texts(std::size_t(cols * rows))
    , m_written(std::size_t(cols * rows))
{ }

// A cell written twice before putWritten() is listed once, and only its last text is sent.
void XcbFloor::Grid::setCell(int col, int row, const QString &text)
{
    const std::size_t at = index(col, row);
    m_texts[at] = text;
    if (!m_written[at]) {
        m_written[at] = true;
        m_writtenCells.push_back(int(at));
    }
}

void XcbFloor::Grid::putWritten()
{
    for (const int at : m_writtenCells) {
        // Undoes index(): on the 8-column board, 19 is column 3, row 2, which at scale 1 lies at x
        // 500, y 275.
        const int col = at % m_cols;
        const int row = at / m_cols;
        const QRect where(m_cells.x() + col * m_cellWidth, m_cells.y() + row * m_cellHeight,
            m_cellWidth, m_cellHeight);
        m_floor.putCell(where, drawn(m_texts[std::size_t(at)]));
        m_written[std::size_t(at)] = false;
    }
    m_writtenCells.clear();
}

// A cell as the lean grid paints it, drawn once per text in the server's pixel format.
const QByteArray &XcbFloor::Grid::drawn(const QString &text)
{
    // The text alone can be the key, as cell size and scale stay fixed for a grid's life.
    auto found = m_drawn.find(text);
    if (found != m_drawn.end())
        return *found;
    QImage cell(m_cellWidth, m_cellHeight, QImage::Format_RGB32);
    cell.fill(Qt::white);
    {
        // The inner block ends the painter before the image's bytes are read.
        QPainter painter(&cell);
        if (!text.isEmpty()) {
            const qreal scale = m_floor.m_scale;
            const PreparedText &prepared = m_layouts.get(text, QGuiApplication::font());
            painter.save();
            painter.scale(scale, scale);
            painter.setPen(Qt::black);
            const QRect logical(QPoint(), cell.size() / scale);
            painter.drawStaticText(
                prepared.originInCell(logical.adjusted(0, 0, -1, -1)), prepared.laidOut);
            painter.restore();
        }
        // Drawn after restore(), so the lines stay one device pixel wide at any scale.
        painter.setPen(Qt::gray);
        painter.drawLine(cell.rect().topRight(), cell.rect().bottomRight());
        painter.drawLine(cell.rect().bottomLeft(), cell.rect().bottomRight());
    }
    // QByteArray copies the bytes, so they outlive the image.
    return *m_drawn.insert(
        text, QByteArray(reinterpret_cast<const char *>(cell.constBits()), cell.sizeInBytes()));
}
