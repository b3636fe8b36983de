// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <string>

struct Modul1;
class RandomSource;

// Modul1::rechenart on this screen: count forward or back.
inline constexpr int rechenartPlus = 1;
inline constexpr int rechenartMinus = 2;

// What the "Zeitpunkte" screen shows of a task: the two time boxes and the span.
// A box the child fills shows "0" "0".
struct Zeitpunktanzeige {
    std::string stdLinks = "0";   // left box, hour
    std::string minLinks = "0";   // left box, minute
    std::string stdRechts = "0";  // right box, hour
    std::string minRechts = "0";  // right box, minute
    std::string spanne;           // e.g. " 3 h 25 min"
};

// "Zeitpunkte (" + level + operation, e.g. "Zeitpunkte (mittel+minus)".
std::string zeitpunktetitel(const Modul1 &m);

// Each writes aufgstd or aufgmin, as it is at the call, two-digit into a box.
void aufgstdlinks(const Modul1 &m, Zeitpunktanzeige &anzeige);
void aufgminlinks(const Modul1 &m, Zeitpunktanzeige &anzeige);
void aufgstdrechts(const Modul1 &m, Zeitpunktanzeige &anzeige);
void aufgminrechts(const Modul1 &m, Zeitpunktanzeige &anzeige);

// A new task for the level in m.modus (anything but "mittel" and "schwer" counts as
// "leicht") and the operation in m.rechenart ("minus" is 2, anything else "plus").
// The span goes to lsgstd:lsgmin, the time to be set to aufgstd:aufgmin: the end
// time for "plus", the start time for "minus".
Zeitpunktanzeige zeitpunktaufgabe(Modul1 &m, RandomSource &zufall);
