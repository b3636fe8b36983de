// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

// Codes of Modul1::modus. 41-43 mean a task kind on Form4 and a level on Form5.
namespace modus {
constexpr int keiner = 0;          // back at the main window
constexpr int uhrStellen = 1;      // Form8
constexpr int uhrLesen = 2;        // Form3
constexpr int bruchteile = 41;     // Form4
constexpr int stdMin = 42;         // Form4
constexpr int ergaenzen = 43;      // Form4
constexpr int punkteLeicht = 41;   // Form5
constexpr int punkteMittel = 42;   // Form5
constexpr int punkteSchwer = 43;   // Form5
constexpr int spannenLeicht = 51;  // Form6
constexpr int spannenMittel = 52;  // Form6
constexpr int spannenSchwer = 53;  // Form6
constexpr int blatt1 = 71;         // Form7
constexpr int blatt2 = 72;         // Form7
}  // namespace modus

// Codes of Modul1::rechenart on Form5: count forward or back.
constexpr int rechenartPlus = 1;
constexpr int rechenartMinus = 2;
