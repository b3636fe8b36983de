// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "worksheets/form7.h"

#include "core/modul1.h"
#include "core/modus.h"
#include "core/zahltext.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/label.h"
#include "ui/message_boxes.h"
#include "ui/printer.h"
#include "ui/text_surface.h"
#include "worksheets/blatt.h"

#include <QPushButton>

namespace {
const char *const titel = "VEK-Uhr: Arbeitsblatt";

// The sheet Modul1::modus names: 72 sheet 2, any other code sheet 1.
Blatt blattVonModus(int code)
{
    return code == modus::blatt2 ? Blatt::Blatt2 : Blatt::Blatt1;
}
}  // namespace

Form7::Form7(Kontext k, Printer &drucker)
    : Bildschirm(k, "Arbeitsblatt", 6510, 7725, farbe::hellcyan)
    , m_drucker(drucker)
{
    flaeche = new TextSurface(this, arial(8.25), farbe::dunkelblau);
    flaeche->setObjectName(QStringLiteral("flaeche"));
    const QFont schrift = msSansSerif(9.75);
    Befehl1 = rueckknopf("Abbruch", 240, 240, 1215, 375, schrift, "Befehl1");
    Befehl2 = addButton("Blatt 1", 240, 840, 1215, 375, schrift, "Befehl2");
    Befehl3 = addButton("Drucken", 240, 2040, 1215, 375, schrift, "Befehl3");
    Befehl4 = addButton("Blatt 2", 240, 1440, 1215, 375, schrift, "Befehl4");
    setTabOrder(Befehl1, Befehl2);
    setTabOrder(Befehl2, Befehl3);
    setTabOrder(Befehl3, Befehl4);
    // Under "Drucken", left of the sheet's text, so nothing moves when it shows.
    wartehinweis = new Label(this, "Bitte warten …", 240, 2520, 1695, 255,
                             {.font = arial(8.25), .textColour = farbe::dunkelblau}, "wartehinweis");
    wartehinweis->hide();

    connect(Befehl2, &QPushButton::clicked, this, &Form7::Befehl2_Click);
    connect(Befehl3, &QPushButton::clicked, this, &Form7::Befehl3_Click);
    connect(Befehl4, &QPushButton::clicked, this, &Form7::Befehl4_Click);
    connect(&m_drucker, &Printer::finished, this, &Form7::gedruckt);
}

void Form7::vomHauptfenster()
{
    show();
    m_k.m.modus = modus::blatt1;
    blattzeigen();
}

void Form7::blattzeigen()
{
    // The numbers stay in zahl, shared with the memory game, until the next sheet:
    // printing reads them from there.
    m_k.m.zahl = ::blattzeigen(blattVonModus(m_k.m.modus), m_k.zufall, *flaeche);
}

void Form7::Befehl2_Click()
{
    m_k.m.modus = modus::blatt1;
    blattzeigen();
}

void Form7::Befehl4_Click()
{
    m_k.m.modus = modus::blatt2;
    blattzeigen();
}

void Form7::Befehl3_Click()
{
    const MessageBox frage = MessageBox::question(
        titel, "      Das Arbeitsblatt drucken?" + std::string(zeilenumbruch) + "        (Arial in Schriftgröße 20)",
        MessageBox::Icon::None, MessageBox::Answer::Yes);
    if (m_k.meldungen.show(frage) != MessageBox::Answer::Yes)
        return;

    // One print at a time; the window goes on answering while the printer is asked.
    m_druckfokus = focusWidget() == Befehl3;
    Befehl3->setEnabled(false);
    wartehinweis->show();
    blattdrucken(blattVonModus(m_k.m.modus), m_k.m.zahl, m_drucker);
}

void Form7::gedruckt(PrintResult ergebnis)
{
    wartehinweis->hide();
    Befehl3->setEnabled(true);
    if (m_druckfokus)
        Befehl3->setFocus();
    const std::optional<std::string> text = druckmeldung(ergebnis);
    if (!text)
        return;
    m_k.meldungen.show(MessageBox::info(titel, *text));
}
