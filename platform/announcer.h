// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <array>

class QAccessibleEvent;
class QAccessibleInterface;

// Says a line to a screen reader, and shows nothing: screen readers speak an announcement, or
// a notification as it appears, whatever has the focus.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    void announce(const QString &line);
    // The line an accessibility event says, as a screen reader hears it; empty for any other.
    static QString lineOf(QAccessibleEvent *event);
    // Whether the object is one of an announcer's notifications.
    static bool isAnnouncement(const QObject *object);

    // Gives the notifications their accessible role; the application installs it.
    static QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);

private:
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // A screen reader reads a notification's name when it comes to the event, which may be
    // after the next line: each line gets a notification of its own, reused only after the
    // others have been.
    std::array<QWidget *, 8> m_lines;
    int m_count = 0;
#endif
};
