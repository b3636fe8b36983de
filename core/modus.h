// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

// Codes of Modul1::modus, by screen. 41-43 mean a task kind on Form4 and a level on Form5.
namespace modus {
// Back at the main window; Form8 "Uhr stellen"; Form3 "Uhr ablesen".
constexpr int keiner = 0, uhrStellen = 1, uhrLesen = 2;
// Form4: the kind of quantity.
constexpr int bruchteile = 41, stdMin = 42, ergaenzen = 43;
// Form5: the level of the points in time.
constexpr int punkteLeicht = 41, punkteMittel = 42, punkteSchwer = 43;
// Form6: the level of the spans.
constexpr int spannenLeicht = 51, spannenMittel = 52, spannenSchwer = 53;
// Form7: the worksheet.
constexpr int blatt1 = 71, blatt2 = 72;
}  // namespace modus

// Codes of Modul1::rechenart on Form5: count forward or back.
constexpr int rechenartPlus = 1, rechenartMinus = 2;
