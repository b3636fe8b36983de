// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/file_writer.h"
#include "ui/print_document.h"
#include "worksheets/blattzahlen.h"

#include <optional>
#include <string>
#include <vector>

class Printer;
class RandomSource;
class SaveDialogs;
struct SaveQuestion;
class TextOutput;
enum class PrintResult;

// What of a sheet is shown or printed: its tasks, or the same lines with every gap
// answered ("Lösungen").
enum class Ansicht { Aufgaben, Loesungen };

// A new sheet with new numbers on `flaeche`: the numbers, for the screen to keep.
Blattzahlen blattzeigen(Blatt blatt, RandomSource &zufall, TextOutput &flaeche);

// The lines the screen shows of the sheet with the numbers `zahlen`. Draws nothing.
std::vector<TextLine> schirmzeilen(Blatt blatt, const Blattzahlen &zahlen, Ansicht ansicht);
// Shows those lines on `flaeche` in place of what it showed. Draws nothing.
void blattanzeigen(Blatt blatt, const Blattzahlen &zahlen, Ansicht ansicht, TextOutput &flaeche);

// `blatt` with the numbers `zahlen` as one printed document in Arial 20 pt. Draws nothing.
PrintDocument druckblatt(Blatt blatt, const Blattzahlen &zahlen, Ansicht ansicht = Ansicht::Aufgaben);
// Hands the sheet to `drucker`; its finished() tells what became of it.
void blattdrucken(Blatt blatt, const Blattzahlen &zahlen, Printer &drucker,
                  Ansicht ansicht = Ansicht::Aufgaben);

// The question before printing, two lines.
std::string druckfrage(Ansicht ansicht);

// What the child is told after a print of `ansicht`, the tasks or the answers: two lines,
// or nothing when the sheet went to the printer or no printer was chosen.
std::optional<std::string> druckmeldung(PrintResult ergebnis, Ansicht ansicht);
// The same after the print of a class set.
std::optional<std::string> satzdruckmeldung(PrintResult ergebnis);
// Whether that message offers to save the sheet as PDF instead: where the sheet was not
// printed and does not wait in a queue either.
bool pdfStattDruck(PrintResult ergebnis);

// The name proposed for the sheet as a PDF file: Arbeitsblatt-2.pdf, Arbeitsblatt-2-Loesungen.pdf.
std::string pdfName(Blatt blatt, Ansicht ansicht);

// What the save dialog is asked for a PDF file, proposing `name` in `ordner`.
SaveQuestion pdfFrage(const std::string &name, const std::string &ordner);

// What the teacher is told when the PDF file could not be written: the file and why.
std::string speichermeldung(const std::string &pfad, const std::string &grund);

// What became of saving a sheet as PDF; `meldung` is what the teacher is told when it failed.
struct PdfGespeichert {
    enum class Ausgang { Abgebrochen, Gespeichert, Fehlgeschlagen };
    Ausgang ausgang = Ausgang::Abgebrochen;
    std::string pfad;
    std::string meldung;
};

// The sheet as `ansicht` shows it, as the A4 page "Drucken" would print, saved where the
// teacher says in the dialog, which proposes pdfName(blatt, ansicht) in `ordner`, and
// written by `schreiben`.
PdfGespeichert alsPdfSpeichern(Blatt blatt, const Blattzahlen &zahlen, Ansicht ansicht, SaveDialogs &dialoge,
                               const std::string &ordner, const FileWriter &schreiben);
