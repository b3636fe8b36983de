// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <array>
#include <string>

// The level of "Uhr ablesen" and "Uhr stellen": which minutes their clocks and targets show.
enum class Uhrstufe { volle, halbe, viertel, fuenfMinuten, jedeMinute };

// The variables every screen shares. One object for the whole run; every screen
// and procedure works on the same instance, above all on the same stunde/minute.
struct Modul1 {
    // Clock in use: hand positions in the internal form (runs opposite to the shown time).
    int stunde = 0, minute = 0;

    // Which activity, task kind or level is active (see modus.h).
    int modus = 0;

    // Hours and minutes, each pair together:
    int zeigerstd = 0, zeigermin = 0;  // shown by the hands (0-11, twelve o'clock = 0; 0-59)
    int zahlstd = 0, zahlmin = 0;      // entered or target time
    int aufgstd = 0, aufgmin = 0;      // the current task
    int lsgstd = 0, lsgmin = 0;        // its solution

    // Form3 and Form8: one level for both, for the whole run.
    Uhrstufe uhrstufe = Uhrstufe::jedeMinute;

    // Form5: 1 plus, 2 minus.
    int rechenart = 0;

    // The numbers of the worksheet on the screen, or the hours of the memory cards.
    // Slots 1 to 30; index 0 is unused so the numbering stays as everywhere else.
    std::array<int, 31> zahl{};

    // "h" or "m": which hand the main window's auto-run steps.
    std::string zeigerwahl;

    // Form4: record of used fractions.
    std::string zeittext;
};
