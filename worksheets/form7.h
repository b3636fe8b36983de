// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "core/bildschirm.h"
#include "ui/file_writer.h"
#include "worksheets/blatt.h"

#include <optional>

class Label;
class Printer;
class QPushButton;
enum class PrintResult;
class SaveDialogs;
class TextSurface;

// "Arbeitsblatt": worksheets on the screen and on paper.
class Form7 : public Bildschirm {
    Q_OBJECT
public:
    // `schreiben` writes the PDF files.
    Form7(Kontext k, Printer &drucker, SaveDialogs &dialoge, FileWriter schreiben);

    // The client area in twips.
    static constexpr int clientBreite = 6510;
    static constexpr int clientHoehe = 7725;

    void vomHauptfenster() override;

    TextSurface *flaeche;  // the sheet, written behind the buttons
    QPushButton *Befehl1;  // "Abbruch"
    QPushButton *Befehl2;  // "Blatt 1"
    QPushButton *Befehl3;  // "Drucken"
    QPushButton *Befehl4;  // "Blatt 2"
    QPushButton *Befehl5;  // "Lösungen", on the answer sheet "Aufgaben": switches what the sheet shows
    QPushButton *Befehl6;  // "Als PDF": saves the sheet as shown as a PDF file
    Label *wartehinweis;   // "Bitte warten …" while a print is on its way to the printer

private:
    // A sheet as it is shown or printed.
    struct Gezeigt {
        Blatt blatt;
        Blattzahlen zahlen;
        Ansicht ansicht;
    };

    void Befehl2_Click();
    void Befehl3_Click();
    void Befehl4_Click();
    void Befehl5_Click();
    void Befehl6_Click();
    // A new `blatt` with new numbers, its tasks shown; which and the numbers published in
    // modus and zahl.
    void blattzeigen(Blatt blatt);
    void ansichtZeigen(Ansicht ansicht);
    void gedruckt(PrintResult ergebnis);
    void speichern(const Gezeigt &blatt);

    Printer &m_drucker;
    SaveDialogs &m_dialoge;
    FileWriter m_schreiben;
    Gezeigt m_gezeigt{Blatt::Blatt1, {}, Ansicht::Aufgaben};
    // The sheet on its way to the printer: what is offered as a PDF when it did not get there.
    std::optional<Gezeigt> m_imDruck;
    bool m_druckfokus = false;
};
