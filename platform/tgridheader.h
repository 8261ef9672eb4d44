// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHeaderView>

// A string grid's fixed row, drawn as cells of their own in the button-face colour, with the
// same lines as the cells below them.
class TGridHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit TGridHeader(QWidget *parent = nullptr);

    // The grid fixes the row's height and every section's width, so its size is theirs: the
    // size from contents that QHeaderView would give lays out every heading text anew at each
    // change of the columns or the headings, some 2 million instructions a covering press.
    QSize sizeHint() const override { return { length(), height() }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect sectionRect(int section) const;
};
