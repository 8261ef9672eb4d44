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
    for (QWidget *&line : m_lines) {
        line = new QWidget(this);
        line->setFocusPolicy(Qt::NoFocus);
        line->hide();
    }
}

// The line becomes a notification's name, then the notification appears. It never takes a
// place on the screen: only the accessibility interfaces see it appear.
void Announcer::announce(const QString &line)
{
    QWidget *notification = m_lines[static_cast<size_t>(m_count) % m_lines.size()];
    ++m_count;
    // What is said, and when: QT_LOGGING_RULES=velmora.announce.debug=true, for the benchmark
    // that times a screen reader's speech against it.
    qCDebug(announcing) << line;
    notification->setAccessibleName(line);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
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
