#pragma once

#include <QPushButton>

// A push button; its clicked signal is its OnClick, raised only while it is enabled.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
