// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "worksheets/blatt.h"

#include "core/zahltext.h"
#include "ui/printer.h"
#include "ui/random_source.h"
#include "ui/text_surface.h"
#include "worksheets/blattzeilen.h"

Blattzahlen blattzeigen(Blatt blatt, RandomSource &zufall, TextOutput &flaeche)
{
    zufall.reseed();
    Blattzahlen zahlen = blattzahlen(zufall);
    if (blatt == Blatt::Blatt1)
        zahlen = blatt1zahlen(zahlen, zufall);
    flaeche.clear();
    flaeche.write(blattzeilen(blatt, zahlen, bildschirmform()));
    return zahlen;
}

PrintDocument druckblatt(Blatt blatt, const Blattzahlen &zahlen)
{
    return {"Arbeitsblatt", "ARIAL", 20, blattzeilen(blatt, zahlen, druckform(blatt))};
}

void blattdrucken(Blatt blatt, const Blattzahlen &zahlen, Printer &drucker)
{
    drucker.print(druckblatt(blatt, zahlen));
}

std::optional<std::string> druckmeldung(PrintResult ergebnis)
{
    const std::string nichtGedruckt = "Das Arbeitsblatt wurde nicht gedruckt.";
    const auto zeilen = [](const std::string &erste, const char *zweite) {
        return erste + zeilenumbruch + zweite;
    };
    switch (ergebnis) {
    case PrintResult::Printed:
        return std::nullopt;
    case PrintResult::PrinterStopped:
        return zeilen("Das Arbeitsblatt wurde an den Drucker geschickt.",
                      "Der Drucker ist angehalten; das Blatt wartet, bis er wieder läuft.");
    case PrintResult::NoPrinter:
        return zeilen(nichtGedruckt, "Es ist kein Drucker eingerichtet.");
    case PrintResult::NoAnswer:
        return zeilen(nichtGedruckt, "Der Drucker antwortet nicht.");
    case PrintResult::NotAccepting:
        return zeilen(nichtGedruckt, "Der Drucker nimmt gerade keine Aufträge an.");
    case PrintResult::LoginNeeded:
        return zeilen(nichtGedruckt, "Der Drucker verlangt eine Anmeldung.");
    case PrintResult::Failed:
        break;
    }
    return zeilen(nichtGedruckt, "Der Drucker hat das Blatt nicht angenommen.");
}
