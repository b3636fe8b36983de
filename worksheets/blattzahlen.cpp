// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "worksheets/blattzahlen.h"

#include "core/zahltext.h"
#include "ui/random_source.h"

#include <string>

namespace {
// Draws the numbers of a sheet slot by slot and draws again where a repeat is not wanted.
// blattzahlen() runs first for both sheets; for Blatt1, blatt1zahlen() then overwrites slots 11 to
// 29. Each draw moves the source on, so changing the order or number of draws changes the sheet
// that a given source state yields.
int minuten(RandomSource &zufall)
{
    return 10 + zufall.below(50);
}

bool hunderterSchonDa(const Blattzahlen &zahl, int i)
{
    for (int j = 1; j < i; ++j) {
        if (zahl[j] / 100 == zahl[i] / 100)
            return true;
    }
    return false;
}

// Five different first parts 2-9 in slots 6-10; a repeat throws all five away.
void verschiedeneErsteTeile(Blattzahlen &zahl, RandomSource &zufall)
{
    int i = 6;
    while (i <= 10) {
        zahl[i] = 2 + zufall.below(8);
        bool doppelt = false;
        for (int j = 6; j < i; ++j)
            doppelt = doppelt || zahl[j] == zahl[i];
        i = doppelt ? 6 : i + 1;
    }
}

bool nachbarnGleich(const Blattzahlen &zahl)
{
    // Stops at 18 because each step also reads the slot after it.
    for (int i = 11; i < 19; ++i) {
        if (zahl[i] == zahl[i + 1])
            return true;
    }
    return false;
}
}  // namespace

Blattzahlen blattzahlen(RandomSource &zufall)
{
    Blattzahlen zahl{};
    for (int i = 1; i <= 5; ++i) {
        // The hundreds run from 1 to 8 and five different ones are needed, so a free one is always
        // left.
        do
            zahl[i] = 100 + zufall.below(800);
        while (hunderterSchonDa(zahl, i));
    }

    // Compares bare first parts, so the minutes are appended only afterwards: 7 becomes 745.
    verschiedeneErsteTeile(zahl, zufall);
    for (int i = 6; i <= 10; ++i)
        zahl[i] = zahl[i] * 100 + minuten(zufall);

    // Hours only at this stage; one equal pair of neighbours draws all nine again.
    do {
        for (int i = 11; i <= 19; ++i)
            zahl[i] = zufall.below(24);
    } while (nachbarnGleich(zahl));
    for (int i = 11; i <= 19; ++i)
        zahl[i] = zahl[i] * 100 + minuten(zufall);

    for (int i : {20, 23}) {
        zahl[i] = minuten(zufall);
        const int kurzStd = 2 + zufall.below(8);
        zahl[i + 1] = kurzStd * 100 + minuten(zufall);
        const int langStd = 10 + zufall.below(14);
        zahl[i + 2] = langStd * 100 + minuten(zufall);
    }

    // Needs slots 14 to 16 complete with their minutes, as the end times are built on them.
    zahl[26] = endzeit(zahl[14], 0, minuten(zufall));
    const int mittelStd = 2 + zufall.below(8);
    zahl[27] = endzeit(zahl[15], mittelStd, minuten(zufall));
    const int langStd = 10 + zufall.below(14);
    zahl[28] = endzeit(zahl[16], langStd, minuten(zufall));
    return zahl;
}

Blattzahlen blatt1zahlen(Blattzahlen zahl, RandomSource &zufall)
{
    // Interval, hour, minute of the station; then the town hall and the market place,
    // whose first minute stays below 50 so the second bus is in the same hour.
    zahl[11] = 5 + zufall.below(5);
    zahl[12] = 10 + zufall.below(14);
    zahl[13] = 10 + zufall.below(50);
    for (int i : {14, 17}) {
        zahl[i] = 5 + zufall.below(5);
        zahl[i + 1] = 10 + zufall.below(14);
        // At most 49, plus an interval of at most 9, makes 58: still the same hour.
        zahl[i + 2] = 10 + zufall.below(40);
    }
    for (int i = 20; i <= 29; ++i)
        zahl[i] = minuten(zufall);
    return zahl;
}

Blattzahlen neueBlattzahlen(Blatt blatt, RandomSource &zufall)
{
    const Blattzahlen zahlen = blattzahlen(zufall);
    return blatt == Blatt::Blatt1 ? blatt1zahlen(zahlen, zufall) : zahlen;
}

int endzeit(int start, int spanneStd, int spanneMin)
{
    int std = start / 100;
    int min = start % 100 + spanneMin;
    // Both minute parts are below 60, so one carry is enough.
    if (min >= 60) {
        min -= 60;
        ++std;
    }
    std += spanneStd;
    // Start 2250 plus 2 h 30 min gives 25.20, then 01.20, returned as 10120. The comparison is
    // strict so that 2400 is kept.
    if (std * 100 + min > 2400)
        std -= 24;
    return 10000 + std * 100 + min;
}

std::string naechstezeit(const Blattzahlen &zahl, int slot)
{
    if (slot < 1 || slot > 30)
        return {};
    return uhrzeittext(zahl[slot] / 100, zahl[slot] % 100);
}
