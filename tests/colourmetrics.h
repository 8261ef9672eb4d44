// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// How far apart two colours look: CIELAB's ΔE76, under the D65 white point.
double deltaE76(const QColor &a, const QColor &b);
// WCAG's contrast ratio, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

enum class ColourBlindness { Protanopia, Deuteranopia, Tritanopia };
// A colour as a dichromat sees it: Machado, Oliveira and Fernandes (2009) at full severity, in
// linear RGB.
QColor asSeenWith(ColourBlindness kind, const QColor &colour);
