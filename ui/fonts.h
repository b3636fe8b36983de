// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QFont>

// Point sizes as the layouts give them, at the layout scale (ui/units.h).
// "MS Sans Serif" falls back to the desktop's sans font; Arial to Liberation Sans.
QFont msSansSerif(double points, bool bold = true);
QFont arial(double points, bool bold = false);

// `f` at the layout scale. Qt sets text in whole pixels: below 1 the size is rounded down
// to them, since rounded up a text would run past edges that are drawn smaller exactly.
QFont atLayoutScale(QFont f);

// Qt's own texts (message boxes, standard buttons) at the layout scale too, like the
// program's. Once, after the application exists and before the first window.
void applicationFontToLayoutScale();
