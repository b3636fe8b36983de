// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "worksheets/form7.h"

#include "core/modul1.h"
#include "core/modus.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/label.h"
#include "ui/message_boxes.h"
#include "ui/printer.h"
#include "ui/save_dialogs.h"
#include "ui/text_surface.h"

#include <QPushButton>
#include <utility>

namespace {
const char *const titel = "VEK-Uhr: Arbeitsblatt";
}  // namespace

Form7::Form7(Kontext k, Printer &drucker, SaveDialogs &dialoge, FileWriter schreiben)
    : Bildschirm(k, "Arbeitsblatt", clientBreite, clientHoehe, colour::lightCyan)
    , m_drucker(drucker)
    , m_dialoge(dialoge)
    , m_schreiben(std::move(schreiben))
{
    flaeche = new TextSurface(this, arial(8.25), colour::darkBlue);
    flaeche->setObjectName(QStringLiteral("flaeche"));
    const QFont schrift = msSansSerif(9.75);
    Befehl1 = rueckknopf("Abbruch", 240, 240, 1215, 375, schrift, "Befehl1");
    Befehl2 = addButton("Blatt 1", 240, 840, 1215, 375, schrift, "Befehl2");
    Befehl3 = addButton("Drucken", 240, 2040, 1215, 375, schrift, "Befehl3");
    Befehl4 = addButton("Blatt 2", 240, 1440, 1215, 375, schrift, "Befehl4");
    // Below "Drucken", one step of the column further down each.
    Befehl5 = addButton("Lösungen", 240, 2640, 1215, 375, schrift, "Befehl5");
    Befehl6 = addButton("Als PDF", 240, 3240, 1215, 375, schrift, "Befehl6");
    setTabOrder(Befehl1, Befehl2);
    setTabOrder(Befehl2, Befehl3);
    setTabOrder(Befehl3, Befehl4);
    setTabOrder(Befehl4, Befehl5);
    setTabOrder(Befehl5, Befehl6);
    // Under the button column, left of the sheet's text, so nothing moves when it shows.
    wartehinweis = new Label(this, "Bitte warten …", 240, 3720, 1695, 255,
                             {.font = arial(8.25), .textColour = colour::darkBlue}, "wartehinweis");
    wartehinweis->hide();
    // Nothing to print, show or save before the first sheet.
    for (QPushButton *knopf : {Befehl3, Befehl5, Befehl6})
        knopf->setEnabled(false);

    connect(Befehl2, &QPushButton::clicked, this, &Form7::Befehl2_Click);
    connect(Befehl3, &QPushButton::clicked, this, &Form7::Befehl3_Click);
    connect(Befehl4, &QPushButton::clicked, this, &Form7::Befehl4_Click);
    connect(Befehl5, &QPushButton::clicked, this, &Form7::Befehl5_Click);
    connect(Befehl6, &QPushButton::clicked, this, &Form7::Befehl6_Click);
    connect(&m_drucker, &Printer::finished, this, &Form7::gedruckt);
}

void Form7::vomHauptfenster()
{
    show();
    blattzeigen(Blatt::Blatt1);
}

void Form7::blattzeigen(Blatt blatt)
{
    m_k.m.modus = blatt == Blatt::Blatt2 ? modus::blatt2 : modus::blatt1;
    m_gezeigt = {blatt, ::blattzeigen(blatt, m_k.zufall, *flaeche), Ansicht::Aufgaben};
    // zahl, shared with the memory game, holds them until the next sheet.
    m_k.m.zahl = m_gezeigt.zahlen;
    Befehl5->setText(QStringLiteral("Lösungen"));
    Befehl5->setEnabled(true);
    Befehl6->setEnabled(true);
    if (!m_imDruck)
        Befehl3->setEnabled(true);
}

void Form7::ansichtZeigen(Ansicht ansicht)
{
    m_gezeigt.ansicht = ansicht;
    blattanzeigen(m_gezeigt.blatt, m_gezeigt.zahlen, ansicht, *flaeche);
    Befehl5->setText(ansicht == Ansicht::Loesungen ? QStringLiteral("Aufgaben") : QStringLiteral("Lösungen"));
}

void Form7::Befehl2_Click()
{
    blattzeigen(Blatt::Blatt1);
}

void Form7::Befehl4_Click()
{
    blattzeigen(Blatt::Blatt2);
}

void Form7::Befehl5_Click()
{
    ansichtZeigen(m_gezeigt.ansicht == Ansicht::Loesungen ? Ansicht::Aufgaben : Ansicht::Loesungen);
}

void Form7::Befehl6_Click()
{
    speichern(m_gezeigt);
}

void Form7::Befehl3_Click()
{
    const MessageBox frage = MessageBox::question(titel, druckfrage(m_gezeigt.ansicht),
                                                  MessageBox::Icon::None, MessageBox::Answer::Yes);
    if (m_k.meldungen.show(frage) != MessageBox::Answer::Yes)
        return;

    // One print at a time; the window goes on answering while the printer is asked.
    m_druckfokus = focusWidget() == Befehl3;
    Befehl3->setEnabled(false);
    wartehinweis->show();
    m_imDruck = m_gezeigt;
    blattdrucken(m_imDruck->blatt, m_imDruck->zahlen, m_drucker, m_imDruck->ansicht);
}

void Form7::gedruckt(PrintResult ergebnis)
{
    wartehinweis->hide();
    Befehl3->setEnabled(true);
    if (m_druckfokus)
        Befehl3->setFocus();
    // What did not reach the printer is the sheet of the click, whatever shows by now.
    const std::optional<Gezeigt> blatt = std::exchange(m_imDruck, std::nullopt);
    const std::optional<std::string> text =
        druckmeldung(ergebnis, blatt ? blatt->ansicht : m_gezeigt.ansicht);
    if (!text)
        return;
    if (!pdfStattDruck(ergebnis) || !blatt) {
        m_k.meldungen.show(MessageBox::info(titel, *text));
        return;
    }
    if (m_k.meldungen.show(MessageBox::infoOfferingPdf(titel, *text)) == MessageBox::Answer::SaveAsPdf)
        speichern(*blatt);
}

void Form7::speichern(const Gezeigt &blatt)
{
    const PdfGespeichert ergebnis =
        alsPdfSpeichern(blatt.blatt, blatt.zahlen, blatt.ansicht, m_dialoge, documentsFolder(), m_schreiben);
    // Saved is what the teacher chose in the dialog: no word more.
    if (ergebnis.ausgang == PdfGespeichert::Ausgang::Fehlgeschlagen)
        m_k.meldungen.show(MessageBox::stop(titel, ergebnis.meldung));
}
