// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/units.h"

#include <algorithm>
#include <cmath>

namespace {
double scale = 1;

bool unscaled()
{
    return scale == 1;
}

int rounded(double twips)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel * scale));
}
}  // namespace

void setLayoutScale(double s)
{
    scale = s;
}

double layoutScale()
{
    return scale;
}

// At 1 the fraction is cut, otherwise rounded: 115 twips give 7 at 1, but 8 at 0.99.
int px(int twips)
{
    // At 1 the layouts' own whole pixels, exactly.
    if (unscaled())
        return twips / 15;
    return rounded(twips);
}

double pxF(double twips)
{
    return twips / twipsPerPixel * scale;
}

// Inverts pxF unrounded; the scale must not be 0.
double twips(double pixels)
{
    return pixels * twipsPerPixel / scale;
}

QRect twipRect(int left, int top, int width, int height)
{
    if (unscaled())
        return QRect(px(left), px(top), px(width), px(height));
    const int x = rounded(left);
    const int y = rounded(top);
    // At 0.5, widths of 45 from 0 and from 45 become 2 and 1, meeting at 2.
    return QRect(x, y, rounded(left + width) - x, rounded(top + height) - y);
}

int linePx(int pixels)
{
    if (unscaled())
        return pixels;
    // Without the minimum, 1 at 0.4 would become 0.
    return std::max(1, static_cast<int>(std::lround(pixels * scale)));
}
