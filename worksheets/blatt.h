// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/printer.h"

#include <optional>
#include <string>

struct Modul1;
class RandomSource;
class TextOutput;

// A new sheet with new numbers on the screen: sheet 2 if m.modus is 72, else sheet 1.
void blattzeigen(Modul1 &m, RandomSource &zufall, TextOutput &flaeche);

// The sheet on the screen, with its numbers, as one printed document in Arial 20 pt.
// Draws nothing and leaves m.zahl and m.modus as they are.
PrintDocument druckblatt(Modul1 &m);
// Hands the sheet on the screen to `drucker`; its finished() tells what became of it.
void blattdrucken(Modul1 &m, Printer &drucker);

// What the child is told after a print: two lines, or nothing when the sheet went to
// the printer.
std::optional<std::string> druckmeldung(PrintResult ergebnis);
