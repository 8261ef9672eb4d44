// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colourmetrics.h"

#include "devicepixels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Compares colours and simulates colour blindness, working from sRGB channels between 0 and 1 that
// linear() first turns into light intensities. deltaE76() takes both colours through lab() and
// returns the straight-line distance between the results. asSeenWith() multiplies the intensities
// by one matrix and encodes them back to sRGB. Alpha plays no part in either, and no result is
// kept between calls.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

std::array<double, 3> lab(const QColor &colour)
{
    const double r = linear(colour.redF());
    const double g = linear(colour.greenF());
    const double b = linear(colour.blueF());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // The two branches meet without a step: at t = 216/24389 the cube root is 6/29, and the line
    // gives (8 + 16) / 116, the same. At t = 0 it gives 16/116, which makes the lightness of black
    // exactly 0.
    const auto f
        = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return { 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z)) };
}

} // namespace

double deltaE76(const QColor &a, const QColor &b)
{
    const auto la = lab(a);
    const auto lb = lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

double contrastRatio(const QColor &a, const QColor &b)
{
    return DevicePixels::contrast(a, b);
}

QColor asSeenWith(ColourBlindness kind, const QColor &colour)
{
    using Matrix = std::array<std::array<double, 3>, 3>;
    static const Matrix protanopia { { { 0.152286, 1.052583, -0.204868 },
        { 0.114503, 0.786281, 0.099216 }, { -0.003882, -0.048116, 1.051998 } } };
    static const Matrix deuteranopia { { { 0.367322, 0.860646, -0.227968 },
        { 0.280085, 0.672501, 0.047413 }, { -0.011820, 0.042940, 0.968881 } } };
    static const Matrix tritanopia { { { 1.255528, -0.076749, -0.178779 },
        { -0.078411, 0.930809, 0.147602 }, { 0.004733, 0.691367, 0.303900 } } };
    const Matrix &m = kind == ColourBlindness::Protanopia ? protanopia
        : kind == ColourBlindness::Deuteranopia           ? deuteranopia
                                                          : tritanopia;
    const std::array<double, 3> in { linear(colour.redF()), linear(colour.greenF()),
        linear(colour.blueF()) };
    std::array<double, 3> out {};
    for (std::size_t i = 0; i < 3; ++i) {
        const double value = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
        // Each matrix row sums to about 1, so greys stay grey, but strong colours can leave the
        // range: pure green under protanopia gives red 1.052583 and blue -0.048116, cut to 1 and 0
        // before encoding.
        const double clamped = std::clamp(value, 0.0, 1.0);
        out[i]
            = clamped <= 0.0031308 ? 12.92 * clamped : 1.055 * std::pow(clamped, 1 / 2.4) - 0.055;
    }
    return QColor::fromRgbF(float(out[0]), float(out[1]), float(out[2]));
}
