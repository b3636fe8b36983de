// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/print_document.h"
#include "worksheets/blattzahlen.h"

#include <optional>
#include <string>

class Printer;
class RandomSource;
class TextOutput;
enum class PrintResult;

// A new sheet with new numbers on `flaeche`: the numbers, for the screen to keep.
Blattzahlen blattzeigen(Blatt blatt, RandomSource &zufall, TextOutput &flaeche);

// `blatt` with the numbers `zahlen` as one printed document in Arial 20 pt. Draws nothing.
PrintDocument druckblatt(Blatt blatt, const Blattzahlen &zahlen);
// Hands the sheet to `drucker`; its finished() tells what became of it.
void blattdrucken(Blatt blatt, const Blattzahlen &zahlen, Printer &drucker);

// What the child is told after a print: two lines, or nothing when the sheet went to
// the printer.
std::optional<std::string> druckmeldung(PrintResult ergebnis);
