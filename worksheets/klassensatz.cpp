// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "worksheets/klassensatz.h"

#include <algorithm>

// Leads from a dialog's answer to numbered sheets and on to printable pages. satzAus passes the
// answer to klassensatz, which seeds a fresh Satzzufall and has verschiedeneBlaetter draw the
// sheets; satzseiten and satzPdfName then need only the finished set. Any change to the order or
// count of draws changes which sheets a set number yields.
Satzzufall::Satzzufall(int nummer)
    : m_engine(static_cast<std::mt19937::result_type>(nummer))
{
}

double Satzzufall::next()
{
    // The engine gives 0 to 2^32 - 1, so the result stays below 1; a draw of 2147483648 becomes
    // 0.5.
    return static_cast<double>(m_engine()) * 0x1.0p-32;
}

std::vector<Blattzahlen> verschiedeneBlaetter(Blatt blatt, int anzahl, RandomSource &zufall)
{
    std::vector<Blattzahlen> blaetter;
    // A negative count would turn into a huge size_t here; as 0 it yields an empty list.
    blaetter.reserve(static_cast<std::size_t>(std::max(anzahl, 0)));
    while (static_cast<int>(blaetter.size()) < anzahl) {
        const Blattzahlen zahlen = neueBlattzahlen(blatt, zufall);
        // A repeat is dropped but its draws stay used up. The loop ends only once `anzahl`
        // different sheets have turned up, so that many must exist.
        if (std::find(blaetter.begin(), blaetter.end(), zahlen) == blaetter.end())
            blaetter.push_back(zahlen);
    }
    return blaetter;
}

Klassensatz klassensatz(int nummer, Blatt blatt, int anzahl)
{
    Satzzufall zufall(nummer);
    return {nummer, blatt,
            verschiedeneBlaetter(blatt, std::clamp(anzahl, wenigsteBlaetter, meisteBlaetter), zufall)};
}

int neueSatznummer(RandomSource &zufall)
{
    return kleinsteSatznummer + zufall.below(groessteSatznummer - kleinsteSatznummer + 1);
}

namespace {
std::string blattnummer(Blatt blatt)
{
    return blatt == Blatt::Blatt2 ? "2" : "1";
}
}  // namespace

std::string satzmarke(const Klassensatz &satz, int nr, Ansicht ansicht)
{
    const std::string punkt = " \u00b7 ";
    return "Satz " + std::to_string(satz.nummer) + punkt + "Blatt " + blattnummer(satz.blatt) + punkt + "Nr. "
         + std::to_string(nr) + " von " + std::to_string(satz.blaetter.size())
         + (ansicht == Ansicht::Loesungen ? punkt + "Lösungen" : "");
}

PrintPages satzseiten(const Klassensatz &satz)
{
    const int n = static_cast<int>(satz.blaetter.size());
    // The numbers only: each page's lines are made when it is laid out.
    return {"Klassensatz " + std::to_string(satz.nummer) + " \u00b7 Blatt " + blattnummer(satz.blatt), 2 * n,
            [satz, n](int seite) {
                const Ansicht ansicht = seite < n ? Ansicht::Aufgaben : Ansicht::Loesungen;
                // Pages count from 0: with n = 25, page 27 is past the tasks and gives 27 % 25 + 1
                // = 3, the answers to sheet 3.
                const int nr = seite % n + 1;
                return PrintPage{
                    druckblatt(satz.blatt, satz.blaetter[static_cast<std::size_t>(nr - 1)], ansicht),
                    satzmarke(satz, nr, ansicht)};
            }};
}

std::string satzPdfName(const Klassensatz &satz)
{
    return "Klassensatz-" + std::to_string(satz.nummer) + "-Blatt-" + blattnummer(satz.blatt) + ".pdf";
}

ClassSetQuestion satzfrage(Blatt gezeigt, int nummer)
{
    ClassSetQuestion frage;
    frage.title = "VEK-Uhr: Klassensatz";
    frage.countLabel = "Wie viele verschiedene Blätter?";
    frage.minCount = wenigsteBlaetter;
    frage.maxCount = meisteBlaetter;
    frage.count = ueblicheBlaetter;
    frage.kindLabel = "Welches Blatt?";
    frage.kinds = {"Blatt 1", "Blatt 2"};
    // The index into `kinds` above; satzAus reads it back, so both must keep the same order.
    frage.kind = gezeigt == Blatt::Blatt2 ? 1 : 0;
    frage.numberLabel = "Satznummer";
    frage.minNumber = kleinsteSatznummer;
    frage.maxNumber = groessteSatznummer;
    frage.number = nummer;
    frage.saveButton = "Als PDF speichern";
    frage.printButton = "Drucken";
    frage.cancelButton = "Abbrechen";
    return frage;
}

Klassensatz satzAus(const ClassSetAnswer &antwort)
{
    // klassensatz limits the count itself but not the number, hence the clamp here.
    return klassensatz(std::clamp(antwort.number, kleinsteSatznummer, groessteSatznummer),
                       antwort.kind == 1 ? Blatt::Blatt2 : Blatt::Blatt1, antwort.count);
}
