// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/random_source.h"

#include <algorithm>
#include <chrono>
#include <cmath>

// Turns 64-bit engine draws into fractions and those into whole numbers; the engine is the only
// state, so the same seed repeats the sequence.
int RandomSource::below(int n)
{
    const int k = static_cast<int>(std::floor(next() * n));
    // For n = 6, a draw of 0.99 gives floor(5.94) = 5; n of 0 or less gives 0.
    return std::clamp(k, 0, n > 0 ? n - 1 : 0);
}

SystemRandom::SystemRandom()
{
    reseed();
}

double toUnitInterval(std::uint64_t bits)
{
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

double SystemRandom::next()
{
    return toUnitInterval(m_engine());
}

void SystemRandom::reseed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void SystemRandom::seed(std::uint64_t value)
{
    m_engine.seed(value);
}
