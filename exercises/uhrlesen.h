// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <string>

class RandomSource;
class Uhr;
struct Modul1;

// The hands of a new random clock: stunde 0-23 (the afternoon hours look like the
// morning ones), then minute 0-59. The entry is the screen's business.
void zufallszeiger(Uhr &uhr, Modul1 &m, RandomSource &zufall);

// The hour slider stands at `position`: zahlstd and the hour's two forms in the
// digit row, "07" and "19".
struct Stundenzeile {
    std::string vormittag;
    std::string nachmittag;
};
Stundenzeile stundeEingeben(Modul1 &m, int position);

// The minute slider stands at `position`: zahlmin and its two-digit text.
std::string minuteEingeben(Modul1 &m, int position);
