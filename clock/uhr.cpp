// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/uhr.h"

#include "clock/zeiger.h"
#include "core/modul1.h"
#include "ui/colours.h"
#include "ui/drawing_surface.h"

#include <cmath>
#include <numbers>

namespace {
// Degrees to radians.
constexpr double bogen = std::numbers::pi / 180;

// Half the side of the hub: a square of 60 twips on every clock, whatever its size.
constexpr float nabe = 30;

// The ring of dots begins at 1 degree, one degree counter-clockwise of where a hand
// points at the matching whole minute or hour.
constexpr int ersterPunkt = 1;
}  // namespace

Uhrgeometrie uhrgeometrie(double innenbreite, double innenhoehe)
{
    Uhrgeometrie g;
    g.cx = static_cast<float>(innenbreite / 2);
    g.cy = static_cast<float>(innenhoehe / 2);
    g.radius = g.cx - g.cx / 10;
    g.randradius = g.cx - g.cx / 20;
    g.minzeiger = g.radius - g.radius / 10;
    g.stdzeiger = g.radius - g.radius / 4;
    return g;
}

Uhr::Uhr(Modul1 &m, DrawingSurface &bild1, std::function<void()> nachAblesen)
    : m(m)
    , bild1(bild1)
    , nachAblesen(std::move(nachAblesen))
{
}

void Uhr::zifferblattzeichnen()
{
    bild1.setBackground(paletteColour(paletteWhite));
    g = uhrgeometrie(bild1.innerWidth(), bild1.innerHeight());

    bild1.setLineWidth(1);
    bild1.circle(g.cx, g.cy, g.radius, paletteColour(paletteBlack));
    bild1.setLineWidth(1);
    bild1.circle(g.cx, g.cy, g.randradius, paletteColour(paletteBlack));

    const auto punktring = [this](int schritt) {
        for (int winkel = ersterPunkt; winkel <= 360; winkel += schritt) {
            bild1.point(g.cx + g.randradius * std::sin(winkel * bogen),
                        g.cy + g.randradius * std::cos(winkel * bogen),
                        paletteColour(paletteDarkBlue));
        }
    };
    // A small dot every minute, a large one every hour over it.
    bild1.setLineWidth(3);
    punktring(6);
    bild1.setLineWidth(5);
    punktring(30);

    minzeigerzeichnen();
    stdzeigerzeichnen();
    mittelpunktzeichnen();
}

void Uhr::zeiger(int winkel, float laenge, int breite, int farbe)
{
    bild1.setLineWidth(breite);
    bild1.line(g.cx, g.cy, g.cx + laenge * std::sin(winkel * bogen),
               g.cy + laenge * std::cos(winkel * bogen), paletteColour(farbe));
}

void Uhr::minzeigerloeschen()
{
    zeiger(minutenwinkel(m.minute), g.minzeiger, minzeigerbreite + loeschzugabe, paletteWhite);
}

void Uhr::minzeigerzeichnen()
{
    zeiger(minutenwinkel(m.minute), g.minzeiger, minzeigerbreite, paletteDarkBlue);
    mittelpunktzeichnen();
    zeigerablesen();
}

void Uhr::stdzeigerloeschen()
{
    zeiger(stundenwinkel(m.stunde, m.minute), g.stdzeiger, stdzeigerbreite + loeschzugabe, paletteWhite);
}

void Uhr::stdzeigerzeichnen()
{
    zeiger(stundenwinkel(m.stunde, m.minute), g.stdzeiger, stdzeigerbreite, paletteBlack);
    mittelpunktzeichnen();
    zeigerablesen();
}

void Uhr::mittelpunktzeichnen()
{
    bild1.filledBox(g.cx - nabe, g.cy - nabe, g.cx + nabe, g.cy + nabe);
}

void Uhr::zeigerablesen()
{
    const Ablesung a = ablesen(m.stunde, m.minute);
    m.zeigerstd = a.zeigerstd;
    m.zeigermin = a.zeigermin;
    if (nachAblesen)
        nachAblesen();
}

void Uhr::zeigerBewegen(const std::function<void(Modul1 &)> &aendern, Zeigerfolge folge)
{
    const bool minuteZuerst = folge == Zeigerfolge::MinuteZuerst;
    const auto beide = [this, minuteZuerst](void (Uhr::*minute)(), void (Uhr::*stunde)()) {
        (this->*(minuteZuerst ? minute : stunde))();
        (this->*(minuteZuerst ? stunde : minute))();
    };
    beide(&Uhr::minzeigerloeschen, &Uhr::stdzeigerloeschen);
    aendern(m);
    beide(&Uhr::minzeigerzeichnen, &Uhr::stdzeigerzeichnen);
}
