// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/zeitpunkte.h"

#include "core/zahltext.h"

namespace {
// Turns a start, span and end from zeitrechnung() into a task that shows one of the two times and
// asks for the other. The operation alone decides which box is open. All four field functions go
// through feld(), which asks offenerKasten() again, so the shown fields and the open box cannot
// disagree. The task carries its operation for this purpose, and no state is kept here.
std::string feld(const Zeitpunktaufgabe &aufgabe, Kasten kasten, int wert)
{
    return kasten == offenerKasten(aufgabe.rechenart) ? "0" : zweistellig(wert);
}
}  // namespace

const char *rechenartwort(Rechenart rechenart)
{
    return rechenart == Rechenart::minus ? "minus" : "plus";
}

std::string zeitpunktetitel(Stufe stufe, Rechenart rechenart)
{
    std::string titel = "Zeitpunkte (";
    titel += stufenwort(stufe);
    titel += "+";
    titel += rechenartwort(rechenart);
    titel += ")";
    return titel;
}

Kasten offenerKasten(Rechenart rechenart)
{
    return rechenart == Rechenart::minus ? Kasten::links : Kasten::rechts;
}

Zeitpunktaufgabe zeitpunktaufgabe(Stufe stufe, Rechenart rechenart, RandomSource &zufall)
{
    // Both operations use the same forward calculation; "minus" only swaps the roles. With 14:50 +
    // 25 min = 15:15, "plus" gives 14:50 and seeks 15:15, while "minus" gives 15:15 and seeks
    // 14:50.
    const Zeitrechnung z = zeitrechnung(stufe, zufall);
    const bool vorwaerts = rechenart == Rechenart::plus;
    Zeitpunktaufgabe a;
    a.rechenart = rechenart;
    // Forward the start is given and the end sought; back it is the other way round.
    a.gegeben = vorwaerts ? z.start : z.ende;
    a.gesucht = vorwaerts ? z.ende : z.start;
    a.spanne = z.spanne;
    // On "leicht" the text leaves the span's hours out, so it names the whole span only while that
    // is under an hour.
    a.spannetext = stufe == Stufe::leicht ? zahltextMitBlank(z.spanne.minuten) + " min"
                                          : zahltextMitBlank(z.spanne.stunden) + " h"
                                                + zahltextMitBlank(z.spanne.minuten) + " min";
    return a;
}

// For "plus" with 07:05 given, the left fields read "07" and "05" and both right fields "0".
std::string aufgstdlinks(const Zeitpunktaufgabe &aufgabe)
{
    return feld(aufgabe, Kasten::links, aufgabe.gegeben.stunden);
}

std::string aufgminlinks(const Zeitpunktaufgabe &aufgabe)
{
    return feld(aufgabe, Kasten::links, aufgabe.gegeben.minuten);
}

std::string aufgstdrechts(const Zeitpunktaufgabe &aufgabe)
{
    return feld(aufgabe, Kasten::rechts, aufgabe.gegeben.stunden);
}

std::string aufgminrechts(const Zeitpunktaufgabe &aufgabe)
{
    return feld(aufgabe, Kasten::rechts, aufgabe.gegeben.minuten);
}
