// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <string>

struct Modul1;
class MessageBoxes;
class RandomSource;

// A new target time: zahlstd 0-23 first, then zahlmin 0-59.
void zielzeitZiehen(Modul1 &m, RandomSource &zufall);

// "07 . 05  Uhr": the target as the child reads it.
std::string zielzeitText(int stunde, int minute);

// Whether the clock shows zahlstd/zahlmin. The dial knows no afternoon, so the
// hour counts as right in its morning and its afternoon form.
bool uhrzeitRichtig(const Modul1 &m);

// "Eingabe" of the clock exercises: judges, shows the right or wrong box and tells
// whether the next task is due.
bool uhrzeitPruefen(const Modul1 &m, MessageBoxes &meldungen);
