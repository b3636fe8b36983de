// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/zeitrechnung.h"

#include "ui/random_source.h"

const char *stufenwort(Stufe stufe)
{
    // In the order of the levels.
    constexpr const char *woerter[] = {"leicht", "mittel", "schwer"};
    return woerter[static_cast<int>(stufe)];
}

Zeitrechnung zeitrechnung(Stufe stufe, RandomSource &zufall)
{
    Zeitrechnung z;
    z.start.stunden = stufe == Stufe::leicht ? zufall.below(23)
                    : stufe == Stufe::mittel ? zufall.below(20)
                                             : zufall.below(20) + 4;
    z.start.minuten = zufall.below(60);
    // "mittel": never more hours than still fit before 23.59, even with a carry.
    if (stufe == Stufe::mittel)
        z.spanne.stunden = zufall.below(23 - z.start.stunden);
    z.spanne.minuten = zufall.below(55) + 5;

    z.ende.minuten = z.start.minuten + z.spanne.minuten;
    int uebertrag = 0;
    if (z.ende.minuten > 59) {
        z.ende.minuten -= 60;
        uebertrag = 1;
    }
    const int stunde = z.start.stunden + uebertrag;
    // "schwer": at least enough hours to pass midnight, at most 23.
    if (stufe == Stufe::schwer)
        z.spanne.stunden = (24 - stunde) + zufall.below(stunde);
    z.ende.stunden = stunde + z.spanne.stunden;
    if (stufe == Stufe::schwer && z.ende.stunden > 23)
        z.ende.stunden -= 24;
    return z;
}
