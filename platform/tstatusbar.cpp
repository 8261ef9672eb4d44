#include "tstatusbar.h"

#include <QEvent>
#include <QLabel>

TStatusBar::TStatusBar(QWidget *parent)
    : QStatusBar(parent)
    , m_panel(new QLabel(this))
{
    m_panel->setAlignment(Qt::AlignCenter);
    addWidget(m_panel, 1);
    setSizeGripEnabled(true);
    setFocusPolicy(Qt::NoFocus);
    if (parent)
        parent->installEventFilter(this);
}

QString TStatusBar::PanelText() const
{
    return m_panel->text();
}

void TStatusBar::setPanelText(const QString &text)
{
    m_panel->setText(text);
    m_panel->setAccessibleName(text);
}

bool TStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        alignToParent();
    return QStatusBar::eventFilter(watched, event);
}

void TStatusBar::alignToParent()
{
    const QWidget *owner = parentWidget();
    setGeometry(0, owner->height() - height(), owner->width(), height());
}
