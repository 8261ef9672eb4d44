#include "tform1.h"

TForm1::TForm1(QWidget *parent)
    : TForm(parent)
{
    setupUi(this);
}

void TForm1::StopBtnClick()
{
    Tag = 1;
}

void TForm1::FormCloseQuery(bool &CanClose)
{
    Tag = 1;
    CanClose = true;
}
