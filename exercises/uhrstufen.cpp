// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/uhrstufen.h"

#include "ui/random_source.h"

// Draws random times whose minutes fit the level's step, while the hour is free on every level.
int stufenminute(Uhrstufe stufe, RandomSource &zufall)
{
    const int schritt = minutenschritt(stufe);
    // Step 15 draws 0 to 3 and gives 0, 15, 30 or 45; step 60 leaves only 0.
    return schritt * zufall.below(60 / schritt);
}

Zeit stufenzeit(Uhrstufe stufe, RandomSource &zufall)
{
    Zeit z;
    z.stunden = zufall.below(24);
    z.minuten = stufenminute(stufe, zufall);
    return z;
}
