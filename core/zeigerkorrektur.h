// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

struct Modul1;

// Minute wrap: past 59 back to 0 with one hour more, below 0 to 59 with one hour less.
void minutekorrigieren(Modul1 &m);

// Hour wrap into 0-11, modulo 12: one hour step stays one hour even when minute
// carries or a random clock left stunde outside 0-11.
void stundekorrigieren(Modul1 &m);
