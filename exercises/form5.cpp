// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/form5.h"

#include "core/modul1.h"
#include "core/modus.h"
#include "core/zahltext.h"
#include "exercises/moduscodes.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/label.h"

#include <QPushButton>

using namespace colour;

namespace {
// The level and the operation as modus and rechenart show them.
constexpr Moduscodes<Stufe, 3> stufen{{modus::punkteLeicht, modus::punkteMittel, modus::punkteSchwer}};
constexpr Moduscodes<Rechenart, 2> rechenarten{{rechenartPlus, rechenartMinus}};
}  // namespace

// Builds the screen for calculating with points in time: a time box on each side, and between them
// an arrow with the span above it. The level and operation buttons all end in waehlen, which
// stores the choice and has aufgabe set a new task. One of the two boxes is open for the entry,
// and the operation decides which.
Form5::Form5(Kontext k)
    : Zeitrechenfenster(
        k, "Zeitpunkte", clientHoehe,
        {{120, 240, 1215, 375}, {120, 600, 1215, 375}, {1560, 2400, 1335, 255}, {3000, 2400, 1695, 255}})
{
    setFont(msSansSerif(8.25));
    addRectangle(360, 2040, 975, 375);   // Figur1, the left time box
    addRectangle(5160, 2040, 975, 375);  // Figur2, the right time box
    // The arrow points right: the shaft ends at 5040, 2280, where both strokes of the head meet.
    addLine(1440, 2280, 5040, 2280, 2);  // Linie1, arrow shaft
    addLine(5040, 2280, 4800, 2160, 2);  // Linie2, upper stroke of the head
    addLine(4800, 2400, 5040, 2280, 2);  // Linie3, lower stroke of the head

    const QFont klein = msSansSerif(8.25);
    Befehl6 = addButton(rechenartwort(Rechenart::minus), 120, 960, 615, 375, klein, "Befehl6");
    Befehl7 = addButton(rechenartwort(Rechenart::plus), 720, 960, 615, 375, klein, "Befehl7");
    // A level button keeps the operation, an operation button the level.
    auswahlAnlegen<Stufe>(5160, stufenwort, [this](Stufe stufe) { waehlen(stufe, m_rechenart); });

    const QFont zeit = msSansSerif(13.5);
    const QFont punkt = msSansSerif(24);
    const Label::Style spanne{
        .font = zeit, .background = lightGrey, .align = Label::Align::Centre, .border = true};
    const Label::Style stunde{.font = zeit, .align = Label::Align::Right};
    const Label::Style trenner{.font = punkt, .align = Label::Align::Centre};
    const Label::Style minute{.font = zeit};
    Bezeichnung1 = hinweisAnlegen("Stelle den Zeitpunkt mit den Schiebern ein und klicke auf 'EINGABE'", 1440,
                                  240, 3615, 1095, "Bezeichnung1");
    Bezeichnung8 = new Label(this, "", 1560, 1800, 3135, 375, spanne, "Bezeichnung8");
    Bezeichnung2 = new Label(this, "", 360, 2040, 375, 495, stunde, "Bezeichnung2");
    new Label(this, ".", 720, 1920, 255, 495, trenner, "Bezeichnung4");
    Bezeichnung3 = new Label(this, "", 960, 2040, 375, 495, minute, "Bezeichnung3");
    Bezeichnung5 = new Label(this, "", 5160, 2040, 375, 495, stunde, "Bezeichnung5");
    new Label(this, ".", 5520, 1920, 255, 495, trenner, "Bezeichnung7");
    Bezeichnung6 = new Label(this, "", 5760, 2040, 375, 495, minute, "Bezeichnung6");
    // The fields are still empty here, so the fit is made for two digits, the form in which the
    // entry is shown.
    for (Label *feld : {Bezeichnung2, Bezeichnung3, Bezeichnung5, Bezeichnung6})
        feld->fitFont("00");

    connect(Befehl7, &QPushButton::clicked, this, [this] { waehlen(m_stufe, Rechenart::plus); });
    connect(Befehl6, &QPushButton::clicked, this, [this] { waehlen(m_stufe, Rechenart::minus); });
}

// Each visit begins at the easy level with plus, whatever was chosen on the last one.
void Form5::vomHauptfenster()
{
    show();
    waehlen(Stufe::leicht, Rechenart::plus);
}

// Both members are set before aufgabe runs, because it reads them to make the task, and
// offenesFeld picks the box for the entry by m_rechenart. Every choice therefore brings a new
// task, even when the same button is clicked again.
void Form5::waehlen(Stufe stufe, Rechenart rechenart)
{
    m_stufe = stufe;
    m_rechenart = rechenart;
    m_k.m.modus = stufen.code(stufe);
    m_k.m.rechenart = rechenarten.code(rechenart);
    setCaption(zeitpunktetitel(stufe, rechenart));
    aufgabe();
}

void Form5::aufgabe()
{
    // The reset comes before the labels are filled, so that any text it leaves in them is replaced
    // by that of the new task.
    eingabeZuruecksetzen();
    const Zeitpunktaufgabe a = zeitpunktaufgabe(m_stufe, m_rechenart, m_k.zufall);
    // The span shown and the time the child must set.
    ablegen(a.spanne, m_k.m.lsgstd, m_k.m.lsgmin);
    // On this screen aufgstd and aufgmin hold the answer, while the span given in the task sits in
    // lsgstd and lsgmin.
    ablegen(a.gesucht, m_k.m.aufgstd, m_k.m.aufgmin);
    // All four fields are written, the open box included, so nothing of the previous task stays
    // behind.
    Bezeichnung2->setText(aufgstdlinks(a));
    Bezeichnung3->setText(aufgminlinks(a));
    Bezeichnung5->setText(aufgstdrechts(a));
    Bezeichnung6->setText(aufgminrechts(a));
    Bezeichnung8->setText(a.spannetext);
}

// Callers pass the left and right field of the same unit. Hour and minute both go through this
// choice, so they land in the same box.
Label *Form5::offenesFeld(Label *links, Label *rechts) const
{
    return offenerKasten(m_rechenart) == Kasten::links ? links : rechts;
}

void Form5::stundeZeigen(int wert)
{
    // Two digits, as times are written: 7 shows as 07.
    offenesFeld(Bezeichnung2, Bezeichnung5)->setText(zweistellig(wert));
}

void Form5::minuteZeigen(int wert)
{
    offenesFeld(Bezeichnung3, Bezeichnung6)->setText(zweistellig(wert));
}

// Puts a zero in the box with the given time as well, so that time is gone until aufgabe writes
// the fields again.
void Form5::eingabefelderLeeren()
{
    for (Label *feld : {Bezeichnung2, Bezeichnung3, Bezeichnung5, Bezeichnung6})
        feld->setText("0");
}
