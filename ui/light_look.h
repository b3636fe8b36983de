// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QPalette>

// The program's own light look, whatever the desktop's colour scheme and whichever platform
// theme brings it: every layout has fixed light grounds, so a dark scheme would put light
// text on them and dark buttons among them. Qt's own light style and palette, its colours
// fixed: window text black, text ground white, light buttons and scroll bars.
QPalette lightPalette();

// Once at start, after the application object and before the first window.
void applyLightLook();
