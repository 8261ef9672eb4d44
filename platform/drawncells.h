// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QString>

// A grid's cells as they are drawn, once for each text and state: the live search rewrites the
// same few texts over and over, and a cell drawn before is put again as it is.
class DrawnCells
{
public:
    // What a cell's pixels depend on besides its place: at a fractional scale, where its corner
    // falls inside a device pixel too (StoreCopy::Place::phase).
    struct State
    {
        QString text;
        bool selected = false;
        bool focusRing = false;
        QPoint phase;
        bool operator==(const State &) const = default;
    };
    // What every cell's pixels depend on; when it changes, cells are drawn afresh. A style or a
    // style sheet reaches a cell through its palette and font alone: the paint routine draws
    // no element of the style's.
    struct Look
    {
        qint64 palette = 0;
        QPalette::ColorGroup colourGroup = QPalette::Active;
        QFont font;
        qreal scale = 1;
        QSize size;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QImage::Format format = QImage::Format_Invalid;
        bool operator==(const Look &) const = default;
    };

    // The cell drawn before in this look and state, or drawn now.
    template<typename Draw> const QImage &get(const Look &look, const State &state, Draw draw)
    {
        if (!(look == m_look) || m_cells.size() >= MaxCells) {
            m_look = look;
            m_cells.clear();
        }
        auto found = m_cells.find(state);
        if (found == m_cells.end())
            found = m_cells.insert(state, draw());
        return *found;
    }

private:
    static constexpr qsizetype MaxCells = 512;

    Look m_look;
    QHash<State, QImage> m_cells;
};

size_t qHash(const DrawnCells::State &state, size_t seed = 0);
