// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "exercises/zeit.h"

#include <array>
#include <string>

class RandomSource;

// A fraction of an hour and what it is worth in minutes.
struct Bruchteil {
    const char *text;
    int minuten;
};

inline constexpr int bruchteilanzahl = 35;

// Row 0 stands alone; every other row is shown followed by " einer Stunde".
extern const std::array<Bruchteil, bruchteilanzahl> bruchteile;

// The kinds of task: a fraction of an hour, minutes as hours and minutes, the time
// left until midnight.
enum class Groessenart { Bruchteile, StdMin, Ergaenzen };

// "Bruchteile", "Std + Min", "Ergänzen": the kind's button text and its word in the caption.
const char *groessenartname(Groessenart art);

// "Zeitgrößen (Bruchteile)": the caption for a kind.
std::string zeitgroessentitel(Groessenart art);

// Which fractions have been given since the order last started afresh.
struct Bruchteilreihe {
    std::array<bool, bruchteilanzahl> benutzt{};

    // 35 characters "0" or "1", fraction k at place k.
    std::string text() const;
};

// A new order: no fraction used yet.
Bruchteilreihe reihenfolgeneu();

struct Zeitgroessenaufgabe {
    std::string text;              // the task as shown
    Zeit antwort;                  // what the child sets
    Bruchteilreihe reihe;          // the order after this task, its fraction marked used
    bool neueReihenfolge = false;  // every fraction had come, so the order started afresh
};

// A new task of `art`. A fraction is drawn among those `reihe` has not used; once every
// one has come, from a new order, and the task says so.
Zeitgroessenaufgabe zeitgroessenaufgabe(Groessenart art, const Bruchteilreihe &reihe, RandomSource &zufall);
