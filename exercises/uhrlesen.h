// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "clock/zeiger.h"
#include "core/modul1.h"

#include <string>

class RandomSource;

// The hands of a new random clock: stunde 0-23 (the afternoon hours look like the morning
// ones) drawn first, then the minute. On "1 min" the minute is drawn as the hand's position
// 0-59; on the other levels the shown minute is drawn from the level's and the hand set to it.
Zeigerstand zufallszeiger(Uhrstufe stufe, RandomSource &zufall);

// The minute hand's position that shows `zeigermin` (0-59).
constexpr int minuteFuer(int zeigermin)
{
    return (minutenbezug - zeigermin) % 60;
}

// The hour slider stands at `position`: the hour's two forms in the digit row, "07" and "19".
struct Stundenzeile {
    std::string vormittag;
    std::string nachmittag;
};
Stundenzeile stundenzeile(int position);
