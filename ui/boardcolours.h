// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>

#include <array>

// The board's colours, all in one table. Empty squares keep the chessboard's two colours; a
// solution fills every one of its squares with the colour of its rank among the numbers on
// the board, and its number stands in that colour's text colour. Chosen so that any two fills
// differ by more than 35 in CIELAB (ΔE76), each by more than 37 from both empty squares, every
// number has a contrast of more than 5.5:1 against its fill, and under simulated protanopia,
// deuteranopia and tritanopia (Machado, Oliveira and Fernandes 2009, full severity) any two
// fills still differ by more than 21. Simulated, a fill comes closer to an empty square: more
// than 8.5 apart under protanopia and deuteranopia (the mint), more than 4.5 under tritanopia
// (the yellow), where the number on the square tells them apart. tests/tst_colours.cpp holds
// each figure.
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

// In the order of rank: the first six, as many as a set without a shared square has, are the
// six that stand furthest apart.
inline constexpr std::array<SolutionColour, 12> Solutions { {
    { 0xff0f3c96, LightText },
    { 0xff871e00, LightText },
    { 0xffffe169, DarkText },
    { 0xff693c4b, LightText },
    { 0xffb4e1ff, DarkText },
    { 0xff69ffc3, DarkText },
    { 0xffa53c87, LightText },
    { 0xffd296b4, DarkText },
    { 0xff00783c, LightText },
    { 0xff87a52d, DarkText },
    { 0xff69a5ff, DarkText },
    { 0xffff7878, DarkText },
} };

// What stands out from a square: the colour of its number, or for an empty square the dark
// text colour, which both empty squares carry at more than 5:1.
inline constexpr QRgb inkOn(QRgb fill, QRgb text)
{
    return fill == LightSquare || fill == DarkSquare ? DarkText : text;
}

} // namespace BoardColours
