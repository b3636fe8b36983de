// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/form8.h"

#include "clock/zeiger.h"
#include "clock/zeigermitteilung.h"
#include "clock/zeitworte.h"
#include "core/modul1.h"
#include "core/modus.h"
#include "exercises/antwortmeldung.h"
#include "exercises/fehlerhinweis.h"
#include "exercises/uhrstellen.h"
#include "exercises/uhrstufen.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/label.h"
#include "ui/picture_area.h"
#include "ui/speech.h"

#include <QPushButton>

using namespace colour;

Form8::Form8(Kontext k)
    : Bildschirm(k, "Uhr stellen", clientBreite, clientHoehe, lightCyan)
    , Bild1(new PictureArea(this, 240, 480, 6015, 6015, "Bild1"))
    , m_uhr(*Bild1)
    , m_griff(*Bild1, m_uhr, [this](Zeigerstand neu) { zeigen(neu); })
{
    // Only this screen and the main window set their size when they open.
    groesseBeimOeffnen();
    // A screen reader has no text of its own to name the picture by.
    Bild1->setAccessibleName(QStringLiteral("Uhr"));
    addRectangle(240, 6720, 6015, 735);  // Figur5, around the row of buttons and target

    const QFont schrift = msSansSerif(9.75);
    new Label(this, "Stelle diese Uhrzeit ein und klicke auf 'EINGABE'", 240, 120, 6015, 375,
              {.font = schrift, .textColour = navy, .background = lightCyan, .align = Label::Align::Centre},
              "Bezeichnung13");
    // The instruction reaches one pixel into the clock: keep the clock's border on top.
    Bild1->raise();
    const Label::Style zeilenkopf{.font = schrift, .background = lightGrey, .align = Label::Align::Centre};
    new Label(this, "Stunden", 360, 6840, 1215, 255, zeilenkopf, "Bezeichnung9");
    Bezeichnung14 = new Label(
        this, "", 1680, 6840, 3135, 495,
        {.font = msSansSerif(18), .background = lightCyan, .align = Label::Align::Centre}, "Bezeichnung14");
    // The hand shows the child that the target answers a click.
    Bezeichnung14->setCursor(Qt::PointingHandCursor);
    new Label(this, "Minuten", 4920, 6840, 1215, 255, zeilenkopf, "Bezeichnung10");

    Befehl2 = zeigerknopf(*this, "minus", 360, 7080, "Befehl2");
    Befehl3 = zeigerknopf(*this, "plus", 960, 7080, "Befehl3");
    Befehl4 = zeigerknopf(*this, "minus", 4920, 7080, "Befehl4");
    Befehl5 = zeigerknopf(*this, "plus", 5520, 7080, "Befehl5");
    Befehl19 = rueckknopf("Abbruch", 1320, 7680, 1215, 375, schrift, "Befehl19");
    Command1 = addButton("N e u", 2640, 7680, 1215, 375, schrift, "Command1");
    Befehl20 = addButton("Eingabe", 3960, 7680, 1215, 375, schrift, "Befehl20");
    // After every other control, also on the keyboard.
    stufen = new Stufenspalte(*this, [this](Uhrstufe stufe) { stufeGewaehlt(stufe); });

    zeigerknoepfeVerbinden(*this, [this](Zeigerschritt s) { zeigen(zeigerschritt(m_uhr.stand(), s)); });
    connect(Befehl20, &QPushButton::clicked, this, &Form8::Befehl20_Click);
    connect(Command1, &QPushButton::clicked, this, &Form8::einstellen);
    connect(Bezeichnung14, &Label::clicked, this, &Form8::Bezeichnung14_Click);
}

void Form8::vomHauptfenster()
{
    show();
    m_k.m.modus = modus::uhrStellen;
}

void Form8::geoeffnet()
{
    // "Uhr ablesen" may have chosen another level since the last visit.
    stufen->zeigen(m_k.m.uhrstufe);
    m_uhr.ziffernWaehlen(mitZiffern(m_k.m.uhrstufe));
    // Every visit starts at seven o'clock.
    zeigerMitteilen(m_k.m, siebenUhr, m_uhr.zifferblattzeichnen(siebenUhr));
    einstellen();
}

void Form8::zeigen(Zeigerstand neu)
{
    zeigerMitteilen(m_k.m, neu, m_uhr.zeigen(neu));
}

void Form8::einstellen()
{
    const Zeit ziel = stufenzeit(m_k.m.uhrstufe, m_k.zufall);
    m_k.m.zahlstd = ziel.stunden;
    m_k.m.zahlmin = ziel.minuten;
    Bezeichnung14->setText(zielzeitText(ziel.stunden, ziel.minuten));
}

void Form8::Befehl20_Click()
{
    // After a right answer the child sets the next target from where the clock stands.
    const Modul1 &m = m_k.m;
    const bool richtig = uhrzeitRichtig({m.zahlstd, m.zahlmin}, {m.zeigerstd, m.zeigermin});
    // A wrong clock is told what went wrong where a typical mistake fits.
    if (!richtig) {
        const std::string hinweis = stellhinweis({m.zahlstd, m.zahlmin}, {m.zeigerstd, m.zeigermin});
        if (!hinweis.empty())
            m_k.sprecher.say(hinweis);
    }
    if (antwortmeldung(m_k.meldungen, richtig))
        einstellen();
}

void Form8::stufeGewaehlt(Uhrstufe stufe)
{
    m_k.m.uhrstufe = stufe;
    // The face again only when its numerals come or go, with the hands where they stand.
    if (m_uhr.ziffern() != mitZiffern(stufe)) {
        m_uhr.ziffernWaehlen(mitZiffern(stufe));
        zeigerMitteilen(m_k.m, m_uhr.stand(), m_uhr.zifferblattzeichnen(m_uhr.stand()));
    }
    // A new target of the level at once, as by "N e u".
    einstellen();
}

void Form8::Bezeichnung14_Click()
{
    m_k.sprecher.say(zielsatz(m_k.m.zahlstd, m_k.m.zahlmin));
}
