// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "clock/zeiger.h"

#include <string>

class RandomSource;

// The hands of a new random clock: stunde 0-23 (the afternoon hours look like the morning
// ones) drawn first, then minute 0-59.
Zeigerstand zufallszeiger(RandomSource &zufall);

// The hour slider stands at `position`: the hour's two forms in the digit row, "07" and "19".
struct Stundenzeile {
    std::string vormittag;
    std::string nachmittag;
};
Stundenzeile stundenzeile(int position);
