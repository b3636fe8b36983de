// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/zeigerkorrektur.h"

#include "core/modul1.h"

// Wraps the shared clock position; the minute carry can leave stunde at 12 or -1, so
// stundekorrigieren belongs after it.
void minutekorrigieren(Modul1 &m)
{
    if (m.minute > 59) {
        m.minute = 0;
        m.stunde = m.stunde + 1;
    }
    if (m.minute < 0) {
        m.minute = 59;
        m.stunde = m.stunde - 1;
    }
}

void stundekorrigieren(Modul1 &m)
{
    // In C++ -1 % 12 is -1; adding 12 gives 11.
    m.stunde = ((m.stunde % 12) + 12) % 12;
}
