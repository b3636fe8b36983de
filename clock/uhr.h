// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "clock/zeiger.h"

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

// A clock on one screen's picture area: it holds where its hands stand and paints them
// over its face, which it draws once per size and scale and keeps on the picture.
// Every clock screen has one Uhr over its own Bild1, with the measures of that face.
class Uhr {
public:
    explicit Uhr(DrawingSurface &bild1);

    // The face anew with the hands at `stand`; what they show.
    Ablesung zifferblattzeichnen(Zeigerstand stand);
    // The hands moved to `neu`: both taken away where they stood, both drawn where they
    // stand now, each pair in `folge`; what they show.
    Ablesung zeigen(Zeigerstand neu, Zeigerfolge folge = Zeigerfolge::MinuteZuerst);

    // Where the hands stand, startstand before the first face.
    Zeigerstand stand() const { return m_stand; }
    // The time the hands show.
    Ablesung zeigerablesen() const { return ablesen(m_stand); }

    // The steps of the two calls above, on the hands as they stand. Taking a hand away
    // brings back the face over all the hand covered, and so also over a part of the
    // other hand and the hub it crosses: both hands are drawn again after it. Drawing a
    // hand draws the hub over it.
    void minzeigerloeschen();
    void minzeigerzeichnen();
    void stdzeigerloeschen();
    void stdzeigerzeichnen();
    void mittelpunktzeichnen();

    // The numerals 1 to 12 on the face from the next face on, or none (at first); a face
    // kept with the others is drawn anew.
    void ziffernWaehlen(bool mitZiffern);
    bool ziffern() const { return m_ziffern; }

    // The face drawn last on this clock; all 0 before the first.
    const Uhrgeometrie &geometrie() const { return g; }

    // Line widths in pixels.
    static constexpr int minzeigerbreite = 3;
    static constexpr int stdzeigerbreite = 4;

private:
    // Two circles and the ring of dots, on white, and the numerals where chosen.
    void zifferblatt();
    // Each hour's numeral inside the inner circle, on the line to its large dot.
    void ziffernZeichnen();
    // A hand drawn, with the hub over it.
    void zeiger(int winkel, float laenge, int breite, int farbe);
    // The face brought back over all a hand drawn so covered.
    void wegnehmen(int winkel, float laenge, int breite);

    DrawingSurface &bild1;
    Zeigerstand m_stand = startstand;
    Uhrgeometrie g;
    // The face this clock drew is kept on the picture.
    bool m_zifferblattBehalten = false;
    bool m_ziffern = false;
};
