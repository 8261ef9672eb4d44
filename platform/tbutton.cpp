// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tbutton.h"

#include "devicepixels.h"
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

// The style's own focus mark is a thin line, a change of a few shades: the focused button gets
// a solid ring along its edge as well.
void TButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    const DevicePixels device(painter, layoutDirection());
    const QPalette &colours = palette();
    device.ring(device.area(rect()),
        DevicePixels::focusColour(colours, colours.color(QPalette::Button)), device.ringWidth());
}

void TButton::preparePressedLook()
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QStyle::State base = option.state
        & ~(QStyle::State_Raised | QStyle::State_MouseOver | QStyle::State_HasFocus
            | QStyle::State_Active);
    QPixmap scratch(size() * devicePixelRatio());
    scratch.setDevicePixelRatio(devicePixelRatio());
    QPainter painter(&scratch);
    // In every state a press can find it in: the pointer over it or not (a click, or a touch
    // and the keyboard), with the focus or not, in the active window or not.
    for (const QStyle::State hover : { QStyle::State_None, QStyle::State_MouseOver })
        for (const QStyle::State focus : { QStyle::State_None, QStyle::State_HasFocus })
            for (const QStyle::State active : { QStyle::State_None, QStyle::State_Active }) {
                option.state = base | QStyle::State_Sunken | hover | focus | active;
                style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
            }
}
