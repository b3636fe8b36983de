// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "clock/zeiger.h"

#include <string_view>

// The wraps and steps of the hands, as values: each takes where the hands stand and
// returns where they stand next.

// Minute wrap: past 59 back to 0 with one hour more, below 0 to 59 with one hour less.
constexpr Zeigerstand minutekorrigieren(Zeigerstand z)
{
    if (z.minute > 59)
        return {z.stunde + 1, 0};
    if (z.minute < 0)
        return {z.stunde - 1, 59};
    return z;
}

// Hour wrap into 0-11, modulo 12: one hour step stays one hour even when minute
// carries or a random clock left stunde outside 0-11.
constexpr Zeigerstand stundekorrigieren(Zeigerstand z)
{
    return {((z.stunde % 12) + 12) % 12, z.minute};
}

static_assert(minutekorrigieren({3, 60}) == Zeigerstand{4, 0});
static_assert(minutekorrigieren({3, -1}) == Zeigerstand{2, 59});
static_assert(minutekorrigieren({11, 59}) == Zeigerstand{11, 59});
static_assert(stundekorrigieren({-1, 5}) == Zeigerstand{11, 5});
static_assert(stundekorrigieren({12, 5}) == Zeigerstand{0, 5});
static_assert(stundekorrigieren({20, 10}) == Zeigerstand{8, 10});

// One click on a plus/minus button under "Stunden" or "Minuten". "plus" turns the
// clock forward, which lowers the internal value.
enum class Zeigerschritt { StundePlus, StundeMinus, MinutePlus, MinuteMinus };

// The hour buttons wrap the hour, the minute buttons only the minute: its carry into
// stunde is left to the next hour step.
constexpr Zeigerstand zeigerschritt(Zeigerstand z, Zeigerschritt schritt)
{
    switch (schritt) {
    case Zeigerschritt::StundePlus:
        return stundekorrigieren({z.stunde - 1, z.minute});
    case Zeigerschritt::StundeMinus:
        return stundekorrigieren({z.stunde + 1, z.minute});
    case Zeigerschritt::MinutePlus:
        return minutekorrigieren({z.stunde, z.minute - 1});
    case Zeigerschritt::MinuteMinus:
        return minutekorrigieren({z.stunde, z.minute + 1});
    }
    return z;
}

static_assert(ablesen(zeigerschritt(startstand, Zeigerschritt::MinutePlus)) == Ablesung{7, 31});
static_assert(ablesen(zeigerschritt({11, 31}, Zeigerschritt::MinutePlus)) == Ablesung{8, 0});
static_assert(ablesen(zeigerschritt({11, 30}, Zeigerschritt::MinuteMinus)) == Ablesung{7, 59});
static_assert(ablesen(zeigerschritt({7, 15}, Zeigerschritt::StundePlus)) == Ablesung{1, 15});
static_assert(ablesen(zeigerschritt({6, 15}, Zeigerschritt::StundeMinus)) == Ablesung{0, 15});
// Minus at minute 59 carries stunde past 11 and leaves it there.
static_assert(zeigerschritt({11, 59}, Zeigerschritt::MinuteMinus) == Zeigerstand{12, 0});
static_assert(zeigerschritt({13, 0}, Zeigerschritt::StundePlus) == Zeigerstand{0, 0});

// One tick of the main window's auto-run: one hour or one minute forward, as
// zeigerwahl ("h", "m") says, then both wraps.
constexpr Zeigerstand autolaufschritt(Zeigerstand z, std::string_view zeigerwahl)
{
    if (zeigerwahl == "h")
        z.stunde = z.stunde - 1;
    if (zeigerwahl == "m")
        z.minute = z.minute - 1;
    return stundekorrigieren(minutekorrigieren(z));
}

static_assert(ablesen(autolaufschritt(startstand, "h")) == Ablesung{8, 30});
static_assert(ablesen(autolaufschritt(startstand, "m")) == Ablesung{7, 31});
static_assert(autolaufschritt(startstand, "m") == Zeigerstand{11, 59});
// The hour hand follows the running minutes over a full hour.
static_assert(ablesen(autolaufschritt({0, 30}, "m")) == Ablesung{7, 1});
static_assert(autolaufschritt({13, 0}, "") == Zeigerstand{1, 0});
