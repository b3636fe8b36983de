// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/uhrstellen.h"

#include "core/modul1.h"
#include "core/zahltext.h"
#include "exercises/antwortmeldung.h"
#include "ui/random_source.h"

void zielzeitZiehen(Modul1 &m, RandomSource &zufall)
{
    m.zahlstd = zufall.below(24);
    m.zahlmin = zufall.below(60);
}

std::string zielzeitText(int stunde, int minute)
{
    return zweistellig(stunde) + " . " + zweistellig(minute) + "  Uhr";
}

bool uhrzeitRichtig(const Modul1 &m)
{
    const bool stundeRichtig = m.zahlstd == m.zeigerstd || m.zahlstd == m.zeigerstd + 12;
    return stundeRichtig && m.zahlmin == m.zeigermin;
}

bool uhrzeitPruefen(const Modul1 &m, MessageBoxes &meldungen)
{
    if (uhrzeitRichtig(m)) {
        richtigmeldung(meldungen);
        return true;
    }
    fehlermeldung(meldungen);
    return false;
}
