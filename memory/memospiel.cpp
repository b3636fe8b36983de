// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "memory/memospiel.h"

#include "core/zahltext.h"
#include "ui/random_source.h"

#include <algorithm>

std::string kartentext(int stunde)
{
    // Built front to back: GCC 12 warns falsely (-Wrestrict) on "\r" + std::string at -O2.
    std::string text = "\r";
    text += zahltext(stunde);
    text += "\rUhr";
    return text;
}

Memospiel::Stunden memomischen(RandomSource &zufall)
{
    // Draw again until the hour is not on an earlier card: a uniform order of 0..23.
    Memospiel::Stunden stunden{};
    for (int i = 1; i <= Memospiel::karten; ++i) {
        const auto frueher = stunden.begin() + 1;
        const auto diese = stunden.begin() + i;
        do {
            *diese = zufall.below(Memospiel::karten);
        } while (std::find(frueher, diese, *diese) != diese);
    }
    return stunden;
}

Memospiel::Memospiel()
{
    m_sichtbar.fill(true);
}

void Memospiel::austeilen(const Stunden &stunden)
{
    m_stunden = stunden;
    m_imSpiel = std::string(karten, '1');
}

bool Memospiel::klick(int n)
{
    if (!gueltig(n))
        return false;
    m_zuletzt = n;
    return feldaufdecken();
}

bool Memospiel::feldaufdecken()
{
    const int k = m_zuletzt;
    if (m_imSpiel[k - 1] == '0')
        return false;
    // An unmatched pair from the last turn goes face down before the next card opens.
    if (m_erstes > 0 && m_zweites > 0)
        felderzudecken();
    m_offen[k] = true;
    if (m_erstes == 0) {
        m_erstes = k;
        return false;
    }
    m_zweites = k;
    if (m_zweites == m_erstes) {
        m_zweites = 0;
        return false;
    }
    const int differenz = m_stunden[m_erstes] - m_stunden[m_zweites];
    if (differenz == 12 || differenz == -12) {
        m_imSpiel[m_erstes - 1] = '0';
        m_imSpiel[m_zweites - 1] = '0';
        paarentfernen();
    }
    return m_imSpiel == std::string(karten, '0');
}

void Memospiel::felderzudecken()
{
    m_offen[m_erstes] = false;
    m_offen[m_zweites] = false;
    m_erstes = 0;
    m_zweites = 0;
}

void Memospiel::paarentfernen()
{
    // The removed cards keep their face-up text; they are only no longer on the board.
    m_sichtbar[m_erstes] = false;
    m_sichtbar[m_zweites] = false;
    m_erstes = 0;
    m_zweites = 0;
}

void Memospiel::memoende()
{
    m_offen.fill(false);
    m_sichtbar.fill(true);
    m_erstes = 0;
    m_zweites = 0;
}

Memospiel::Ansicht Memospiel::ansicht(int n) const
{
    if (!gueltig(n))
        return Ansicht::Entfernt;
    if (!m_sichtbar[n])
        return Ansicht::Entfernt;
    return m_offen[n] ? Ansicht::Aufgedeckt : Ansicht::Verdeckt;
}

std::string Memospiel::text(int n) const
{
    return gueltig(n) && m_offen[n] ? kartentext(m_stunden[n]) : std::string();
}
