// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// The room a caption leaves on either side: a button's bevel and padding, a cell's indent.
constexpr qreal ButtonPadding = 8;
constexpr qreal CellPadding = 5;
// Point sizes come in quarters, which every font engine renders.
constexpr qreal SizeStep = 0.25;

// How far a font must shrink for a text to fit the width it has; 1 where it fits already.
qreal shrinkToFit(const QFont &font, const QString &text, qreal width)
{
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text.trimmed());
    return advance > width ? width / advance : 1;
}

} // namespace

// How far the window's font must shrink for every caption, heading and line of the
// description to fit at the given font; 1 where all fit. The text that asks for the most is
// kept, so that a test can name it.
qreal TForm1::FontFitFactor(const QFont &font, QString &worst) const
{
    qreal factor = 1;
    const auto fit = [&](const QFont &measured, const QString &text, qreal width) {
        const qreal needed = shrinkToFit(measured, text, width);
        if (needed < factor) {
            factor = needed;
            worst = text;
        }
    };
    const qreal scale = LayoutScale();
    for (const TButton *button : { WirthBtn, CoexistingBtn, CoveringBtn, StopBtn })
        fit(font, button->text(), button->width() - 2 * ButtonPadding * scale);
    const qreal cell = StringGrid1->DefaultColWidth() - 2 * CellPadding * scale;
    for (const QString &text : { CurrentHeading, BestSoFarHeading, BestSetHeading,
             QString::number(SolutionCount) + FitsSuffix })
        fit(font, text, cell);
    // The memo keeps its own letter spacing on the window's font.
    QFont memo = font;
    memo.setLetterSpacing(Memo1->font().letterSpacingType(), Memo1->font().letterSpacing());
    // Its viewport takes its size only once shown; its frame's inside is known from the layout.
    const QRect inside = Memo1->contentsRect();
    const qreal margin = Memo1->document()->documentMargin();
    const qreal line = inside.width() - 2 * margin - 4 * scale;
    // Down to the last line that says something; blank lines after it may stay out of sight.
    QStringList lines = Memo1->toPlainText().split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    for (const QString &text : lines)
        fit(memo, text, line);
    const qreal height = inside.height() - 2 * margin;
    const qreal tallest = height / (QFontMetricsF(memo).lineSpacing() * qreal(lines.size()));
    if (tallest < factor) {
        factor = tallest;
        worst = QStringLiteral("the description's %1 lines").arg(lines.size());
    }
    return factor;
}

// The layout was made for a sans serif of Arial's widths, which Liberation Sans has. Another
// sans serif, such as DejaVu Sans, runs wider: then the whole window takes the largest size at
// which every caption fits its control, each of the description's lines stays one line, and
// they all fit its height, rather than being cut or re-wrapped.
void TForm1::FitFontToLayout()
{
    const QFont layout = font();
    // With no font installed at all, every text comes out as boxes of the font's size: there are
    // no letters to fit, and a smaller size only makes the boxes vanish.
    if (QFontInfo(layout).family().isEmpty())
        return;
    const qreal factor = FontFitFactor(layout, FontShrunkFor);
    if (factor >= 1)
        return;
    QFont fitted = layout;
    fitted.setPointSizeF(std::floor(layout.pointSizeF() * factor / SizeStep) * SizeStep);
    // Widths do not shrink in proportion where the font engine rounds a size to whole pixels,
    // as it does at 144 pixels per inch: the size is lowered until every text fits.
    QString stillTooWide;
    while (fitted.pointSizeF() > SizeStep && FontFitFactor(fitted, stillTooWide) < 1)
        fitted.setPointSizeF(fitted.pointSizeF() - SizeStep);
    setFont(fitted);
}
