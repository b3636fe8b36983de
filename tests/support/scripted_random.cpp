// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "tests/support/scripted_random.h"

#include <QtGlobal>

ScriptedRandom::ScriptedRandom(std::initializer_list<double> values)
{
    push(values);
}

void ScriptedRandom::push(double value)
{
    // Negated as a whole so that NaN, which fails both comparisons, is refused too.
    if (!(value >= 0.0 && value < 1.0))
        qFatal("ScriptedRandom: %f is not in [0, 1)", value);
    m_values.push_back(value);
}

void ScriptedRandom::push(std::initializer_list<double> values)
{
    for (double v : values)
        push(v);
}

double ScriptedRandom::forBelow(int k, int n)
{
    // Half a step from either end, rounding cannot reach a neighbour: k 6 of n 24 gives 6.5 / 24,
    // about 0.271.
    return (k + 0.5) / n;
}

double ScriptedRandom::next()
{
    if (m_values.empty() && m_endless) {
        ++m_drawn;
        m_weyl += 0.6180339887498949;
        // The cast cuts to the whole part, so the value stays below 1: 0.618, then 1.236 becomes
        // 0.236.
        m_weyl -= static_cast<int>(m_weyl);
        return m_weyl;
    }
    if (m_values.empty())
        qFatal("ScriptedRandom: ran out of numbers after %d draws", m_drawn);
    ++m_drawn;
    const double v = m_values.front();
    m_values.pop_front();
    return v;
}
