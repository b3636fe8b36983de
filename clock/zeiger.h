// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

// Hand angles and the shown time from the internal hand positions stunde/minute.
// Angles are degrees, 0 straight down, growing counter-clockwise on the screen, so the
// internal values run opposite to the shown time.

// Where the hands stand, in the internal form.
struct Zeigerstand {
    int stunde;
    int minute;
    bool operator==(const Zeigerstand &) const = default;
};

// Every run starts with stunde and minute at 0: half past seven.
inline constexpr Zeigerstand startstand{0, 0};
// "Uhr stellen" starts every visit at seven o'clock: minute 30 points up.
inline constexpr Zeigerstand siebenUhr{0, 30};

constexpr int minutenwinkel(int minute)
{
    return 6 * minute;
}

// 0:0 is half past seven, 45 degrees before straight down; one degree less puts the hour
// hand of a whole hour on its dot of the ring, which begins at 1 degree.
inline constexpr int stundenversatz = 44;

// Floor division of minute by 2 keeps the hour hand right for any whole number.
constexpr int stundenwinkel(int stunde, int minute)
{
    const int halb = minute >= 0 ? minute / 2 : -((-minute + 1) / 2);
    return 30 * stunde + halb - stundenversatz;
}

struct Ablesung {
    int zeigerstd;  // 0-11, twelve o'clock = 0
    int zeigermin;  // 0-59
    bool operator==(const Ablesung &) const = default;
};

// Minute 0 points straight down, to half past: the shown minute is 30 - minute, taken
// as 90 - minute (31-90 for minute 0-59) and carried into the hour above 59.
inline constexpr int minutenbezug = 90;
// Below the carry, stunde 0 stands just before seven, at six: the shown hour is 6 - stunde,
// taken as 18 - stunde so that it stays positive for stunde 0-11 before the wrap.
inline constexpr int stundenbezug = 18;

constexpr Ablesung ablesen(int stunde, int minute)
{
    int min = minutenbezug - minute;
    int uebertrag = 0;
    if (min > 59) {
        min -= 60;
        uebertrag = 1;
    }
    int std = (stundenbezug - stunde + uebertrag) % 12;
    if (std < 0)
        std += 12;
    return {std, min};
}

constexpr Ablesung ablesen(Zeigerstand z)
{
    return ablesen(z.stunde, z.minute);
}

static_assert(ablesen(startstand) == Ablesung{7, 30});
static_assert(ablesen(siebenUhr) == Ablesung{7, 0});
