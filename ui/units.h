// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QRect>
#include <QRectF>

// Layouts are given in twips: 1440 to the inch, 15 to a logical pixel at 96 dpi.
inline constexpr double twipsPerPixel = 15.0;

// How large the windows are laid out: logical pixels per layout pixel, 1 unless the
// program is started smaller. Qt draws no window below its logical size, so a window
// smaller than the desktop's scale is laid out smaller here. Set once before the first
// window; what exists keeps its size.
void setLayoutScale(double scale);
double layoutScale();

// A length or place in twips -> logical pixels.
int px(int twips);
double pxF(double twips);

// Logical pixels -> twips.
double twips(double pixels);

// left, top, width, height in twips -> logical pixels. Below 1 the edges are rounded, not
// the sizes: controls that touch in the layout still touch, edges that meet still meet.
QRect twipRect(int left, int top, int width, int height);

// A line `pixels` wide in the layout: whole pixels at the layout scale, at least one.
int linePx(int pixels);
