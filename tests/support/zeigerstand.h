// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "clock/zeiger.h"

// Hands, stunde 0-11, that show `zeigerstd`:`zeigermin` (0-11, twelve o'clock 0): a test
// names the time the child sees.
inline Zeigerstand zeigend(int zeigerstd, int zeigermin)
{
    for (int stunde = 0; stunde < 12; ++stunde)
        for (int minute = 0; minute < 60; ++minute)
            if (ablesen(stunde, minute) == Ablesung{zeigerstd, zeigermin})
                return {stunde, minute};
    return startstand;
}
