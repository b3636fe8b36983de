// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/class_set_dialog.h"
#include "ui/printer.h"
#include "ui/random_source.h"
#include "worksheets/blatt.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// A class set: different sheets of one kind for every child of a class, with their
// answer sheets, drawn from the set's number alone, so that the number makes the same
// set again on every machine and in every later version.
struct Klassensatz {
    int nummer = 1000;
    Blatt blatt = Blatt::Blatt1;
    std::vector<Blattzahlen> blaetter;
};

// How many sheets a set may have, and how many the teacher is offered first.
inline constexpr int wenigsteBlaetter = 1;
inline constexpr int meisteBlaetter = 40;
inline constexpr int ueblicheBlaetter = 25;
// The numbers of sets: four digits.
inline constexpr int kleinsteSatznummer = 1000;
inline constexpr int groessteSatznummer = 9999;

// The draws of a set: std::mt19937 seeded with the set's number, each R its next 32-bit
// number divided by 2^32. The standard fixes that sequence for every library.
class Satzzufall : public RandomSource {
public:
    explicit Satzzufall(int nummer);
    double next() override;
    // A set's draws never start anew: the clock has no say in a set.
    void reseed() override {}

private:
    std::mt19937 m_engine;
};

// `anzahl` different sheets `blatt` drawn one after another from `zufall`; a sheet that
// repeats an earlier one is drawn again.
std::vector<Blattzahlen> verschiedeneBlaetter(Blatt blatt, int anzahl, RandomSource &zufall);

// The set with number `nummer`: `anzahl` (1-40) different sheets `blatt` drawn from
// Satzzufall(nummer). A larger count starts with the same sheets.
Klassensatz klassensatz(int nummer, Blatt blatt, int anzahl);

// A new number for a set, 1000-9999, from `zufall`.
int neueSatznummer(RandomSource &zufall);

// What tells a page of the set from the others: "Satz 4711 · Blatt 1 · Nr. 3 von 25", on
// an answer page with " · Lösungen". `nr` counts from 1.
std::string satzmarke(const Klassensatz &satz, int nr, Ansicht ansicht);

// The set's pages: the tasks of sheets 1 to n, then their answers in the same order,
// each page laid out as the sheet alone is printed, with its mark.
PrintPages satzseiten(const Klassensatz &satz);

// The name proposed for the set as a PDF file: Klassensatz-4711-Blatt-1.pdf.
std::string satzPdfName(const Klassensatz &satz);

// The dialog "VEK-Uhr: Klassensatz": 25 sheets of the kind `gezeigt`, the number `nummer`.
ClassSetQuestion satzfrage(Blatt gezeigt, int nummer);
// The set the dialog was answered with.
Klassensatz satzAus(const ClassSetAnswer &antwort);
