// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tbutton.h"

#include "dispatch.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>

TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    // Once the program is ending, as a granted close has told it to, a click starts nothing new,
    // also one that came in the same batch of window-system events as the close.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!TApplication::instance().TerminateRequested())
            Dispatch(this, &TButton::Click);
    });
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    // A focused button is pressed with Enter as well as with Space.
    if (event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (isEnabled())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::preparePressedLook()
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QPixmap scratch(size() * devicePixelRatio());
    scratch.setDevicePixelRatio(devicePixelRatio());
    QPainter painter(&scratch);
    // Pressed with the pointer over it, as a click is, and from the keyboard.
    for (const QStyle::State state : { QStyle::State_Sunken | QStyle::State_MouseOver,
             QStyle::State_Sunken | QStyle::State_HasFocus }) {
        option.state = (option.state & ~(QStyle::State_Raised | QStyle::State_MouseOver)) | state;
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    }
}
