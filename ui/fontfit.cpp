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
    qreal factor = 1;
    // The text that asks for the most, kept so that a test can name it.
    const auto fit = [&](const QFont &font, const QString &text, qreal width) {
        const qreal needed = shrinkToFit(font, text, width);
        if (needed < factor) {
            factor = needed;
            FontShrunkFor = text;
        }
    };
    for (const TButton *button : { WirthBtn, CoexistingBtn, CoveringBtn, StopBtn })
        fit(layout, button->text(), button->width() - 2 * ButtonPadding);
    const qreal cell = StringGrid1->DefaultColWidth() - 2 * CellPadding;
    for (const QString &text : { CurrentHeading, BestSoFarHeading, BestSetHeading,
             QString::number(SolutionCount) + FitsSuffix })
        fit(layout, text, cell);
    // The memo keeps its own letter spacing on the window's font.
    const QFont memo = Memo1->font();
    // Its viewport takes its size only once shown; its frame's inside is known from the layout.
    const QRect inside = Memo1->contentsRect();
    const qreal line = inside.width() - 2 * Memo1->document()->documentMargin() - 4;
    // Down to the last line that says something; blank lines after it may stay out of sight.
    QStringList lines = Memo1->toPlainText().split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    for (const QString &text : lines)
        fit(memo, text, line);
    const qreal height = inside.height() - 2 * Memo1->document()->documentMargin();
    const qreal tallest = height / (QFontMetricsF(memo).lineSpacing() * qreal(lines.size()));
    if (tallest < factor) {
        factor = tallest;
        FontShrunkFor = QStringLiteral("the description's %1 lines").arg(lines.size());
    }
    if (factor >= 1)
        return;
    QFont fitted = layout;
    fitted.setPointSizeF(std::floor(layout.pointSizeF() * factor / SizeStep) * SizeStep);
    setFont(fitted);
}
