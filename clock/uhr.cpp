// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/uhr.h"

#include "clock/zeiger.h"
#include "ui/colours.h"
#include "ui/drawing_surface.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {
// Degrees to radians.
constexpr double bogen = std::numbers::pi / 180;

// Half the side of the hub: a square of 60 twips on every clock, whatever its size.
constexpr float nabe = 30;

// The ring of dots begins at 1 degree, one degree counter-clockwise of where a hand
// points at the matching whole minute or hour.
constexpr int ersterPunkt = 1;

// Where the numerals stand and how high, in parts of cx: inside the inner circle (0.9),
// beyond the tip of the hour hand (0.675); the minute hand passes over them.
constexpr float ziffernabstand = 0.78f;
constexpr float ziffernhoehe = 0.1f;

struct Punkt {
    double x, y;
};

// The point at angle `winkel` and distance `abstand` from the centre.
Punkt beiWinkel(const Uhrgeometrie &g, int winkel, float abstand)
{
    return {g.cx + abstand * std::sin(winkel * bogen), g.cy + abstand * std::cos(winkel * bogen)};
}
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

Uhr::Uhr(DrawingSurface &bild1)
    : bild1(bild1)
{
}

Ablesung Uhr::zifferblattzeichnen(Zeigerstand stand)
{
    m_stand = stand;
    g = uhrgeometrie(bild1.innerWidth(), bild1.innerHeight());
    // The face is the same at every visit: drawn once, then brought back.
    if (m_zifferblattBehalten && bild1.backgroundKept()) {
        bild1.restoreBackground();
    } else {
        zifferblatt();
        bild1.keepBackground();
        m_zifferblattBehalten = true;
    }
    minzeigerzeichnen();
    // The hour hand draws the hub over itself: a second soft hub would darken its edge.
    stdzeigerzeichnen();
    return zeigerablesen();
}

void Uhr::zifferblatt()
{
    bild1.setBackground(paletteColour(paletteWhite));
    bild1.setLineWidth(1);
    bild1.circle(g.cx, g.cy, g.radius, paletteColour(paletteBlack));
    bild1.setLineWidth(1);
    bild1.circle(g.cx, g.cy, g.randradius, paletteColour(paletteBlack));

    const auto punktring = [this](int schritt) {
        for (int winkel = ersterPunkt; winkel <= 360; winkel += schritt) {
            const Punkt p = beiWinkel(g, winkel, g.randradius);
            bild1.point(p.x, p.y, paletteColour(paletteDarkBlue));
        }
    };
    // A small dot every minute, a large one every hour over it.
    bild1.setLineWidth(3);
    punktring(6);
    bild1.setLineWidth(5);
    punktring(30);
    if (m_ziffern)
        ziffernZeichnen();
}

void Uhr::ziffernZeichnen()
{
    // Each on the line from the centre to its hour's large dot: twelve at 181 degrees, one at
    // 151, and on clockwise.
    for (int zahl = 1; zahl <= 12; ++zahl) {
        const Punkt p = beiWinkel(g, ersterPunkt + 180 - 30 * zahl, ziffernabstand * g.cx);
        bild1.centredText(p.x, p.y, ziffernhoehe * g.cx, std::to_string(zahl), paletteColour(paletteBlack));
    }
}

void Uhr::ziffernWaehlen(bool mitZiffern)
{
    if (mitZiffern == m_ziffern)
        return;
    m_ziffern = mitZiffern;
    m_zifferblattBehalten = false;
}

Ablesung Uhr::zeigen(Zeigerstand neu, Zeigerfolge folge)
{
    const bool minuteZuerst = folge == Zeigerfolge::MinuteZuerst;
    const auto beide = [this, minuteZuerst](void (Uhr::*minute)(), void (Uhr::*stunde)()) {
        (this->*(minuteZuerst ? minute : stunde))();
        (this->*(minuteZuerst ? stunde : minute))();
    };
    beide(&Uhr::minzeigerloeschen, &Uhr::stdzeigerloeschen);
    m_stand = neu;
    beide(&Uhr::minzeigerzeichnen, &Uhr::stdzeigerzeichnen);
    return zeigerablesen();
}

void Uhr::zeiger(int winkel, float laenge, int breite, int farbe)
{
    const Punkt spitze = beiWinkel(g, winkel, laenge);
    bild1.setLineWidth(breite);
    bild1.line(g.cx, g.cy, spitze.x, spitze.y, paletteColour(farbe));
    mittelpunktzeichnen();
}

void Uhr::wegnehmen(int winkel, float laenge, int breite)
{
    const Punkt spitze = beiWinkel(g, winkel, laenge);
    bild1.setLineWidth(breite);
    bild1.restoreUnderLine(g.cx, g.cy, spitze.x, spitze.y);
}

void Uhr::minzeigerloeschen()
{
    wegnehmen(minutenwinkel(m_stand.minute), g.minzeiger, minzeigerbreite);
}

void Uhr::minzeigerzeichnen()
{
    zeiger(minutenwinkel(m_stand.minute), g.minzeiger, minzeigerbreite, paletteDarkBlue);
}

void Uhr::stdzeigerloeschen()
{
    wegnehmen(stundenwinkel(m_stand.stunde, m_stand.minute), g.stdzeiger, stdzeigerbreite);
}

void Uhr::stdzeigerzeichnen()
{
    zeiger(stundenwinkel(m_stand.stunde, m_stand.minute), g.stdzeiger, stdzeigerbreite, paletteBlack);
}

void Uhr::mittelpunktzeichnen()
{
    // With the line width of the hand drawn just before: 3 after the minute hand, 4 after
    // the hour hand.
    bild1.filledBox(g.cx - nabe, g.cy - nabe, g.cx + nabe, g.cy + nabe);
}
