// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

// Hours and minutes: a time of day, a span, an answer, or what the sliders are set to.
struct Zeit {
    int stunden = 0;
    int minuten = 0;

    bool operator==(const Zeit &) const = default;
};
