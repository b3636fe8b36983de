// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/zeitpunkte.h"

#include "core/modul1.h"
#include "core/modus.h"
#include "core/zahltext.h"
#include "exercises/zeitrechnung.h"

namespace {
Stufe stufe(int modusWert)
{
    return stufeAus(modusWert, modus::punkteMittel, modus::punkteSchwer);
}
}  // namespace

std::string zeitpunktetitel(const Modul1 &m)
{
    std::string titel = "Zeitpunkte (";
    if (m.modus == modus::punkteLeicht)
        titel += "leicht";
    else if (m.modus == modus::punkteMittel)
        titel += "mittel";
    else if (m.modus == modus::punkteSchwer)
        titel += "schwer";
    if (m.rechenart == rechenartPlus)
        titel += "+plus)";
    else if (m.rechenart == rechenartMinus)
        titel += "+minus)";
    return titel;
}

void aufgstdlinks(const Modul1 &m, Zeitpunktanzeige &anzeige)
{
    anzeige.stdLinks = zweistellig(m.aufgstd);
}

void aufgminlinks(const Modul1 &m, Zeitpunktanzeige &anzeige)
{
    anzeige.minLinks = zweistellig(m.aufgmin);
}

void aufgstdrechts(const Modul1 &m, Zeitpunktanzeige &anzeige)
{
    anzeige.stdRechts = zweistellig(m.aufgstd);
}

void aufgminrechts(const Modul1 &m, Zeitpunktanzeige &anzeige)
{
    anzeige.minRechts = zweistellig(m.aufgmin);
}

Zeitpunktanzeige zeitpunktaufgabe(Modul1 &m, RandomSource &zufall)
{
    const Stufe s = stufe(m.modus);
    const Zeitrechnung z = zeitrechnung(s, zufall);
    m.lsgstd = z.spannestd;
    m.lsgmin = z.spannemin;

    Zeitpunktanzeige anzeige;
    anzeige.spanne = s == Stufe::leicht
                         ? zahltextMitBlank(m.lsgmin) + " min"
                         : zahltextMitBlank(m.lsgstd) + " h" + zahltextMitBlank(m.lsgmin) + " min";

    // The given time goes into one box; the other is the child's to fill.
    if (m.rechenart == rechenartMinus) {
        m.aufgstd = z.endstd;
        m.aufgmin = z.endmin;
        aufgstdrechts(m, anzeige);
        aufgminrechts(m, anzeige);
        m.aufgstd = z.startstd;
        m.aufgmin = z.startmin;
    } else {
        m.aufgstd = z.startstd;
        m.aufgmin = z.startmin;
        aufgstdlinks(m, anzeige);
        aufgminlinks(m, anzeige);
        m.aufgstd = z.endstd;
        m.aufgmin = z.endmin;
    }
    return anzeige;
}
