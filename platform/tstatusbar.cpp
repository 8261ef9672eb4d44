// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tstatusbar.h"

#include "tform.h"

#include <QLabel>

TStatusBar::TStatusBar(QWidget *parent)
    : QStatusBar(parent)
    , m_panel(new QLabel(this))
{
    m_panel->setAlignment(Qt::AlignCenter);
    addWidget(m_panel, 1);
    setSizeGripEnabled(true);
    setFocusPolicy(Qt::NoFocus);
    // In front of the controls it overlaps when the window is made short, it hides them.
    setAutoFillBackground(true);
    // Along the bottom of its form, told of each resize rather than watching every event.
    if (auto *form = qobject_cast<TForm *>(parent))
        connect(form, &TForm::Resized, this, &TStatusBar::alignToParent);
}

QString TStatusBar::PanelText() const
{
    return m_panel->text();
}

void TStatusBar::setPanelText(const QString &text)
{
    m_panel->setText(text);
    m_panel->setAccessibleName(text);
    // Later screen readers say a status bar by its name alone, not by what its panels show.
    setAccessibleName(text);
}

void TStatusBar::alignToParent()
{
    const QWidget *owner = parentWidget();
    if (owner)
        setGeometry(0, owner->height() - height(), owner->width(), height());
}
