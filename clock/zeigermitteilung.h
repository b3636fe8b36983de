// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "clock/zeiger.h"

struct Modul1;

// What the other screens read of the clock in use: where its hands stand (stunde,
// minute) and the time they show (zeigerstd, zeigermin). A clock screen writes it here,
// right after its clock has shown a new position.
void zeigerMitteilen(Modul1 &m, Zeigerstand stand, Ablesung gezeigt);
