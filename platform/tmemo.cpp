// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tmemo.h"

#include <QEvent>
#include <QTextDocument>

TMemo::TMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setReadOnly(true);
    // Narrow margins, as a classic edit control has, so that the stored lines fit the width.
    document()->setDocumentMargin(1);
    tightenSpacing();
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

QColor TMemo::Color() const
{
    return palette().color(QPalette::Base);
}

void TMemo::setColor(const QColor &colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colour);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}

void TMemo::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        tightenSpacing();
}

// This system's fonts run a little wider than the classic dialog font the text was laid out
// for; a fraction of a pixel less between letters keeps each stored line on one screen line.
void TMemo::tightenSpacing()
{
    constexpr qreal Tightening = -0.15;
    if (font().letterSpacing() == Tightening)
        return;
    QFont tightened = font();
    tightened.setLetterSpacing(QFont::AbsoluteSpacing, Tightening);
    setFont(tightened);
}
