// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/zeigermitteilung.h"

#include "core/modul1.h"

// Neither form is derived from the other here, so the caller must pass two that belong together.
void zeigerMitteilen(Modul1 &m, Zeigerstand stand, Ablesung gezeigt)
{
    m.stunde = stand.stunde;
    m.minute = stand.minute;
    m.zeigerstd = gezeigt.zeigerstd;
    m.zeigermin = gezeigt.zeigermin;
}
