// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QRect>
#include <QRectF>

// Layouts are given in twips: 1440 to the inch, 15 to a logical pixel at 96 dpi.
inline constexpr double twipsPerPixel = 15.0;

constexpr int px(int twips)
{
    return twips / 15;
}

constexpr double pxF(double twips)
{
    return twips / twipsPerPixel;
}

constexpr int twips(int pixels)
{
    return pixels * 15;
}

// left, top, width, height in twips -> logical pixels.
inline QRect twipRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}
