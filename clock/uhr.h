// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <functional>

struct Modul1;
class DrawingSurface;

// The clock routines, working on one screen's picture area and the shared state.
// Every clock screen has one Uhr over its own Bild1; the face geometry they leave in
// Modul1 (cx, cy, radii, hand lengths) is that of the face drawn last.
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

private:
    void zeiger(int winkel, float laenge, int breite, int farbe);

    Modul1 &m;
    DrawingSurface &bild1;
    std::function<void()> nachAblesen;
};
