// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "exercises/zeit.h"

class RandomSource;

// How long the span is and whether the end lies past midnight.
enum class Stufe { leicht, mittel, schwer };

// The level a screen's modus code stands for; any code but its own "mittel" and
// "schwer" counts as "leicht".
Stufe stufeAus(int modus, int mittel, int schwer);

// A start time, a span and the end time they give, as the "Zeitpunkte" and
// "Zeitspannen" tasks draw them.
struct Zeitrechnung {
    int startstd = 0;
    int startmin = 0;
    int spannestd = 0;
    int spannemin = 0;
    int endstd = 0;
    int endmin = 0;
};

// Draws in this order: start hour, start minute, ("mittel") span hours, span minutes,
// ("schwer") span hours once the minute carry is known. "leicht" and "mittel" stay
// within the day; "schwer" always runs past midnight.
Zeitrechnung zeitrechnung(Stufe stufe, RandomSource &zufall);
