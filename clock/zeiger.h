// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

// Hand angles and the shown time from the internal hand positions stunde/minute.
// Angles are degrees, 0 straight down, growing counter-clockwise on the screen.

constexpr int minutenwinkel(int minute)
{
    return 6 * minute;
}

// Floor division of minute by 2 keeps the hour hand right for any whole number.
constexpr int stundenwinkel(int stunde, int minute)
{
    const int halb = minute >= 0 ? minute / 2 : -((-minute + 1) / 2);
    return 30 * stunde + halb - 44;
}

struct Ablesung {
    int zeigerstd;  // 0-11, twelve o'clock = 0
    int zeigermin;  // 0-59
};

constexpr Ablesung ablesen(int stunde, int minute)
{
    int min = 90 - minute;
    int uebertrag = 0;
    if (min > 59) {
        min -= 60;
        uebertrag = 1;
    }
    int std = (18 - stunde + uebertrag) % 12;
    if (std < 0)
        std += 12;
    return {std, min};
}
