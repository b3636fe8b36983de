// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "worksheets/blatt.h"

#include "core/zahltext.h"
#include "ui/printer.h"
#include "ui/random_source.h"
#include "ui/save_dialogs.h"
#include "ui/text_surface.h"
#include "worksheets/blattzeilen.h"

// Turns the numbers of one sheet into what is done with it: lines on the screen, a print document,
// a PDF file and the German texts around printing and saving. Screen, printer and PDF share the
// local zeilen(), which builds the lines and switches their answers on or off, so tasks and
// answers come from the same numbers. Nothing is kept here between calls: the caller holds the
// Blattzahlen that blattzeigen() returns and passes them in again for a later view, print or save.
Blattzahlen blattzeigen(Blatt blatt, RandomSource &zufall, TextOutput &flaeche)
{
    // Has to come before the draw, because neueBlattzahlen() takes the source as it stands.
    zufall.reseed();
    const Blattzahlen zahlen = neueBlattzahlen(blatt, zufall);
    blattanzeigen(blatt, zahlen, Ansicht::Aufgaben, flaeche);
    return zahlen;
}

void blattanzeigen(Blatt blatt, const Blattzahlen &zahlen, Ansicht ansicht, TextOutput &flaeche)
{
    flaeche.clear();
    flaeche.write(schirmzeilen(blatt, zahlen, ansicht));
}

namespace {
// The tasks are the lines with their answers hidden: a gap too narrow for its answer in
// the font at hand is as wide on both.
std::vector<TextLine> zeilen(Blatt blatt, const Blattzahlen &zahlen, const Blattform &form, Ansicht ansicht)
{
    std::vector<TextLine> z = blattzeilen(blatt, zahlen, form);
    // Set on each line for both views, so the result does not depend on the state in which
    // blattzeilen() hands the overlays over.
    for (TextLine &zeile : z)
        zeile.overlaysShown = ansicht == Ansicht::Loesungen;
    return z;
}
}  // namespace

std::vector<TextLine> schirmzeilen(Blatt blatt, const Blattzahlen &zahlen, Ansicht ansicht)
{
    return zeilen(blatt, zahlen, bildschirmform(), ansicht);
}

PrintDocument druckblatt(Blatt blatt, const Blattzahlen &zahlen, Ansicht ansicht)
{
    const char *titel = ansicht == Ansicht::Loesungen ? "Arbeitsblatt mit Lösungen" : "Arbeitsblatt";
    // The layout depends on the sheet: druckform() gives Blatt1 column 13 and a rule of 67 dashes,
    // Blatt2 column 15 and 63 dashes.
    return {titel, "ARIAL", 20, zeilen(blatt, zahlen, druckform(blatt), ansicht)};
}

void blattdrucken(Blatt blatt, const Blattzahlen &zahlen, Printer &drucker, Ansicht ansicht)
{
    drucker.print(druckblatt(blatt, zahlen, ansicht));
}

std::string druckfrage(Ansicht ansicht)
{
    const std::string was = ansicht == Ansicht::Loesungen ? "Die Lösungen" : "Das Arbeitsblatt";
    return "      " + was + " drucken?" + zeilenumbruch + "        (Arial in Schriftgröße 20)";
}

namespace {

// `wurde` says what was printed ("Das Arbeitsblatt wurde"), `blaetter` what went to the
// printer ("das Blatt"), `wartet` that it waits in the queue ("das Blatt wartet").
std::optional<std::string> meldungNachDruck(PrintResult ergebnis, const std::string &wurde,
                                            const std::string &blaetter, const std::string &wartet)
{
    const std::string nichtGedruckt = wurde + " nicht gedruckt.";
    // Inside this function the name hides the zeilen() above; this one joins two sentences with a
    // line break.
    const auto zeilen = [](const std::string &erste, const std::string &zweite) {
        return erste + zeilenumbruch + zweite;
    };
    switch (ergebnis) {
    case PrintResult::Printed:
    case PrintResult::Cancelled:
        return std::nullopt;
    // Here the job has left the program and waits, so the text says it was sent, not that it was
    // not printed.
    case PrintResult::PrinterStopped:
        return zeilen(wurde + " an den Drucker geschickt.",
                      "Der Drucker ist angehalten; " + wartet + ", bis er wieder läuft.");
    case PrintResult::NoPrinter:
        return zeilen(nichtGedruckt, "Es ist kein Drucker eingerichtet.");
    case PrintResult::NoAnswer:
        return zeilen(nichtGedruckt, "Der Drucker antwortet nicht.");
    case PrintResult::NotAccepting:
        return zeilen(nichtGedruckt, "Der Drucker nimmt gerade keine Aufträge an.");
    case PrintResult::LoginNeeded:
        return zeilen(nichtGedruckt, "Der Drucker verlangt eine Anmeldung.");
    // Leaves the switch for the general refusal below, which also catches a value without a case
    // of its own.
    case PrintResult::Failed:
        break;
    }
    return zeilen(nichtGedruckt, "Der Drucker hat " + blaetter + " nicht angenommen.");
}

}  // namespace

std::optional<std::string> druckmeldung(PrintResult ergebnis, Ansicht ansicht)
{
    return meldungNachDruck(ergebnis,
                            ansicht == Ansicht::Loesungen ? "Die Lösungen wurden" : "Das Arbeitsblatt wurde",
                            "das Blatt", "das Blatt wartet");
}

std::optional<std::string> satzdruckmeldung(PrintResult ergebnis)
{
    return meldungNachDruck(ergebnis, "Der Klassensatz wurde", "die Blätter", "die Blätter warten");
}

bool pdfStattDruck(PrintResult ergebnis)
{
    // Names the results that need no PDF, so a result added to PrintResult later leads to the
    // offer unless it is listed here. Keep it in step with meldungNachDruck(): Printed and
    // Cancelled give no message to attach an offer to, and after PrinterStopped the job still
    // waits in the queue.
    return ergebnis != PrintResult::Printed && ergebnis != PrintResult::PrinterStopped
        && ergebnis != PrintResult::Cancelled;
}

std::string pdfName(Blatt blatt, Ansicht ansicht)
{
    return std::string("Arbeitsblatt-") + (blatt == Blatt::Blatt2 ? "2" : "1")
         + (ansicht == Ansicht::Loesungen ? "-Loesungen" : "") + ".pdf";
}

std::string speichermeldung(const std::string &pfad, const std::string &grund)
{
    return "Die Datei wurde nicht gespeichert:" + std::string(zeilenumbruch) + pfad + zeilenumbruch + grund;
}

SaveQuestion pdfFrage(const std::string &name, const std::string &ordner)
{
    return {"Als PDF speichern", ordner, name, "PDF-Dokumente", "pdf"};
}

PdfGespeichert alsPdfSpeichern(Blatt blatt, const Blattzahlen &zahlen, Ansicht ansicht, SaveDialogs &dialoge,
                               const std::string &ordner, const FileWriter &schreiben)
{
    const std::optional<std::string> pfad = dialoge.ask(pdfFrage(pdfName(blatt, ansicht), ordner));
    // Without a path the default PdfGespeichert goes back: Ausgang::Abgebrochen with empty texts,
    // and no page has been built.
    if (!pfad)
        return {};
    // savePdf() gives a reason when it fails, so a value here is the error case. The page comes
    // from druckblatt(), as in blattdrucken(), which keeps file and paper alike.
    if (const std::optional<std::string> grund =
            savePdf(*pfad, druckblatt(blatt, zahlen, ansicht), schreiben))
        return {PdfGespeichert::Ausgang::Fehlgeschlagen, *pfad, speichermeldung(*pfad, *grund)};
    return {PdfGespeichert::Ausgang::Gespeichert, *pfad, {}};
}
