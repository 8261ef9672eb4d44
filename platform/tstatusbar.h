// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStatusBar>

class QLabel;

// A status bar with one panel whose text is centred. The form keeps it along its bottom edge,
// across its whole width.
class TStatusBar : public QStatusBar
{
    Q_OBJECT
    Q_PROPERTY(QString PanelText READ PanelText WRITE setPanelText)

public:
    explicit TStatusBar(QWidget *parent = nullptr);

    QString PanelText() const;
    void setPanelText(const QString &text);

    void alignToParent();

private:
    QLabel *m_panel;
};
