// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "tests/support/scripted_random.h"
#include "worksheets/blattzahlen.h"

#include <QMetaType>
#include <array>

Q_DECLARE_METATYPE(Blatt)

// The numbers a sheet should get, and the draws that give them in the order the
// sheet draws (no repeats needed).
struct BlattWerte {
    std::array<int, 5> betraege{345, 678, 123, 890, 456};
    std::array<int, 5> ersteTeile{2, 5, 7, 9, 3};
    std::array<int, 5> zweiteTeile{15, 40, 59, 10, 27};
    std::array<int, 9> stunden{0, 5, 0, 12, 23, 7, 14, 9, 10};
    std::array<int, 9> minuten{25, 30, 45, 50, 10, 59, 30, 12, 44};
    // Slots 20-25 as hours and minutes (20 and 23: minutes only).
    std::array<int, 2> spanneMin{35, 12};
    std::array<int, 2> kurzStd{3, 9}, kurzMin{20, 59};
    std::array<int, 2> langStd{15, 10}, langMin{45, 10};
    // Spans of the end times 26-28.
    int ende26Min = 20;
    int ende27Std = 2, ende27Min = 55;
    int ende28Std = 16, ende28Min = 10;
    // Sheet 1: slots 11-29.
    std::array<int, 19> blatt1{7, 18, 25, 9, 14, 45, 5, 19, 11, 31, 28, 24, 26, 36, 47, 56, 41, 10, 34};

    void skript(ScriptedRandom &z, bool mitBlatt1) const
    {
        for (int b : betraege)
            z.pushBelow(b - 100, 800);
        for (int h : ersteTeile)
            z.pushBelow(h - 2, 8);
        for (int m : zweiteTeile)
            z.pushBelow(m - 10, 50);
        for (int h : stunden)
            z.pushBelow(h, 24);
        for (int m : minuten)
            z.pushBelow(m - 10, 50);
        for (int k = 0; k < 2; ++k) {
            z.pushBelow(spanneMin[k] - 10, 50);
            z.pushBelow(kurzStd[k] - 2, 8);
            z.pushBelow(kurzMin[k] - 10, 50);
            z.pushBelow(langStd[k] - 10, 14);
            z.pushBelow(langMin[k] - 10, 50);
        }
        z.pushBelow(ende26Min - 10, 50);
        z.pushBelow(ende27Std - 2, 8);
        z.pushBelow(ende27Min - 10, 50);
        z.pushBelow(ende28Std - 10, 14);
        z.pushBelow(ende28Min - 10, 50);
        if (!mitBlatt1)
            return;
        for (int i = 0; i < 9; i += 3) {
            z.pushBelow(blatt1[i] - 5, 5);
            z.pushBelow(blatt1[i + 1] - 10, 14);
            z.pushBelow(blatt1[i + 2] - 10, i == 0 ? 50 : 40);
        }
        for (int i = 9; i < 19; ++i)
            z.pushBelow(blatt1[i] - 10, 50);
    }
};

// The numbers of BlattWerte as the sheet holds them once it is shown.
inline Blattzahlen blattwerte(Blatt blatt)
{
    ScriptedRandom z;
    BlattWerte().skript(z, blatt == Blatt::Blatt1);
    return neueBlattzahlen(blatt, z);
}
