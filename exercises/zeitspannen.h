// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <string>

struct Modul1;
class RandomSource;

// What the "Zeitspannen" screen shows of a task: start and end time.
struct Zeitspannenanzeige {
    std::string anfang;  // e.g. "08.55"
    std::string ende;    // e.g. "09.15"
};

// Each writes the time aufgstd:aufgmin, as it is at the call, as "07.05".
void anfangzeigen(const Modul1 &m, Zeitspannenanzeige &anzeige);
void endezeigen(const Modul1 &m, Zeitspannenanzeige &anzeige);

// A new task for the level in m.modus (anything but "mittel" and "schwer" counts as
// "leicht"). The span, which the child sets, goes to lsgstd:lsgmin; aufgstd:aufgmin
// end up holding the end time.
Zeitspannenanzeige zeitspannenaufgabe(Modul1 &m, RandomSource &zufall);
