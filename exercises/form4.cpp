// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/form4.h"

#include "core/modul1.h"
#include "core/modus.h"
#include "core/zahltext.h"
#include "exercises/zeitgroessen.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/label.h"

#include <QPushButton>

using namespace farbe;

Form4::Form4(Kontext k)
    : Zeitrechenfenster(k, "Zeitgrößen", 3405,
                        {{240, 240, 1215, 495}, {240, 840, 1215, 495},
                         {240, 2760, 1695, 255}, {4560, 2760, 1695, 255}})
{
    addRectangle(2040, 2640, 2415, 495);  // Figur1, around the answer

    auswahlAnlegen(5040, "Bruchteile", "Std + Min", "Ergänzen");

    const QFont gross = msSansSerif(13.5);
    const Label::Style aufgabentext{gross, systemWindowText, std::nullopt, Label::Align::Centre, true};
    const Label::Style blau{gross, dunkelblau, std::nullopt, Label::Align::Left, false};
    const Label::Style einheit{gross, dunkelblau, std::nullopt, Label::Align::Centre, false};
    const Label::Style zahl{gross, systemWindowText, std::nullopt, Label::Align::Right, false};
    Bezeichnung1 = hinweisAnlegen("Stelle mit den Schiebern die Stunden und Minuten ein und klicke auf 'EINGABE'",
                                  1560, 240, 3375, 1095);
    Bezeichnung2 = new Label(this, "", 240, 1560, 6015, 495, aufgabentext);
    auto *istGleich = new Label(this, "ist gleich", 2640, 2160, 1335, 375, blau);  // Bezeichnung7
    // Wrapped, the second word would drop out of sight.
    istGleich->fitFont("ist gleich");
    Bezeichnung3 = new Label(this, "", 2280, 2640, 495, 375, zahl);
    new Label(this, "h", 2760, 2640, 375, 375, einheit);  // Bezeichnung5
    Bezeichnung4 = new Label(this, "", 3000, 2640, 495, 375, zahl);
    auto *min = new Label(this, "min", 3480, 2640, 615, 375, einheit);  // Bezeichnung6
    min->fitFont("min");

    connect(Befehl3, &QPushButton::clicked, this, [this] { modusWaehlen(modus::bruchteile, "Zeitgrößen (Bruchteile)"); });
    connect(Befehl4, &QPushButton::clicked, this, [this] { modusWaehlen(modus::stdMin, "Zeitgrößen (Std + Min)"); });
    connect(Befehl5, &QPushButton::clicked, this, [this] { modusWaehlen(modus::ergaenzen, "Zeitgrößen (Ergänzen)"); });
}

void Form4::vomHauptfenster()
{
    show();
    // Every visit starts a new order of fractions.
    reihenfolgeneu(m_k.m);
    modusWaehlen(modus::bruchteile, "Zeitgrößen (Bruchteile)");
}

void Form4::aufgabe()
{
    eingabeZuruecksetzen();
    Bezeichnung2->setText(zeitgroessenaufgabe(m_k.m, m_k.zufall, m_k.meldungen));
}

void Form4::stundeZeigen(int wert)
{
    Bezeichnung3->setText(zahltext(wert));
}

void Form4::minuteZeigen(int wert)
{
    Bezeichnung4->setText(zahltext(wert));
}
