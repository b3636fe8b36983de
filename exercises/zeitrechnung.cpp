// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/zeitrechnung.h"

#include "ui/random_source.h"

Stufe stufeAus(int modus, int mittel, int schwer)
{
    if (modus == mittel)
        return Stufe::mittel;
    if (modus == schwer)
        return Stufe::schwer;
    return Stufe::leicht;
}

Zeitrechnung zeitrechnung(Stufe stufe, RandomSource &zufall)
{
    Zeitrechnung z;
    z.startstd = stufe == Stufe::leicht ? zufall.below(23)
                 : stufe == Stufe::mittel ? zufall.below(20)
                                          : zufall.below(20) + 4;
    z.startmin = zufall.below(60);
    // "mittel": never more hours than still fit before 23.59, even with a carry.
    if (stufe == Stufe::mittel)
        z.spannestd = zufall.below(23 - z.startstd);
    z.spannemin = zufall.below(55) + 5;

    z.endmin = z.startmin + z.spannemin;
    int uebertrag = 0;
    if (z.endmin > 59) {
        z.endmin -= 60;
        uebertrag = 1;
    }
    const int stunde = z.startstd + uebertrag;
    // "schwer": at least enough hours to pass midnight, at most 23.
    if (stufe == Stufe::schwer)
        z.spannestd = (24 - stunde) + zufall.below(stunde);
    z.endstd = stunde + z.spannestd;
    if (stufe == Stufe::schwer && z.endstd > 23)
        z.endstd -= 24;
    return z;
}
