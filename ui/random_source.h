// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <cstdint>
#include <random>

// Uniform random numbers in [0, 1). Tests replace it with a scripted sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Next number, 0 <= R < 1.
    virtual double next() = 0;
    // Start a new sequence from the system clock.
    virtual void reseed() = 0;
    // A random whole number below n: floor(R * n), 0 to n - 1.
    int below(int n);
};

// 53 high bits of a 64-bit draw as a number in [0, 1); never 1.0.
double toUnitInterval(std::uint64_t bits);

// The program's generator. Draws are built from 53 integer bits, so 1.0 can never
// come out and the sequence does not depend on the standard library's canonical draw.
class SystemRandom : public RandomSource {
public:
    SystemRandom();
    double next() override;
    void reseed() override;
    // For tests of the draw itself.
    void seed(std::uint64_t value);

private:
    std::mt19937_64 m_engine;
};
