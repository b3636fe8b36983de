// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

struct Modul1;
class RandomSource;

// The numbers of a worksheet live in slots 1-30 of Modul1::zahl. Three forms:
// an amount (345), hours x 100 + minutes (745 = 7 h 45 min), and a clock time
// marked with 10000 in front (10820 = 08.20) so its hour always has two digits.

// Slots 1-28, the common numbers of both sheets.
void blattzahlen(Modul1 &m, RandomSource &zufall);

// Sheet 1 draws slots 11-29 again for its bus and completion tasks.
void blatt1zahlen(Modul1 &m, RandomSource &zufall);

// Start (hours x 100 + minutes) plus a span on a 24-hour clock, as a marked clock
// time. Exactly 24.00 stays 24.00.
int endzeit(int start, int spanneStd, int spanneMin);

// Advances m.rechenart and writes that slot as "hh.mm" into m.zeittext.
void naechstezeit(Modul1 &m);
