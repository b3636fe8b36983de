// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "exercises/zeit.h"

class RandomSource;

// How long the span is and whether the end lies past midnight.
enum class Stufe { leicht, mittel, schwer };

// "leicht", "mittel", "schwer": the level's button text and its word in the captions.
const char *stufenwort(Stufe stufe);

// A start time, a span and the end time they give, as the "Zeitpunkte" and
// "Zeitspannen" tasks draw them.
struct Zeitrechnung {
    Zeit start;
    Zeit spanne;
    Zeit ende;
};

// Draws in this order: start hour, start minute, ("mittel") span hours, span minutes,
// ("schwer") span hours once the minute carry is known. "leicht" and "mittel" stay
// within the day; "schwer" always runs past midnight.
Zeitrechnung zeitrechnung(Stufe stufe, RandomSource &zufall);
