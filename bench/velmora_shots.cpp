// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves pictures of the window's three results for the README:
//   velmora_shots OUTPUT_FOLDER
#include "tapplication.h"
#include "tform1.h"

#include <QDir>
#include <QTest>

#include <cstdio>

namespace {

void save(TForm1 &form, const QString &path)
{
    // Delivers what the last click left pending, such as a posted layout or repaint, so that the
    // picture shows the settled window.
    QCoreApplication::processEvents();
    // The file format follows from the path's suffix. A failed write is only reported: the
    // remaining pictures are still attempted.
    if (!form.grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    const QDir out(argc > 1 ? QString(argv[1]) : QString("."));
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    QTest::mouseClick(form.WirthBtn, Qt::LeftButton);
    // Rows count from 0, so this is the sixth line. visualItemRect() answers in viewport
    // coordinates, hence the click on the viewport.
    QListWidgetItem *line = form.ListBox1->item(5);
    QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {},
        form.ListBox1->visualItemRect(line).center());
    save(form, out.filePath("all-solutions.png"));

    QTest::mouseClick(form.CoexistingBtn, Qt::LeftButton);
    save(form, out.filePath("coexisting.png"));

    QTest::mouseClick(form.CoveringBtn, Qt::LeftButton);
    save(form, out.filePath("covering.png"));
    return 0;
}
