// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <array>
#include <cstddef>

// How a screen's kinds or levels stand in a shared code (Modul1::modus, Modul1::rechenart),
// which the screen publishes for the other parts: the codes in the order of the enum's
// values, which count from 0. The screen itself keeps the kind or level as it is.
template<typename Art, std::size_t N>
struct Moduscodes {
    std::array<int, N> codes;

    constexpr int code(Art art) const { return codes[static_cast<std::size_t>(art)]; }
};
