// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QColor>
#include <cstdint>

// Colours are written 0x00BBGGRR: red in the low byte, blue in the high byte.
// 0x80000005 and 0x80000008 stand for the system's window background and window text:
// white and black in the program's own light look.
inline constexpr std::uint32_t systemWindowBackground = 0x80000005;
inline constexpr std::uint32_t systemWindowText = 0x80000008;

// Palette numbers of the sixteen-colour palette used by the clock.
inline constexpr int paletteBlack = 0;
inline constexpr int paletteDarkBlue = 1;
inline constexpr int paletteWhite = 15;

// The colours of the layouts.
namespace colour {
inline constexpr std::uint32_t lightCyan = 0xFFFFC0;  // the screens' window background
inline constexpr std::uint32_t lightGrey = 0xE0E0E0;
inline constexpr std::uint32_t white = 0xFFFFFF;
inline constexpr std::uint32_t black = 0x000000;
inline constexpr std::uint32_t blue = 0xFF0000;
inline constexpr std::uint32_t darkBlue = 0xC00000;
inline constexpr std::uint32_t navy = 0x800000;
inline constexpr std::uint32_t darkRed = 0x0000C0;
inline constexpr std::uint32_t grey = 0x808080;  // the marks of a class set's pages
}  // namespace colour

// The 0x00BBGGRR value of a palette number 0-15.
std::uint32_t paletteColour(int number);

QColor toQColor(std::uint32_t bgr);
