// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>

#include <array>

// The board's colours, all in one table. Empty squares keep the chessboard's two colours; a
// solution fills every one of its squares with the colour of its rank among the numbers on
// the board, and its number stands in that colour's text colour. Chosen so that any two fills
// differ by more than 37 in CIELAB (ΔE76), each by more than 23 from both empty squares, and
// every number has a contrast of more than 5:1 against its fill.
namespace BoardColours {

struct SolutionColour
{
    QRgb fill;
    QRgb text;
};

inline constexpr QRgb LightSquare = 0xfff0d9b5;
inline constexpr QRgb DarkSquare = 0xffb58863;
// The board's frame, darker than either square.
inline constexpr QRgb Edge = 0xff5a4030;

inline constexpr QRgb DarkText = 0xff202020;
inline constexpr QRgb LightText = 0xffffffff;

// In the order of rank: the first six, as many as a set without a shared square has, are six
// hues of their own.
inline constexpr std::array<SolutionColour, 12> Solutions { {
    { 0xff3c96e1, DarkText },
    { 0xfff0c369, DarkText },
    { 0xffb44b69, LightText },
    { 0xff3c782d, LightText },
    { 0xff875aa5, LightText },
    { 0xff3cf0d2, DarkText },
    { 0xff007878, LightText },
    { 0xffffc3ff, DarkText },
    { 0xffa55a2d, LightText },
    { 0xffa5e187, DarkText },
    { 0xff78e1ff, DarkText },
    { 0xffffb4a5, DarkText },
} };

} // namespace BoardColours
