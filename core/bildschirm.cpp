// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/bildschirm.h"

#include "core/modul1.h"
#include "core/modus.h"
#include "core/navigation.h"

#include <QPushButton>

Bildschirm::Bildschirm(Kontext k, const std::string &caption, int clientWidth, int clientHeight,
                       std::uint32_t background)
    : ScreenWindow(caption, clientWidth, clientHeight, background)
    , m_k(k)
{
}

QPushButton *Bildschirm::rueckknopf(const std::string &caption, int left, int top, int width, int height,
                                    const QFont &font, const char *name)
{
    QPushButton *knopf = addButton(caption, left, top, width, height, font, name);
    connect(knopf, &QPushButton::clicked, this, &Bildschirm::zurueck);
    return knopf;
}

void Bildschirm::zurueck()
{
    verlassen();
    m_k.navigation.zurueckZumHauptfenster(*this);
}

void Bildschirm::verlassen()
{
    m_k.m.modus = modus::keiner;
}

void Bildschirm::activated()
{
    // The size first: where the screen may go depends on it.
    if (m_groesseBeimOeffnen)
        restoreClientSize();
    m_k.navigation.aufHauptfensterplatz(*this);
    geoeffnet();
}

void Bildschirm::closeRequested()
{
    // The frame's close control leaves the screen as its own button does.
    zurueck();
}
