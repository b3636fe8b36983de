// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "exercises/zeit.h"
#include "exercises/zeitrechnung.h"

#include <string>

class RandomSource;

// Count forward from the start time, or back from the end time.
enum class Rechenart { plus, minus };

// "plus", "minus": the operation's button text and its word in the caption.
const char *rechenartwort(Rechenart rechenart);

// "Zeitpunkte (" + level + "+" + operation + ")", e.g. "Zeitpunkte (mittel+minus)".
std::string zeitpunktetitel(Stufe stufe, Rechenart rechenart);

// The two time boxes: the start time on the left, the end time on the right.
enum class Kasten { links, rechts };

// The box the child fills: the right one for "plus", the left one for "minus".
Kasten offenerKasten(Rechenart rechenart);

// A task: one time given in its box, the span, and the time the child sets in the other.
struct Zeitpunktaufgabe {
    Rechenart rechenart = Rechenart::plus;
    Zeit gegeben;  // the start time for "plus", the end time for "minus"
    Zeit gesucht;  // the answer: the end time for "plus", the start time for "minus"
    Zeit spanne;
    std::string spannetext;  // e.g. " 3 h 25 min"; " 15 min" on "leicht"
};

// Start + span = end on a 24-hour clock, drawn as zeitrechnung draws them.
Zeitpunktaufgabe zeitpunktaufgabe(Stufe stufe, Rechenart rechenart, RandomSource &zufall);

// The fields of the two boxes: the given time's hour or minute with two digits in its
// box, "0" in the box the child fills.
std::string aufgstdlinks(const Zeitpunktaufgabe &aufgabe);
std::string aufgminlinks(const Zeitpunktaufgabe &aufgabe);
std::string aufgstdrechts(const Zeitpunktaufgabe &aufgabe);
std::string aufgminrechts(const Zeitpunktaufgabe &aufgabe);
