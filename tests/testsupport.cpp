#include "testsupport.h"

#include "tstringgridmodel.h"

bool TForm1Probe::allFlagsFree() const
{
    for (int j = 1; j <= 8; ++j)
        if (!m_form.RowFree[j])
            return false;
    for (int k = 2; k <= 16; ++k)
        if (!m_form.SumDiagFree[k])
            return false;
    for (int k = -7; k <= 7; ++k)
        if (!m_form.DiffDiagFree[k])
            return false;
    return true;
}

std::unique_ptr<TForm1> makeShownForm()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("window not exposed");
    return form;
}

std::unique_ptr<TForm1> makeListedForm()
{
    auto form = makeShownForm();
    QTest::mouseClick(form->WirthBtn, Qt::LeftButton);
    return form;
}

QString lineText(int n, const QString &rows)
{
    return QString::number(n) + ": " + rows;
}

QStringList boardTexts(TStringGrid *grid)
{
    QStringList rows;
    for (int r = 0; r < 8; ++r) {
        QStringList cells;
        for (int c = 0; c < 8; ++c)
            cells << grid->Cells(c, r);
        rows << cells.join(',');
    }
    return rows;
}

void clickListLine(TListBox *list, int line)
{
    QListWidgetItem *item = list->item(line);
    list->scrollToItem(item);
    const QRect rect = list->visualItemRect(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}
