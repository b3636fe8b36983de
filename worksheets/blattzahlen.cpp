// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "worksheets/blattzahlen.h"

#include "core/modul1.h"
#include "ui/random_source.h"

#include <string>

namespace {
int minuten(RandomSource &zufall)
{
    return 10 + zufall.below(50);
}

bool hunderterSchonDa(const Modul1 &m, int i)
{
    for (int j = 1; j < i; ++j) {
        if (m.zahl[j] / 100 == m.zahl[i] / 100)
            return true;
    }
    return false;
}

// Five different first parts 2-9 in slots 6-10; a repeat throws all five away.
void verschiedeneErsteTeile(Modul1 &m, RandomSource &zufall)
{
    int i = 6;
    while (i <= 10) {
        m.zahl[i] = 2 + zufall.below(8);
        bool doppelt = false;
        for (int j = 6; j < i; ++j)
            doppelt = doppelt || m.zahl[j] == m.zahl[i];
        i = doppelt ? 6 : i + 1;
    }
}

bool nachbarnGleich(const Modul1 &m)
{
    for (int i = 11; i < 19; ++i) {
        if (m.zahl[i] == m.zahl[i + 1])
            return true;
    }
    return false;
}
}  // namespace

void blattzahlen(Modul1 &m, RandomSource &zufall)
{
    for (int i = 1; i <= 5; ++i) {
        do
            m.zahl[i] = 100 + zufall.below(800);
        while (hunderterSchonDa(m, i));
    }

    verschiedeneErsteTeile(m, zufall);
    for (int i = 6; i <= 10; ++i)
        m.zahl[i] = m.zahl[i] * 100 + minuten(zufall);

    do {
        for (int i = 11; i <= 19; ++i)
            m.zahl[i] = zufall.below(24);
    } while (nachbarnGleich(m));
    for (int i = 11; i <= 19; ++i)
        m.zahl[i] = m.zahl[i] * 100 + minuten(zufall);

    for (int i : {20, 23}) {
        m.zahl[i] = minuten(zufall);
        const int kurzStd = 2 + zufall.below(8);
        m.zahl[i + 1] = kurzStd * 100 + minuten(zufall);
        const int langStd = 10 + zufall.below(14);
        m.zahl[i + 2] = langStd * 100 + minuten(zufall);
    }

    m.zahl[26] = endzeit(m.zahl[14], 0, minuten(zufall));
    const int mittelStd = 2 + zufall.below(8);
    m.zahl[27] = endzeit(m.zahl[15], mittelStd, minuten(zufall));
    const int langStd = 10 + zufall.below(14);
    m.zahl[28] = endzeit(m.zahl[16], langStd, minuten(zufall));
}

void blatt1zahlen(Modul1 &m, RandomSource &zufall)
{
    // Interval, hour, minute of the station; then the town hall and the market place,
    // whose first minute stays below 50 so the second bus is in the same hour.
    m.zahl[11] = 5 + zufall.below(5);
    m.zahl[12] = 10 + zufall.below(14);
    m.zahl[13] = 10 + zufall.below(50);
    for (int i : {14, 17}) {
        m.zahl[i] = 5 + zufall.below(5);
        m.zahl[i + 1] = 10 + zufall.below(14);
        m.zahl[i + 2] = 10 + zufall.below(40);
    }
    for (int i = 20; i <= 29; ++i)
        m.zahl[i] = minuten(zufall);
}

int endzeit(int start, int spanneStd, int spanneMin)
{
    int std = start / 100;
    int min = start % 100 + spanneMin;
    if (min >= 60) {
        min -= 60;
        ++std;
    }
    std += spanneStd;
    if (std * 100 + min > 2400)
        std -= 24;
    return 10000 + std * 100 + min;
}

void naechstezeit(Modul1 &m)
{
    ++m.rechenart;
    if (m.rechenart < 1 || m.rechenart > 30) {
        m.zeittext.clear();
        return;
    }
    std::string ziffern = std::to_string(m.zahl[m.rechenart]);
    if (ziffern.size() < 4)
        ziffern.insert(0, 4 - ziffern.size(), '0');
    m.zeittext = ziffern.substr(0, 2) + "." + ziffern.substr(2);
}
