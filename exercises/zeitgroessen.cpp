// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/zeitgroessen.h"

#include "core/zahltext.h"
#include "ui/random_source.h"

#include <algorithm>

// Makes tasks about fractions of an hour, minutes to split into hours, and the time left until
// midnight. zeitgroessenaufgabe() copies the caller's record of used fractions into a new task,
// then lets the helper for the kind fill in text and answer. Nothing is remembered here, so the
// caller has to pass the returned record into the next call, or fractions may repeat early. Table
// rows and record flags share one index, so moving a row changes which fraction a flag stands for.
const std::array<Bruchteil, bruchteilanzahl> bruchteile{{
    {"eine halbe Stunde", 30}, {"ein Drittel", 20},    {"zwei Drittel", 40},    {"ein Viertel", 15},
    {"zwei Viertel", 30},      {"drei Viertel", 45},   {"ein Fünftel", 12},     {"zwei Fünftel", 24},
    {"drei Fünftel", 36},      {"vier Fünftel", 48},   {"ein Sechstel", 10},    {"zwei Sechstel", 20},
    {"drei Sechstel", 30},     {"vier Sechstel", 40},  {"fünf Sechstel", 50},   {"ein Zehntel", 6},
    {"zwei Zehntel", 12},      {"drei Zehntel", 18},   {"vier Zehntel", 24},    {"fünf Zehntel", 30},
    {"sechs Zehntel", 36},     {"sieben Zehntel", 42}, {"acht Zehntel", 48},    {"neun Zehntel", 54},
    {"ein Zwölftel", 5},       {"zwei Zwölftel", 10},  {"drei Zwölftel", 15},   {"vier Zwölftel", 20},
    {"fünf Zwölftel", 25},     {"sechs Zwölftel", 30}, {"sieben Zwölftel", 35}, {"acht Zwölftel", 40},
    {"neun Zwölftel", 45},     {"zehn Zwölftel", 50},  {"elf Zwölftel", 55},
}};

namespace {
void stdMinAufgabe(Zeitgroessenaufgabe &a, RandomSource &zufall)
{
    // 100 to 999 minutes, so the answer has at least one full hour: 135 gives 2 h 15 min, and 999
    // gives 16 h 39 min.
    const int v = 100 + zufall.below(900);
    a.antwort = {v / 60, v % 60};
    a.text = zahltextMitBlank(v) + " Minuten";
}

void ergaenzenAufgabe(Zeitgroessenaufgabe &a, RandomSource &zufall)
{
    const int h = zufall.below(24);
    // Never a full hour: the answer always has minutes.
    const int min = 1 + zufall.below(59);
    // The started hour is made up by the minutes, hence 23 and not 24: from 14:25 it is 9 h 35
    // min. A minute of 0 would give 60 here.
    a.antwort = {23 - h, 60 - min};
    a.text = "von " + uhrzeittext(h, min) + " Uhr bis 24 Uhr";
}

void bruchteilAufgabe(Zeitgroessenaufgabe &a, RandomSource &zufall)
{
    std::array<bool, bruchteilanzahl> &benutzt = a.reihe.benutzt;
    // Checked before drawing, because the loop below would never end with every flag set. The task
    // that uses the last free fraction does not report a new order; the next one does.
    if (std::all_of(benutzt.begin(), benutzt.end(), [](bool b) { return b; })) {
        a.neueReihenfolge = true;
        a.reihe = reihenfolgeneu();
    }

    int k = 0;
    do {
        // Draws again until an unused fraction comes up, so the number of draws varies and grows
        // as the record fills.
        k = zufall.below(bruchteilanzahl);
    } while (benutzt[static_cast<std::size_t>(k)]);
    benutzt[static_cast<std::size_t>(k)] = true;

    const Bruchteil &b = bruchteile[static_cast<std::size_t>(k)];
    a.antwort = {0, b.minuten};
    a.text = k > 0 ? std::string(b.text) + " einer Stunde" : std::string(b.text);
}
}  // namespace

const char *groessenartname(Groessenart art)
{
    // In the order of the kinds.
    constexpr const char *namen[] = {"Bruchteile", "Std + Min", "Ergänzen"};
    return namen[static_cast<int>(art)];
}

std::string zeitgroessentitel(Groessenart art)
{
    std::string titel = "Zeitgrößen (";
    titel += groessenartname(art);
    titel += ")";
    return titel;
}

std::string Bruchteilreihe::text() const
{
    std::string t;
    for (const bool b : benutzt)
        t += b ? '1' : '0';
    return t;
}

Bruchteilreihe reihenfolgeneu()
{
    // The member's own initialiser sets every flag to false.
    return {};
}

Zeitgroessenaufgabe zeitgroessenaufgabe(Groessenart art, const Bruchteilreihe &reihe, RandomSource &zufall)
{
    Zeitgroessenaufgabe a;
    a.reihe = reihe;
    switch (art) {
    case Groessenart::StdMin:
        stdMinAufgabe(a, zufall);
        break;
    case Groessenart::Ergaenzen:
        ergaenzenAufgabe(a, zufall);
        break;
    case Groessenart::Bruchteile:
        bruchteilAufgabe(a, zufall);
        break;
    }
    return a;
}
