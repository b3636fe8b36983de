// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <functional>

struct Modul1;
class DrawingSurface;

// The measures of a face in twips, all from the inner size of its picture area, so the
// larger clocks come out larger in proportion.
struct Uhrgeometrie {
    float cx = 0;          // centre: half the inner width
    float cy = 0;          // and half the inner height
    float radius = 0;      // inner circle, 0.9 × cx
    float randradius = 0;  // outer circle and the ring of dots, 0.95 × cx
    float minzeiger = 0;   // minute hand, 0.9 × radius
    float stdzeiger = 0;   // hour hand, 0.75 × radius
};

Uhrgeometrie uhrgeometrie(double innenbreite, double innenhoehe);

// Which hand goes first when both move. The main window and "Uhr stellen" erase and draw
// the minute hand first, the random clock of "Uhr ablesen" the hour hand.
enum class Zeigerfolge { MinuteZuerst, StundeZuerst };

// The clock routines, working on one screen's picture area and the shared stunde/minute.
// Every clock screen has one Uhr over its own Bild1, with the measures of that face.
class Uhr {
public:
    // `nachAblesen` runs at the end of every zeigerablesen (the main window fills its
    // read-out labels there).
    Uhr(Modul1 &m, DrawingSurface &bild1, std::function<void()> nachAblesen = {});

    void zifferblattzeichnen();
    void minzeigerloeschen();
    void minzeigerzeichnen();
    void stdzeigerloeschen();
    void stdzeigerzeichnen();
    void mittelpunktzeichnen();
    void zeigerablesen();

    // Moves the hands: both erased, `aendern` changes stunde and minute (and wraps them),
    // both drawn again, each pair in `folge`. Erasing comes first because it recomputes
    // the old angles from stunde and minute.
    void zeigerBewegen(const std::function<void(Modul1 &)> &aendern,
                       Zeigerfolge folge = Zeigerfolge::MinuteZuerst);

    // The face drawn last on this clock; all 0 before the first.
    const Uhrgeometrie &geometrie() const { return g; }

    // Line widths in pixels. Erasing paints over one pixel wider than the hand was drawn.
    static constexpr int minzeigerbreite = 3;
    static constexpr int stdzeigerbreite = 4;
    static constexpr int loeschzugabe = 1;

private:
    void zeiger(int winkel, float laenge, int breite, int farbe);

    Modul1 &m;
    DrawingSurface &bild1;
    std::function<void()> nachAblesen;
    Uhrgeometrie g;
};
