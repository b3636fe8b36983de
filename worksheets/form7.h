// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "core/bildschirm.h"
#include "ui/file_writer.h"
#include "worksheets/blatt.h"
#include "worksheets/klassensatz.h"

#include <QTimer>
#include <memory>
#include <optional>
#include <string>

class ClassSetDialogs;
class Label;
class PdfMaker;
class Printer;
class QProgressBar;
class QPushButton;
class RandomSource;
enum class PrintResult;
class SaveDialogs;
class TextSurface;

// "Arbeitsblatt": worksheets on the screen and on paper.
class Form7 : public Bildschirm {
    Q_OBJECT
public:
    // `schreiben` writes the PDF files. "Klassensatz" asks through `satzdialoge` (none: the
    // button does nothing) and takes the sets' numbers from `satznummern`, a source of their
    // own, so that no other draw changes for a set.
    Form7(Kontext k, Printer &drucker, SaveDialogs &dialoge, FileWriter schreiben,
          ClassSetDialogs *satzdialoge = nullptr, RandomSource *satznummern = nullptr);
    ~Form7() override;

    // The client area in twips.
    static constexpr int clientBreite = 6510;
    static constexpr int clientHoehe = 7725;

    void vomHauptfenster() override;
    // How long a class set is made before its progress shows (tests shorten it).
    void fortschrittNach(int ms) { m_satzAnzeige.setInterval(ms); }

    TextSurface *flaeche;       // the sheet, written behind the buttons
    QPushButton *Befehl1;       // "Abbruch"
    QPushButton *Befehl2;       // "Blatt 1"
    QPushButton *Befehl3;       // "Drucken"
    QPushButton *Befehl4;       // "Blatt 2"
    QPushButton *Befehl5;       // "Lösungen", on the answer sheet "Aufgaben": switches what the sheet shows
    QPushButton *Befehl6;       // "Als PDF": saves the sheet as shown as a PDF file
    QPushButton *Befehl7;       // "Klassensatz": different sheets for a class, with their answers
    Label *wartehinweis;        // "Bitte warten …" while a print is on its way to the printer
    QProgressBar *fortschritt;  // how much of a class set is made, when that takes a while
    QPushButton *Befehl8;       // "Abbrechen": drops the class set being made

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
    void Befehl7_Click();
    void Befehl8_Click();
    // A new `blatt` with new numbers, its tasks shown; which and the numbers published in
    // modus and zahl.
    void blattzeigen(Blatt blatt);
    void ansichtZeigen(Ansicht ansicht);
    void gedruckt(PrintResult ergebnis);
    void speichern(const Gezeigt &blatt);
    void satzSpeichern(const Klassensatz &satz);
    void satzDrucken(const Klassensatz &satz);
    // The printer making a job's pages.
    void seitenGemacht(int fertig, int gesamt);
    void satzGemacht(const QByteArray &pdf);
    // The progress of a set shows once it has taken half a second.
    void satzBegonnen();
    void satzFortschritt(int fertig, int gesamt);
    void satzVorbei();
    // "Drucken" and "Klassensatz" as what is under way allows.
    void knoepfeFreigeben();

    Printer &m_drucker;
    SaveDialogs &m_dialoge;
    FileWriter m_schreiben;
    Gezeigt m_gezeigt{Blatt::Blatt1, {}, Ansicht::Aufgaben};
    // The sheet on its way to the printer: what is offered as a PDF when it did not get there.
    std::optional<Gezeigt> m_imDruck;
    bool m_druckfokus = false;
    ClassSetDialogs *m_satzdialoge;
    RandomSource *m_satznummern;
    std::unique_ptr<PdfMaker> m_satzPdf;
    // Where the set being made is to be written.
    std::string m_satzPfad;
    // The set on its way to the printer: what is offered as a PDF when it did not get there.
    std::optional<Klassensatz> m_satzImDruck;
    bool m_satzfokus = false;
    QTimer m_satzAnzeige;
};
