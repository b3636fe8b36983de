// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/form6.h"

#include "core/modul1.h"
#include "core/modus.h"
#include "core/zahltext.h"
#include "exercises/moduscodes.h"
#include "exercises/zeitspannen.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/label.h"

#include <QPushButton>

namespace {
// The level as modus shows it.
constexpr Moduscodes<Stufe, 3> stufen{{modus::spannenLeicht, modus::spannenMittel, modus::spannenSchwer}};
}  // namespace

// Lays out start time, arrow with the span above it, and end time from left to right. The time and
// span fields are created empty: no task exists until a level is chosen, and vomHauptfenster()
// does that.
Form6::Form6(Kontext k)
    : Zeitrechenfenster(
        k, "Zeitspannen", clientHoehe,
        {{120, 240, 1215, 495}, {120, 840, 1215, 495}, {1680, 2520, 1215, 255}, {3000, 2520, 1815, 255}})
{
    setFont(msSansSerif(8.25));
    // The shaft stops at 4680, 120 short of the tip at 4800 where the two strokes meet.
    addLine(1680, 2280, 4680, 2280, 2);  // Linie1, arrow shaft
    addLine(4560, 2160, 4800, 2280, 2);  // Linie2, upper stroke of the head
    addLine(4560, 2400, 4800, 2280, 2);  // Linie3, lower stroke of the head

    auswahlAnlegen<Stufe>(5160, stufenwort, [this](Stufe stufe) { stufeWaehlen(stufe); });

    const QFont gross = msSansSerif(18);
    // Numbers are right-aligned so that their last digit stands against the unit. Each unit label
    // starts 15 twips before its number field ends: the hours end at 2040 + 615 = 2655 and "h"
    // begins at 2640.
    const Label::Style zahl{.font = gross, .align = Label::Align::Right};
    const Label::Style einheit{.font = gross, .align = Label::Align::Centre};
    const Label::Style uhr{.font = msSansSerif(18, false), .align = Label::Align::Centre};
    Bezeichnung3 = hinweisAnlegen("Stelle die Zeitspanne mit den Schiebern ein und klicke auf 'EINGABE'",
                                  1440, 240, 3615, 1095, "Bezeichnung3");
    Bezeichnung1 = new Label(this, "", 0, 2040, 975, 495, zahl, "Bezeichnung1");
    // This label and uhr2 are held in locals because the font fitting below still needs them.
    // Their text stays the same from task to task.
    auto *uhr1 = new Label(this, "Uhr", 960, 2040, 615, 495, uhr, "Bezeichnung4");
    Bezeichnung6 = new Label(this, "", 2040, 1800, 615, 495, zahl, "Bezeichnung6");
    new Label(this, "h", 2640, 1800, 375, 495, einheit, "Bezeichnung7");
    Bezeichnung8 = new Label(this, "", 3000, 1800, 495, 495, zahl, "Bezeichnung8");
    new Label(this, "min", 3480, 1800, 735, 495, einheit, "Bezeichnung9");
    Bezeichnung2 = new Label(this, "", 4800, 2040, 975, 495, zahl, "Bezeichnung2");
    auto *uhr2 = new Label(this, "Uhr", 5760, 2040, 615, 495, uhr, "Bezeichnung5");
    // Every time and span field shows its widest text whole.
    for (Label *zeit : {Bezeichnung1, Bezeichnung2})
        zeit->fitFont("00.00");
    for (Label *spanne : {Bezeichnung6, Bezeichnung8})
        spanne->fitFont("00");
    for (Label *einheit : {uhr1, uhr2})
        einheit->fitFont("Uhr");
}

// Coming from the main window resets the level to "leicht", whatever was chosen on an earlier
// visit.
void Form6::vomHauptfenster()
{
    show();
    stufeWaehlen(Stufe::leicht);
}

void Form6::stufeWaehlen(Stufe stufe)
{
    // Stored before modusWaehlen() because aufgabe() draws by m_stufe; in the other order a task
    // drawn during that call would still have the old level.
    m_stufe = stufe;
    modusWaehlen(stufen.code(stufe), zeitspannentitel(stufe));
}

// The task itself is a local and ends with this call. What outlives it is the shared record, from
// which erwartet() later reads the answer, and the two time labels.
void Form6::aufgabe()
{
    eingabeZuruecksetzen();
    const Zeitspannenaufgabe a = zeitspannenaufgabe(m_stufe, m_k.zufall);
    // The span is the answer; aufgstd:aufgmin are left holding the end time.
    ablegen(a.spanne, m_k.m.lsgstd, m_k.m.lsgmin);
    ablegen(a.ende, m_k.m.aufgstd, m_k.m.aufgmin);
    Bezeichnung1->setText(anfangzeigen(a));
    Bezeichnung2->setText(endezeigen(a));
}

Zeit Form6::erwartet() const
{
    // Here the child sets the span, not a time.
    return {m_k.m.lsgstd, m_k.m.lsgmin};
}

// The hour set by the child goes into the span field over the arrow; the start and end times stay
// as aufgabe() wrote them.
void Form6::stundeZeigen(int wert)
{
    Bezeichnung6->setText(zahltext(wert));
}

void Form6::minuteZeigen(int wert)
{
    Bezeichnung8->setText(zahltext(wert));
}
