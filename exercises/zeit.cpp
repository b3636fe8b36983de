// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/zeit.h"

#include "ui/random_source.h"

// Draws any minute of the day, with the hour taken from the source first.
Zeit zufallszeit(RandomSource &zufall)
{
    Zeit z;
    z.stunden = zufall.below(24);
    z.minuten = zufall.below(60);
    return z;
}
