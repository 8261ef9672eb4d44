// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

#include "boardpainter.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>

TForm1::TForm1(QWidget *parent)
    : TForm(parent)
{
    setupUi(this);
    ScaleToScreen();
    StringGrid2->setCellPainter(std::make_unique<BoardPainter>());
    // The list's first line says what the others hold.
    ListBox1->setHeadingLines(1);
    FitFontToLayout();
    SetUpSpokenTexts();
    SetUpAnnouncements();
    // The results grid overlaps only the status bar and the description among the controls
    // after it: just under them, each of its repaints checks two siblings (docs/design.md).
    StringGrid1->stackUnder(StatusBar1);
}

// The icon's decoding and conversion took about 2 ms of a start of some 70 (Qt 6.4, Xvfb); a
// window manager shows it as soon as it is set.
void TForm1::afterFirstPaint()
{
    TForm::afterFirstPaint();
    SetIcon();
}

// Read as PNG, and only so: with format detection on, as QPixmap and QIcon leave it, Qt 6.4
// loads every image format plugin (GIF, ICO, JPEG, SVG and the libraries they need) to ask
// each whether it reads the file, even for a format given by name.
void TForm1::SetIcon()
{
    QIcon icon;
    for (const int size : { 32, 128 }) {
        QImageReader reader(QStringLiteral(":/icons/velmora-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    setWindowIcon(icon);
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
