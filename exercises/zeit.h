// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <string>

class RandomSource;

// Hours and minutes: a time of day, a span, an answer, or what the sliders are set to.
struct Zeit {
    int stunden = 0;
    int minuten = 0;

    bool operator==(const Zeit &) const = default;
};

// A random time of day: the hour 0-23 is drawn before the minute 0-59.
Zeit zufallszeit(RandomSource &zufall);
