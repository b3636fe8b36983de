// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/random_source.h"

#include <cstdint>

// The program's generator with a fixed start, for long whole-program runs that must
// repeat for a given seed. Re-seeding moves on to the next fixed sequence instead of
// reading the clock, so the menu buttons still give fresh tasks.
class SeededRandom : public SystemRandom {
public:
    explicit SeededRandom(std::uint64_t start)
        : m_start(start)
    {
        seed(m_start);
    }
    void reseed() override { seed(++m_start * 0x9E3779B97F4A7C15ULL); }

private:
    std::uint64_t m_start;
};
