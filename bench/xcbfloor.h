// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "preparedtexts.h"

#include <QHash>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

#include <xcb/xcb.h>

// The floor the live search is measured against: a plain X client, no toolkit, that puts each
// cell the search wrote since the last dispatch to the server as one PutImage of a cell drawn
// beforehand, then flushes once and polls for events: one dispatch a placement, as the program
// sends what a dispatch repainted. Its own connection and window, of the real window's size.
// At a scale other than 1 its cells and window have the program's size in device pixels there.
class XcbFloor
{
public:
    explicit XcbFloor(qreal scale = 1);
    ~XcbFloor();
    XcbFloor(const XcbFloor &) = delete;
    XcbFloor &operator=(const XcbFloor &) = delete;

    // Empty if the floor can run here; otherwise why not.
    QString unavailable() const { return m_unavailable; }
    // The search's writes, ending once the server has taken them all.
    void run();
    quint64 placements() const { return m_placements; }
    quint64 putImages() const { return m_putImages; }
    xcb_connection_t *connection() const { return m_connection; }

    class Grid
    {
    public:
        Grid(XcbFloor &floor, const QRect &cells, int cols, int rows);
        const QString &cell(int col, int row) const { return m_texts[index(col, row)]; }
        void setCell(int col, int row, const QString &text);
        // Puts every cell written since the last time, once, as it stands now.
        void putWritten();

    private:
        std::size_t index(int col, int row) const { return std::size_t(row * m_cols + col); }
        const QByteArray &drawn(const QString &text);

        XcbFloor &m_floor;
        QRect m_cells;
        int m_cols;
        int m_cellWidth;
        int m_cellHeight;
        std::vector<QString> m_texts;
        std::vector<bool> m_written;
        std::vector<int> m_writtenCells;
        QHash<QString, QByteArray> m_drawn;
        PreparedTexts m_layouts;
    };

private:
    void putCell(const QRect &where, const QByteArray &pixels);
    void putWrittenAndFlush();
    void poll();

    std::vector<Grid *> m_grids;
    qreal m_scale;

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = 0;
    xcb_gcontext_t m_gc = 0;
    std::uint8_t m_depth = 0;
    QString m_unavailable;
    quint64 m_placements = 0;
    quint64 m_putImages = 0;
};
