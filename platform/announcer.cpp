// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include <QAccessibleWidget>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(announcing, "velmora.announce", QtWarningMsg)

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    hide();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    for (QWidget *&line : m_lines) {
        line = new QWidget(this);
        line->setFocusPolicy(Qt::NoFocus);
        line->hide();
    }
#endif
}

// Qt 6.8 says a line to a screen reader itself, as AT-SPI's announcement, which Orca 48 and 51
// speak. Before, the line becomes a notification's name, then the notification appears; it
// never takes a place on the screen: only the accessibility interfaces see it.
void Announcer::announce(const QString &line)
{
    // What is said, and when: QT_LOGGING_RULES=velmora.announce.debug=true, for the benchmark
    // that times a screen reader's speech against it.
    qCDebug(announcing) << line;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent said(window(), line);
    QAccessible::updateAccessibility(&said);
#else
    QWidget *notification = m_lines[static_cast<size_t>(m_count) % m_lines.size()];
    ++m_count;
    notification->setAccessibleName(line);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

QString Announcer::lineOf(QAccessibleEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        return static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#else
    if (event->type() == QAccessible::ObjectShow && isAnnouncement(event->object()))
        return event->accessibleInterface()->text(QAccessible::Name);
#endif
    return {};
}

bool Announcer::isAnnouncement(const QObject *object)
{
    return object && object->isWidgetType() && qobject_cast<const Announcer *>(object->parent());
}

QAccessibleInterface *Announcer::accessibleInterface(const QString &, QObject *object)
{
    if (!isAnnouncement(object))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
}
