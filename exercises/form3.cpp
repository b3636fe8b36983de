// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/form3.h"

#include "clock/zeigermitteilung.h"
#include "clock/zeitworte.h"
#include "core/modul1.h"
#include "core/modus.h"
#include "core/zahltext.h"
#include "exercises/antwortmeldung.h"
#include "exercises/fehlerhinweis.h"
#include "exercises/uhrlesen.h"
#include "exercises/uhrstellen.h"
#include "exercises/uhrstufen.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/label.h"
#include "ui/picture_area.h"
#include "ui/scroll_bar.h"
#include "ui/speech.h"

#include <QPushButton>

using namespace colour;

Form3::Form3(Kontext k)
    : Bildschirm(k, "Uhr ablesen", clientBreite, clientHoehe, lightCyan)
    , Bild1(new PictureArea(this, 240, 480, 6015, 6015, "Bild1"))
    , m_uhr(*Bild1)
{
    const QFont schrift = msSansSerif(9.75);
    setFont(schrift);
    new Label(this, "Stelle diese Uhrzeit ein und klicke auf 'Eingabe'", 240, 120, 6015, 375,
              {.font = schrift, .textColour = navy, .align = Label::Align::Centre}, "Bezeichnung9");

    const Label::Style ziffer{.font = msSansSerif(18), .align = Label::Align::Centre};
    const Label::Style punkt{.font = msSansSerif(24), .align = Label::Align::Centre};
    Label::Style zifferSchwarz = ziffer;
    zifferSchwarz.textColour = black;
    Bezeichnung1 = new Label(this, "", 1440, 6720, 615, 495, ziffer, "Bezeichnung1");
    new Label(this, ".", 2040, 6720, 255, 495, punkt, "Bezeichnung5");
    Bezeichnung3 = new Label(this, "", 2280, 6720, 615, 495, ziffer, "Bezeichnung3");
    new Label(this, "oder", 3000, 6840, 495, 255,
              {.font = schrift, .background = lightCyan, .align = Label::Align::Centre}, "Bezeichnung10");
    Bezeichnung2 = new Label(this, "", 3600, 6720, 615, 495, ziffer, "Bezeichnung2");
    new Label(this, ".", 4200, 6720, 255, 495, punkt, "Bezeichnung6");
    Bezeichnung4 = new Label(this, "", 4440, 6720, 615, 495, zifferSchwarz, "Bezeichnung4");

    const Label::Style einheit{.font = schrift, .align = Label::Align::Centre};
    new Label(this, "h", 840, 7440, 495, 255, einheit, "Bezeichnung7");
    HBildlauf1 = new HScrollBar(this, 11, 1320, 7440, 1695, 255, "HBildlauf1");
    HBildlauf2 = new HScrollBar(this, 59, 3480, 7440, 1695, 255, "HBildlauf2");
    // Neither the sliders nor the picture have a text a screen reader could name them by.
    HBildlauf1->setAccessibleName(QStringLiteral("Stunden"));
    HBildlauf2->setAccessibleName(QStringLiteral("Minuten"));
    Bild1->setAccessibleName(QStringLiteral("Uhr"));
    new Label(this, "min", 5160, 7440, 735, 255, einheit, "Bezeichnung8");

    addLine(0, 7920, clientBreite - 30, 7920);  // Linie1, above the buttons, across the screen
    Befehl1 = rueckknopf("Abbruch", 1320, 8160, 1215, 375, schrift, "Befehl1");
    Befehl3 = addButton("N e u", 2640, 8160, 1215, 375, schrift, "Befehl3");
    Befehl2 = addButton("Eingabe", 3960, 8160, 1215, 375, schrift, "Befehl2");
    stufen = new Stufenspalte(*this, [this](Uhrstufe stufe) { stufeGewaehlt(stufe); });

    // The digit row follows the thumb while it is dragged, not only on release.
    connect(HBildlauf1, &HScrollBar::valueChanged, this, &Form3::HBildlauf1_Change);
    connect(HBildlauf1, &HScrollBar::sliderMoved, this, &Form3::HBildlauf1_Change);
    connect(HBildlauf2, &HScrollBar::valueChanged, this, &Form3::HBildlauf2_Change);
    connect(HBildlauf2, &HScrollBar::sliderMoved, this, &Form3::HBildlauf2_Change);
    // Keyboard order "Abbruch", "N e u", both sliders, "Eingabe"; the window still opens
    // with the focus on "Abbruch".
    setTabOrder(Befehl3, HBildlauf1);
    setTabOrder(HBildlauf1, HBildlauf2);
    setTabOrder(HBildlauf2, Befehl2);
    // The levels after all of them.
    QWidget *vorher = Befehl2;
    for (QPushButton *knopf : stufen->knoepfe()) {
        setTabOrder(vorher, knopf);
        vorher = knopf;
    }
    connect(Befehl2, &QPushButton::clicked, this, &Form3::Befehl2_Click);
    connect(Befehl3, &QPushButton::clicked, this, &Form3::Befehl3_Click);
}

void Form3::vomHauptfenster()
{
    m_k.m.modus = modus::uhrLesen;
    show();
}

void Form3::geoeffnet()
{
    // "Uhr stellen" may have chosen another level since the last visit.
    stufen->zeigen(m_k.m.uhrstufe);
    m_uhr.ziffernWaehlen(mitZiffern(m_k.m.uhrstufe));
    zifferblatt();
    zufallsuhr();
}

void Form3::zifferblatt()
{
    const Zeigerstand stand{m_k.m.stunde, m_k.m.minute};
    zeigerMitteilen(m_k.m, stand, m_uhr.zifferblattzeichnen(stand));
}

void Form3::zufallsuhr()
{
    // The random clock's hour hand is taken away and drawn before its minute hand.
    const Zeigerstand neu = zufallszeiger(m_k.m.uhrstufe, m_k.zufall);
    zeigerMitteilen(m_k.m, neu, m_uhr.zeigen(neu, Zeigerfolge::StundeZuerst));
    HBildlauf1->setValue(0);
    HBildlauf2->setValue(0);
    // A slider already at 0 reports no change, yet the entry must read 0 h 0 min
    // whatever another screen left in zahlstd/zahlmin.
    HBildlauf1_Change(0);
    HBildlauf2_Change(0);
}

void Form3::HBildlauf1_Change(int position)
{
    m_k.m.zahlstd = position;
    const Stundenzeile zeile = stundenzeile(position);
    Bezeichnung1->setText(zeile.vormittag);
    Bezeichnung2->setText(zeile.nachmittag);
}

void Form3::HBildlauf2_Change(int position)
{
    m_k.m.zahlmin = position;
    const std::string text = zweistellig(position);
    Bezeichnung3->setText(text);
    Bezeichnung4->setText(text);
}

void Form3::Befehl2_Click()
{
    const Modul1 &m = m_k.m;
    const bool richtig = uhrzeitRichtig({m.zahlstd, m.zahlmin}, {m.zeigerstd, m.zeigermin});
    // The clock read right is said now: closing the box brings the next one. A wrong answer
    // is told what went wrong where a typical mistake fits.
    const std::string satz = richtig ? uhrform(m.zeigerstd, m.zeigermin)
                                     : ablesehinweis({m.zahlstd, m.zahlmin}, {m.zeigerstd, m.zeigermin});
    if (!satz.empty())
        m_k.sprecher.say(satz);
    if (antwortmeldung(m_k.meldungen, richtig))
        zufallsuhr();
}

void Form3::Befehl3_Click()
{
    zifferblatt();
    zufallsuhr();
}

void Form3::stufeGewaehlt(Uhrstufe stufe)
{
    // A new clock of the level at once, as by "N e u", on a face with or without numerals.
    m_k.m.uhrstufe = stufe;
    m_uhr.ziffernWaehlen(mitZiffern(stufe));
    Befehl3_Click();
}
