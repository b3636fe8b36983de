// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/fehlerhinweis.h"

#include <cstdlib>

namespace {

// How far apart two minutes lie on the dial, round the hour: 0-30.
int minutenabstand(int a, int b)
{
    const int d = std::abs(a - b) % 60;
    return d > 30 ? 60 - d : d;
}

// The hour on the dial, 0-11.
int zifferblattstunde(int stunde)
{
    return (stunde % 12 + 12) % 12;
}

// The hands taken for one another: the hour read where the long hand points (its numeral,
// minute / 5), the minute where the short hand points (5 minutes to the hour, and one more
// for every 12 minutes it has moved on). 3:40 read as 8:15 or 8:20.
bool zeigerVertauscht(Zeit gelesen, Zeit richtig)
{
    const int h = zifferblattstunde(gelesen.stunden);
    const int H = zifferblattstunde(richtig.stunden);
    const int m = gelesen.minuten;
    const int M = richtig.minuten;
    return h != H && m != M && h == M / 5 && minutenabstand(m, 5 * H + M / 12) <= 5;
}

const char *const vertauscht =
    "Schau noch einmal genau hin: Der kurze Zeiger zeigt die Stunden, der lange Zeiger die Minuten.";

}  // namespace

std::string ablesehinweis(Zeit eingabe, Zeit gezeigt)
{
    const int h = zifferblattstunde(eingabe.stunden);
    const int H = zifferblattstunde(gezeigt.stunden);
    const int m = eingabe.minuten;
    const int M = gezeigt.minuten;
    if (zeigerVertauscht(eingabe, gezeigt))
        return vertauscht;
    // After half past, the short hand already stands near the next hour.
    if (M >= 30 && m == M && h == (H + 1) % 12)
        return "Fast richtig! Der kurze Zeiger ist noch nicht bei der nächsten Stunde angekommen.";
    // The numeral the long hand points at, read as the minutes.
    if (M % 5 == 0 && M >= 10 && h == H && m == M / 5)
        return "Fast richtig! Von einer Zahl zur nächsten sind es fünf Minuten.";
    const int daneben = minutenabstand(m, M);
    if (h == H && daneben >= 1 && daneben <= 4)
        return "Die Stunde stimmt. Zähle die Minuten noch einmal genau.";
    if (m == M && h != H)
        return "Die Minuten stimmen. Schau noch einmal auf den kurzen Zeiger.";
    return {};
}

std::string stellhinweis(Zeit ziel, Zeit gezeigt)
{
    const int T = zifferblattstunde(ziel.stunden);
    const int H = zifferblattstunde(gezeigt.stunden);
    const int t = ziel.minuten;
    const int M = gezeigt.minuten;
    // The clock set as a child reads it with the hands the other way round.
    if (zeigerVertauscht(gezeigt, {T, t}))
        return vertauscht;
    if (H == T && M != t)
        return "Die Stunde stimmt. Stelle die Minuten noch genau ein.";
    if (M == t && H != T)
        return "Die Minuten stimmen. Stelle noch die Stunde ein.";
    return {};
}
