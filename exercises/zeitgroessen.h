// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <array>
#include <string>

struct Modul1;
class RandomSource;
class MessageBoxes;

// A fraction of an hour and what it is worth in minutes.
struct Bruchteil {
    const char *text;
    int minuten;
};

inline constexpr int bruchteilanzahl = 35;

// Row 0 stands alone; every other row is shown followed by " einer Stunde".
extern const std::array<Bruchteil, bruchteilanzahl> bruchteile;

// Restart the order of fractions: no fraction used yet.
void reihenfolgeneu(Modul1 &m);

// A new task of the kind in m.modus (anything but Std + Min and Ergänzen counts as
// Bruchteile); the expected answer goes to aufgstd:aufgmin. Returns the task text.
// Once every fraction has been given, a message says so and the order starts afresh.
std::string zeitgroessenaufgabe(Modul1 &m, RandomSource &zufall, MessageBoxes &meldungen);
