// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/random_source.h"

#include <deque>
#include <initializer_list>
#include <vector>

// Hands out the numbers it was given, in order. Running out, or a number outside
// [0, 1), ends the test at once with a message: a test never silently draws more.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values);

    void push(double value);
    void push(std::initializer_list<double> values);
    // R that makes below(n) give k: the middle of k's interval.
    static double forBelow(int k, int n);
    void pushBelow(int k, int n) { push(forBelow(k, n)); }

    // For whole-program tests that open screens drawing many numbers: once the script
    // is used up, go on with an even, repeatable spread (i * golden ratio, mod 1).
    void continueEndlessly() { m_endless = true; }

    double next() override;
    void reseed() override { ++m_reseeds; }

    int reseeds() const { return m_reseeds; }
    int drawn() const { return m_drawn; }
    std::size_t left() const { return m_values.size(); }

private:
    std::deque<double> m_values;
    int m_reseeds = 0;
    int m_drawn = 0;
    bool m_endless = false;
    double m_weyl = 0.0;
};
