// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QAccessibleInterface;

// Says a line to a screen reader, and shows nothing. It is a notification that appears each
// time it is given a line: screen readers speak one as it appears (Orca also keeps it in its
// list of notifications), whatever has the focus.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    void announce(const QString &line);
    // How many lines it has been given; for tests.
    int announcementCount() const { return m_count; }

    // Gives announcers their accessible role; the application installs it.
    static QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);

private:
    int m_count = 0;
};
