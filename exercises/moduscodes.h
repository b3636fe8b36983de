// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <array>
#include <cstddef>

// How a screen's kinds or levels stand in a shared code (Modul1::modus, Modul1::rechenart):
// the codes in the order of the enum's values, which count from 0.
template <typename Art, std::size_t N>
struct Moduscodes {
    std::array<int, N> codes;

    constexpr int code(Art art) const { return codes[static_cast<std::size_t>(art)]; }

    // A code that is not one of the screen's own counts as its first kind or level.
    constexpr Art art(int code) const
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (codes[i] == code)
                return static_cast<Art>(i);
        }
        return static_cast<Art>(0);
    }
};
