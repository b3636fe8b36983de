// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "exercises/zeitrechnung.h"

#include <string>

class RandomSource;

// "Zeitspannen (leicht)": the caption for a level.
std::string zeitspannentitel(Stufe stufe);

// A task: the start and the end time are shown, the span between them is the answer.
using Zeitspannenaufgabe = Zeitrechnung;

Zeitspannenaufgabe zeitspannenaufgabe(Stufe stufe, RandomSource &zufall);

// The start and the end time as shown, e.g. "08.55".
std::string anfangzeigen(const Zeitspannenaufgabe &aufgabe);
std::string endezeigen(const Zeitspannenaufgabe &aufgabe);
