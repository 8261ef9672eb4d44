#pragma once

#include <QPushButton>

// A push button whose Click is raised when it is pressed, only while it is enabled.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
