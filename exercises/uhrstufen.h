// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "core/modul1.h"
#include "exercises/zeit.h"

#include <array>

class RandomSource;

// The minutes a level shows are the multiples of its step below 60: 60 for the full hours
// only, 30, 15, 5, and 1 for every minute.
constexpr int minutenschritt(Uhrstufe stufe)
{
    switch (stufe) {
    case Uhrstufe::volle:
        return 60;
    case Uhrstufe::halbe:
        return 30;
    case Uhrstufe::viertel:
        return 15;
    case Uhrstufe::fuenfMinuten:
        return 5;
    case Uhrstufe::jedeMinute:
        break;
    }
    return 1;
}

// Children who are still learning the clock read it by its numerals; on "1 min" the face
// is the plain one.
constexpr bool mitZiffern(Uhrstufe stufe)
{
    return stufe != Uhrstufe::jedeMinute;
}

// A minute the level shows, 0-59, with one draw, each of its minutes alike.
int stufenminute(Uhrstufe stufe, RandomSource &zufall);
// A random time of the level: the hour 0-23 is drawn before the minute.
Zeit stufenzeit(Uhrstufe stufe, RandomSource &zufall);

// A level's button: its caption, and the name a screen reader says, which tells more.
struct Stufenknopf {
    Uhrstufe stufe;
    const char *beschriftung;
    const char *zugangsname;
    const char *objektname;
};

// The buttons in their column, from the full hours down to every minute.
inline constexpr std::array<Stufenknopf, 5> stufenknoepfe{{
    {Uhrstufe::volle, "volle", "Stufe: nur volle Stunden", "StufeVolle"},
    {Uhrstufe::halbe, "halbe", "Stufe: volle und halbe Stunden", "StufeHalbe"},
    {Uhrstufe::viertel, "Viertel", "Stufe: Viertelstunden", "StufeViertel"},
    {Uhrstufe::fuenfMinuten, "5 min", "Stufe: in Schritten von fünf Minuten", "StufeFuenf"},
    {Uhrstufe::jedeMinute, "1 min", "Stufe: jede Minute", "StufeEins"},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < stufenknoepfe.size(); ++i)
            if (stufenknoepfe[i].stufe != static_cast<Uhrstufe>(i))
                return false;
        return true;
    }(),
    "the buttons in the order of the levels");
