// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/zeitspannen.h"

#include "core/modul1.h"
#include "core/modus.h"
#include "exercises/zeitrechnung.h"

namespace {
Stufe stufe(int modusWert)
{
    return stufeAus(modusWert, modus::spannenMittel, modus::spannenSchwer);
}
}  // namespace

void anfangzeigen(const Modul1 &m, Zeitspannenanzeige &anzeige)
{
    anzeige.anfang = uhrzeittext(m.aufgstd, m.aufgmin);
}

void endezeigen(const Modul1 &m, Zeitspannenanzeige &anzeige)
{
    anzeige.ende = uhrzeittext(m.aufgstd, m.aufgmin);
}

Zeitspannenanzeige zeitspannenaufgabe(Modul1 &m, RandomSource &zufall)
{
    const Zeitrechnung z = zeitrechnung(stufe(m.modus), zufall);
    m.lsgstd = z.spannestd;
    m.lsgmin = z.spannemin;

    Zeitspannenanzeige anzeige;
    m.aufgstd = z.startstd;
    m.aufgmin = z.startmin;
    anfangzeigen(m, anzeige);
    m.aufgstd = z.endstd;
    m.aufgmin = z.endmin;
    endezeigen(m, anzeige);
    return anzeige;
}
