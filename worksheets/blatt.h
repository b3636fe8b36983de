// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/print_document.h"
#include "worksheets/blattzahlen.h"

#include <optional>
#include <string>
#include <vector>

class Printer;
class RandomSource;
class TextOutput;
enum class PrintResult;

// What of a sheet is shown or printed: its tasks, or the same lines with every gap
// answered ("Lösungen").
enum class Ansicht { Aufgaben, Loesungen };

// A new sheet with new numbers on `flaeche`: the numbers, for the screen to keep.
Blattzahlen blattzeigen(Blatt blatt, RandomSource &zufall, TextOutput &flaeche);

// The lines the screen shows of the sheet with the numbers `zahlen`. Draws nothing.
std::vector<TextLine> schirmzeilen(Blatt blatt, const Blattzahlen &zahlen, Ansicht ansicht);

// `blatt` with the numbers `zahlen` as one printed document in Arial 20 pt. Draws nothing.
PrintDocument druckblatt(Blatt blatt, const Blattzahlen &zahlen, Ansicht ansicht = Ansicht::Aufgaben);
// Hands the sheet to `drucker`; its finished() tells what became of it.
void blattdrucken(Blatt blatt, const Blattzahlen &zahlen, Printer &drucker, Ansicht ansicht = Ansicht::Aufgaben);

// The question before printing, two lines.
std::string druckfrage(Ansicht ansicht);

// What the child is told after a print: two lines, or nothing when the sheet went to
// the printer.
std::optional<std::string> druckmeldung(PrintResult ergebnis);
// Whether that message offers to save the sheet as PDF instead: where the sheet was not
// printed and does not wait in a queue either.
bool pdfStattDruck(PrintResult ergebnis);

// The name proposed for the sheet as a PDF file: Arbeitsblatt-2.pdf, Arbeitsblatt-2-Loesungen.pdf.
std::string pdfName(Blatt blatt, Ansicht ansicht);
