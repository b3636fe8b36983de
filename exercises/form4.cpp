// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/form4.h"

#include "core/modul1.h"
#include "core/modus.h"
#include "core/zahltext.h"
#include "exercises/moduscodes.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/label.h"
#include "ui/message_boxes.h"

#include <QPushButton>

using namespace colour;

namespace {
// The kind as modus shows it.
constexpr Moduscodes<Groessenart, 3> arten{{modus::bruchteile, modus::stdMin, modus::ergaenzen}};

void reihenfolgemeldung(MessageBoxes &meldungen)
{
    // A named text, not a temporary moved into the box: GCC 12 with LTO and
    // fortify warns falsely (-Wstringop-overflow) on the moved concatenation.
    std::string text = "  Es wurden alle Aufgaben gelöst!";
    text += zeilenumbruch;
    text += "Die Reihenfolge beginnt von vorne!";
    meldungen.show(MessageBox::plain("VEK-Uhr:  Bruchteile", text));
}
}  // namespace

Form4::Form4(Kontext k)
    : Zeitrechenfenster(
        k, "Zeitgrößen", clientHoehe,
        {{240, 240, 1215, 495}, {240, 840, 1215, 495}, {240, 2760, 1695, 255}, {4560, 2760, 1695, 255}})
{
    addRectangle(2040, 2640, 2415, 495);  // Figur1, around the answer

    auswahlAnlegen<Groessenart>(5040, groessenartname, [this](Groessenart art) { artWaehlen(art); });

    const QFont gross = msSansSerif(13.5);
    const Label::Style aufgabentext{.font = gross, .align = Label::Align::Centre, .border = true};
    const Label::Style blue{.font = gross, .textColour = darkBlue};
    const Label::Style einheit{.font = gross, .textColour = darkBlue, .align = Label::Align::Centre};
    const Label::Style zahl{.font = gross, .align = Label::Align::Right};
    Bezeichnung1 =
        hinweisAnlegen("Stelle mit den Schiebern die Stunden und Minuten ein und klicke auf 'EINGABE'", 1560,
                       240, 3375, 1095, "Bezeichnung1");
    Bezeichnung2 = new Label(this, "", 240, 1560, 6015, 495, aufgabentext, "Bezeichnung2");
    auto *istGleich = new Label(this, "ist gleich", 2640, 2160, 1335, 375, blue, "Bezeichnung7");
    // Wrapped, the second word would drop out of sight.
    istGleich->fitFont("ist gleich");
    Bezeichnung3 = new Label(this, "", 2280, 2640, 495, 375, zahl, "Bezeichnung3");
    new Label(this, "h", 2760, 2640, 375, 375, einheit, "Bezeichnung5");
    Bezeichnung4 = new Label(this, "", 3000, 2640, 495, 375, zahl, "Bezeichnung4");
    auto *min = new Label(this, "min", 3480, 2640, 615, 375, einheit, "Bezeichnung6");
    min->fitFont("min");
}

void Form4::vomHauptfenster()
{
    show();
    // Every visit starts a new order of fractions.
    m_reihe = reihenfolgeneu();
    artWaehlen(Groessenart::Bruchteile);
}

void Form4::artWaehlen(Groessenart art)
{
    m_art = art;
    modusWaehlen(arten.code(art), zeitgroessentitel(art));
}

void Form4::aufgabe()
{
    eingabeZuruecksetzen();
    const Zeitgroessenaufgabe a = zeitgroessenaufgabe(m_art, m_reihe, m_k.zufall);
    // The message before the new task shows.
    if (a.neueReihenfolge)
        reihenfolgemeldung(m_k.meldungen);
    m_reihe = a.reihe;
    m_k.m.zeittext = m_reihe.text();
    ablegen(a.antwort, m_k.m.aufgstd, m_k.m.aufgmin);
    Bezeichnung2->setText(a.text);
}

void Form4::stundeZeigen(int wert)
{
    Bezeichnung3->setText(zahltext(wert));
}

void Form4::minuteZeigen(int wert)
{
    Bezeichnung4->setText(zahltext(wert));
}
