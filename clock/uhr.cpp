// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/uhr.h"

#include "clock/zeiger.h"
#include "core/modul1.h"
#include "ui/colours.h"
#include "ui/drawing_surface.h"

#include <cmath>

Uhr::Uhr(Modul1 &m, DrawingSurface &bild1, std::function<void()> nachAblesen)
    : m(m)
    , bild1(bild1)
    , nachAblesen(std::move(nachAblesen))
{
}

void Uhr::zifferblattzeichnen()
{
    m.pi = 4 * std::atan(1.0);
    bild1.setBackground(paletteColour(paletteWhite));
    m.cx = static_cast<float>(bild1.innerWidth() / 2);
    m.cy = static_cast<float>(bild1.innerHeight() / 2);
    m.radius = m.cx - m.cx / 10;
    m.randradius = m.cx - m.cx / 20;

    bild1.setLineWidth(1);
    bild1.circle(m.cx, m.cy, m.radius, paletteColour(paletteBlack));
    bild1.setLineWidth(1);
    bild1.circle(m.cx, m.cy, m.randradius, paletteColour(paletteBlack));
    m.bogen = m.pi / 180;

    const auto punktring = [this](int schritt) {
        for (m.winkel = 1; m.winkel <= 360; m.winkel += schritt) {
            bild1.point(m.cx + m.randradius * std::sin(m.winkel * m.bogen),
                        m.cy + m.randradius * std::cos(m.winkel * m.bogen),
                        paletteColour(paletteDarkBlue));
        }
    };
    bild1.setLineWidth(3);
    punktring(6);
    bild1.setLineWidth(5);
    punktring(30);

    m.minzeiger = m.radius - m.radius / 10;
    minzeigerzeichnen();
    m.stdzeiger = m.radius - m.radius / 4;
    stdzeigerzeichnen();
    mittelpunktzeichnen();
}

void Uhr::zeiger(int winkel, float laenge, int breite, int farbe)
{
    m.bogen = m.pi / 180;
    m.winkel = winkel;
    bild1.setLineWidth(breite);
    bild1.line(m.cx, m.cy, m.cx + laenge * std::sin(m.winkel * m.bogen),
               m.cy + laenge * std::cos(m.winkel * m.bogen), paletteColour(farbe));
}

void Uhr::minzeigerloeschen()
{
    zeiger(minutenwinkel(m.minute), m.minzeiger, 4, paletteWhite);
}

void Uhr::minzeigerzeichnen()
{
    zeiger(minutenwinkel(m.minute), m.minzeiger, 3, paletteDarkBlue);
    mittelpunktzeichnen();
    zeigerablesen();
}

void Uhr::stdzeigerloeschen()
{
    zeiger(stundenwinkel(m.stunde, m.minute), m.stdzeiger, 5, paletteWhite);
}

void Uhr::stdzeigerzeichnen()
{
    zeiger(stundenwinkel(m.stunde, m.minute), m.stdzeiger, 4, paletteBlack);
    mittelpunktzeichnen();
    zeigerablesen();
}

void Uhr::mittelpunktzeichnen()
{
    bild1.filledBox(m.cx - 30, m.cy - 30, m.cx + 30, m.cy + 30);
}

void Uhr::zeigerablesen()
{
    const Ablesung a = ablesen(m.stunde, m.minute);
    m.zeigerstd = a.zeigerstd;
    m.zeigermin = a.zeigermin;
    if (nachAblesen)
        nachAblesen();
}
