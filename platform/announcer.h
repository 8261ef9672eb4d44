// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <array>

class QAccessibleInterface;

// Says a line to a screen reader, and shows nothing. Each line is a notification that appears:
// screen readers speak one as it appears, whatever has the focus.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    void announce(const QString &line);
    // Whether the object is one of an announcer's notifications.
    static bool isAnnouncement(const QObject *object);

    // Gives the notifications their accessible role; the application installs it.
    static QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);

private:
    // A screen reader reads a notification's name when it comes to the event, which may be
    // after the next line: each line gets a notification of its own, reused only after the
    // others have been.
    std::array<QWidget *, 8> m_lines;
    int m_count = 0;
};
