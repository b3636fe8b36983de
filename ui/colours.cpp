// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/colours.h"

#include <array>

std::uint32_t paletteColour(int number)
{
    static constexpr std::array<std::uint32_t, 16> palette = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    return palette[static_cast<std::size_t>(number & 15)];
}

QColor toQColor(std::uint32_t bgr)
{
    // The system colours of the program's own light look (ui/light_look.h), never the
    // desktop's: every ground of the layouts is a fixed light colour.
    if (bgr == systemWindowBackground)
        return Qt::white;
    if (bgr == systemWindowText)
        return Qt::black;
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}
