// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tmemo.h"

#include "devicepixels.h"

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
    // Framed as the list and the grids are, in device pixels.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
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
    m_colour = colour;
    keepColours();
}

// A platform theme that switches its colour scheme while the program runs sets palettes of its
// own, on the application and on widgets, in an order of its choosing; whatever arrives, the
// memo keeps its colour and black text.
void TMemo::keepColours()
{
    if (!m_colour.isValid())
        return;
    // The text stands on the viewport, which takes the memo's colours unless given its own.
    QWidget *view = viewport();
    if (view->testAttribute(Qt::WA_SetPalette))
        view->setPalette(QPalette());
    const QPalette &current = palette();
    bool kept = true;
    for (const QPalette::ColorGroup group :
        { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        kept = kept && current.color(group, QPalette::Base) == m_colour
            && current.color(group, QPalette::Text) == QColor(Qt::black);
    if (kept)
        return;
    QPalette colours = current;
    colours.setColor(QPalette::Base, m_colour);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}

bool TMemo::viewportEvent(QEvent *event)
{
    const bool handled = QPlainTextEdit::viewportEvent(event);
    if (event->type() == QEvent::PaletteChange)
        keepColours();
    return handled;
}

bool TMemo::event(QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        DevicePixels::paintFrame(
            *this, hasFocus() ? focusColour() : DevicePixels::lineColour(palette()));
        return true;
    }
    const bool handled = QPlainTextEdit::event(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::ThemeChange:
    case QEvent::ApplicationPaletteChange:
        keepColours();
        break;
    case QEvent::FontChange:
        tightenSpacing();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        viewport()->update();
        break;
    default:
        break;
    }
    return handled;
}

// Focused, the frame takes the ring's colour and the ring goes on inside it, in the margin
// that keeps the text off the edge.
void TMemo::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (hasFocus())
        DevicePixels::paintInnerRing(*viewport(), focusColour());
}

QColor TMemo::focusColour() const
{
    return DevicePixels::focusColour(palette(), palette().color(QPalette::Base));
}

// This system's fonts run a little wider than the classic dialog font the text was laid out
// for; a fraction of a pixel less between letters keeps each stored line on one screen line.
void TMemo::tightenSpacing()
{
    constexpr qreal Tightening = -0.15;
    if (font().letterSpacing() == Tightening)
        return;
    // Only the spacing is the memo's own: family and size follow the window's.
    QFont tightened;
    tightened.setLetterSpacing(QFont::AbsoluteSpacing, Tightening);
    setFont(tightened);
}
