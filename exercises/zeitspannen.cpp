// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/zeitspannen.h"

#include "core/zahltext.h"

// Puts a span task's caption and its start and end times into words; zeitrechnung() draws the
// task, and the span, being the answer, is not turned into text here.
std::string zeitspannentitel(Stufe stufe)
{
    std::string titel = "Zeitspannen (";
    titel += stufenwort(stufe);
    titel += ")";
    return titel;
}

Zeitspannenaufgabe zeitspannenaufgabe(Stufe stufe, RandomSource &zufall)
{
    return zeitrechnung(stufe, zufall);
}

std::string anfangzeigen(const Zeitspannenaufgabe &aufgabe)
{
    return uhrzeittext(aufgabe.start.stunden, aufgabe.start.minuten);
}

std::string endezeigen(const Zeitspannenaufgabe &aufgabe)
{
    return uhrzeittext(aufgabe.ende.stunden, aufgabe.ende.minuten);
}
