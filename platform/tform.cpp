// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform.h"

#include "dispatch.h"
#include "framecentring.h"
#include "tbutton.h"
#include "tlistbox.h"
#include "tstringgrid.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>

TForm::TForm(QWidget *parent)
    : QWidget(parent)
    , Application(TApplication::instance())
    , Screen(TApplication::instance().Screen())
{ }

void TForm::ScaleToScreen()
{
    const QScreen *shownOn = screen();
    if (!shownOn || m_pixelsPerInch <= 0)
        return;
    int M = qRound(shownOn->logicalDotsPerInchY());
    const int D = m_pixelsPerInch;
    if (M <= D)
        return;
    // A window larger than the screen's room is of no use: it grows only as far as that.
    const QSize room = shownOn->availableGeometry().size();
    M = std::max(D, std::min({ M, room.width() * D / width(), room.height() * D / height() }));
    if (M > D)
        ChangeScale(M, D);
}

void TForm::ChangeScale(int M, int D)
{
    const auto scaled = [M, D](int pixels) { return int((qint64(pixels) * M + D / 2) / D); };
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect place = control->geometry();
        const int left = scaled(place.left());
        const int top = scaled(place.top());
        control->setGeometry(left, top, scaled(place.left() + place.width()) - left,
            scaled(place.top() + place.height()) - top);
    }
    for (TStringGrid *grid : findChildren<TStringGrid *>()) {
        grid->setDefaultColWidth(scaled(grid->DefaultColWidth()));
        grid->setDefaultRowHeight(scaled(grid->DefaultRowHeight()));
    }
    for (TListBox *list : findChildren<TListBox *>())
        list->setItemHeight(scaled(list->ItemHeight()));
    resize(scaled(width()), scaled(height()));
    m_layoutScale *= qreal(M) / D;
}

void TForm::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    Dispatch(this, &TForm::CloseQuery, canClose);
    if (canClose)
        Application.Terminate();
    // The window stays on screen until the program has ended.
    event->ignore();
}

void TForm::resizeEvent(QResizeEvent *event)
{
    emit Resized();
    QWidget::resizeEvent(event);
}

void TForm::showEvent(QShowEvent *event)
{
    if (!m_shown && windowHandle()) {
        windowHandle()->installEventFilter(this);
        // Shown minimized, or on another desktop, the window is not painted until the user
        // looks at it: what comes after the first paint comes by this time all the same.
        QTimer::singleShot(UnpaintedMs, this, &TForm::firstPaintDone);
    }
    if (!m_shown && m_position == poDesktopCenter) {
        m_frameCentring = new FrameCentring(*this);
        m_frameCentring->start();
    }
    m_shown = true;
    QWidget::showEvent(event);
}

// The first expose paints the window as it is handled. A zero timer posted at the first show
// ran before the first expose on X.
bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose
        && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        QTimer::singleShot(0, this, &TForm::firstPaintDone);
    }
    return QWidget::eventFilter(watched, event);
}

void TForm::firstPaintDone()
{
    if (std::exchange(m_firstPaintDone, true))
        return;
    afterFirstPaint();
}

void TForm::afterFirstPaint()
{
    if (windowHandle())
        TScreen::loadBusyCursor(*windowHandle());
    for (TButton *button : findChildren<TButton *>())
        button->preparePressedLook();
}

// A top-level QWidget is a client area to Qt's accessibility, which AT-SPI calls a filler:
// Orca then finds no frame, and its title and status-bar commands say nothing. QMainWindow
// and QDialog get a window's role from Qt's own factory; a form does from this one.
QAccessibleInterface *TForm::accessibleInterface(const QString &, QObject *object)
{
    auto *form = qobject_cast<TForm *>(object);
    if (!form || !form->isWindow())
        return nullptr;
    return new QAccessibleWidget(form, QAccessible::Window);
}
