#pragma once

#include <QStatusBar>

class QLabel;

// A status bar that keeps itself along the bottom edge of its parent, across its whole width,
// with one panel whose text is centred.
class TStatusBar : public QStatusBar
{
    Q_OBJECT
    Q_PROPERTY(QString PanelText READ PanelText WRITE setPanelText)

public:
    explicit TStatusBar(QWidget *parent = nullptr);

    QString PanelText() const;
    void setPanelText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void alignToParent();

    QLabel *m_panel;
};
