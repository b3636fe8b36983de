// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

// The activities of the main window's menu column, top to bottom.
enum class Aktivitaet { UhrLesen, UhrStellen, Zeitpunkte, Zeitspannen, Zeitgroessen, Uhrmemory, Blatt };

// What the main window asks of the program, as a screen asks its Navigation.
class Hauptmenue {
public:
    virtual ~Hauptmenue() = default;
    // A menu button: every screen hidden, the random numbers re-seeded, `aktivitaet`
    // entered afresh.
    virtual void oeffnen(Aktivitaet aktivitaet) = 0;
    // "Ja" to the exit question: the program ends.
    virtual void beenden() = 0;
};
