#pragma once
// Colours as the program names them: $00BBGGRR, red in the lowest byte. A value with $FF in
// the top byte is a system colour whose index is in the lowest byte; it is painted with the
// palette role that means the same.

#include <QColor>
#include <QPalette>
#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clInfoBk = 0xFF000018;
// The window's own colours that have no system name.
constexpr TColor clReadMark = 0x80C2FF;   // orange: the memory cell while x is read
constexpr TColor clLineNumber = 0xE9E9E9; // light grey: the listing's line numbers

constexpr bool isSystemColor(TColor c) { return (c >> 24) == 0xFF; }

// The colour to paint for c; system colours are read from palette.
QColor toQColor(TColor c, const QPalette &palette);
