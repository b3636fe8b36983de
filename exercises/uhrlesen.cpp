// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/uhrlesen.h"

#include "clock/uhr.h"
#include "core/modul1.h"
#include "core/zahltext.h"
#include "ui/random_source.h"

void zufallszeiger(Uhr &uhr, Modul1 &m, RandomSource &zufall)
{
    // Erasing recomputes the old angles, so it comes before the new values.
    uhr.stdzeigerloeschen();
    uhr.minzeigerloeschen();
    m.stunde = zufall.below(24);
    m.minute = zufall.below(60);
    uhr.stdzeigerzeichnen();
    uhr.minzeigerzeichnen();
}

Stundenzeile stundeEingeben(Modul1 &m, int position)
{
    m.zahlstd = position;
    return {zweistellig(m.zahlstd), zahltext(m.zahlstd + 12)};
}

std::string minuteEingeben(Modul1 &m, int position)
{
    m.zahlmin = position;
    return zweistellig(m.zahlmin);
}
