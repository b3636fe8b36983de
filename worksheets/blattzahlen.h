// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <array>
#include <string>

class RandomSource;

// Which worksheet: seconds and minutes, buses, completing (Blatt1), or hours and
// minutes, adding, spans, going back (Blatt2).
enum class Blatt { Blatt1, Blatt2 };

// The numbers of one worksheet in slots 1-30; slot 0 is unused so the numbering stays
// as everywhere else. It is the type of Modul1::zahl, where the screen keeps them.
// Three forms: an amount (345), hours x 100 + minutes (745 = 7 h 45 min), and a clock
// time marked with 10000 in front (10820 = 08.20) so its hour always has two digits.
using Blattzahlen = std::array<int, 31>;

// Slots 1-28, the common numbers of both sheets; slots 29 and 30 stay 0.
Blattzahlen blattzahlen(RandomSource &zufall);

// Sheet 1 draws slots 11-29 of `zahlen` again for its bus and completion tasks.
Blattzahlen blatt1zahlen(Blattzahlen zahlen, RandomSource &zufall);

// The numbers of a new `blatt`, drawn from `zufall` as it stands: the common ones, then
// sheet 1's own. With its lines (blattzeilen) they make the whole sheet, answers and all.
Blattzahlen neueBlattzahlen(Blatt blatt, RandomSource &zufall);

// Start (hours x 100 + minutes) plus a span on a 24-hour clock, as a marked clock
// time. Exactly 24.00 stays 24.00.
int endzeit(int start, int spanneStd, int spanneMin);

// Slot `slot` (hours x 100 + minutes) written as "hh.mm"; empty outside 1-30.
std::string naechstezeit(const Blattzahlen &zahlen, int slot);
