// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "app/form1.h"

#include "app/hauptmenue.h"
#include "clock/zeigermitteilung.h"
#include "clock/zeigerschritt.h"
#include "clock/zeitworte.h"
#include "core/fensterplatz.h"
#include "core/modul1.h"
#include "core/zahltext.h"
#include "exercises/form3.h"
#include "ui/colours.h"
#include "ui/description.h"
#include "ui/fonts.h"
#include "ui/label.h"
#include "ui/message_boxes.h"
#include "ui/picture_area.h"
#include "ui/speech.h"
#include "ui/units.h"

#include <QEvent>
#include <QPushButton>

using namespace colour;

Form1::Form1(Kontext k, Hauptmenue &menue)
    : ScreenWindow("U h r", clientBreite, clientHoehe, lightCyan)
    , Bild1(new PictureArea(this, 240, 240, 4455, 4455, "Bild1"))
    , m_k(k)
    , m_menue(menue)
    , m_uhr(*Bild1)
    , m_griff(*Bild1, m_uhr, [this](Zeigerstand neu) { zeigen(neu); })
{
    // The window manager answers while the window is being built.
    rahmenErfragen(*this);
    // A screen reader has no text of its own to name the picture by.
    Bild1->setAccessibleName(QStringLiteral("Uhr"));
    // The hand shows the child that the clock answers a click.
    Bild1->setCursor(Qt::PointingHandCursor);
    addRectangle(120, 120, 4695, 5775, lightCyan);  // Figur4, behind the clock
    addRectangle(4920, 120, 1455, 5775);            // Shape1, around the menu column
    addRectangle(1560, 5040, 855, 375);             // Figur1, around the first read-out
    addRectangle(2520, 5040, 855, 375);             // Figur2, around the second read-out

    const QFont menu = msSansSerif(8.25);
    const QFont gross = msSansSerif(12);
    const QFont klein = msSansSerif(8.25, false);
    Befehl1 = addButton("E n d e", 5040, 240, 1215, 495, gross, "Befehl1");
    Befehl11 = addButton("Uhr lesen", 5040, 960, 1215, 495, menu, "Befehl11");
    Befehl10 = addButton("Uhr stellen", 5040, 1680, 1215, 495, menu, "Befehl10");
    Befehl13 = addButton("Zeitpunkte", 5040, 2400, 1215, 495, menu, "Befehl13");
    Befehl14 = addButton("Zeitspannen", 5040, 3120, 1215, 495, menu, "Befehl14");
    Befehl12 = addButton("Zeitgrößen", 5040, 3840, 1215, 495, menu, "Befehl12");
    Befehl16 = addButton("Uhrmemory", 5040, 4560, 1215, 495, menu, "Befehl16");
    Befehl15 = addButton("B l a t t", 5040, 5280, 1215, 495, gross, "Befehl15");

    const Label::Style zeilenkopf{
        .font = msSansSerif(9.75), .background = lightGrey, .align = Label::Align::Centre, .border = true};
    new Label(this, "Stunden", 240, 5040, 1095, 255, zeilenkopf, "Bezeichnung9");
    Befehl6 = addButton("ein", 240, 5280, 495, 255, klein, "Befehl6");
    Befehl7 = addButton("aus", 240, 5520, 495, 255, klein, "Befehl7");
    Befehl3 = zeigerknopf(*this, "plus", 720, 5280, "Befehl3");
    Befehl2 = zeigerknopf(*this, "minus", 720, 5520, "Befehl2");

    const Label::Style stunde{.font = msSansSerif(12), .background = white, .align = Label::Align::Right};
    const Label::Style punkt{
        .font = msSansSerif(13.5), .textColour = darkRed, .background = white, .align = Label::Align::Centre};
    const Label::Style minute{.font = msSansSerif(12), .textColour = darkBlue, .background = white};
    Bezeichnung1 = new Label(this, "", 1560, 5040, 375, 375, stunde, "Bezeichnung1");
    new Label(this, ".", 1920, 5040, 135, 375, punkt, "Bezeichnung5");
    Bezeichnung2 = new Label(this, "", 2040, 5040, 375, 375, minute, "Bezeichnung2");
    Bezeichnung3 = new Label(this, "", 2520, 5040, 375, 375, stunde, "Bezeichnung3");
    new Label(this, ".", 2880, 5040, 135, 375, punkt, "Bezeichnung6");
    Bezeichnung4 = new Label(this, "", 3000, 5040, 375, 375, minute, "Bezeichnung4");

    new Label(this, "Minuten", 3600, 5040, 1095, 255, zeilenkopf, "Bezeichnung10");
    Befehl8 = addButton("ein", 3600, 5280, 495, 255, klein, "Befehl8");
    Befehl9 = addButton("aus", 3600, 5520, 495, 255, klein, "Befehl9");
    Befehl5 = zeigerknopf(*this, "plus", 4080, 5280, "Befehl5");
    Befehl4 = zeigerknopf(*this, "minus", 4080, 5520, "Befehl4");

    Zeit1.setInterval(100);
    connect(&Zeit1, &QTimer::timeout, this, &Form1::Zeit1_Timer);

    zeigerknoepfeVerbinden(*this, [this](Zeigerschritt s) { zeigen(zeigerschritt(m_uhr.stand(), s)); });
    connect(Befehl6, &QPushButton::clicked, this, [this] {
        m_k.m.zeigerwahl = 'h';
        autolauf(true);
    });
    connect(Befehl8, &QPushButton::clicked, this, [this] {
        m_k.m.zeigerwahl = 'm';
        autolauf(true);
    });
    connect(Befehl7, &QPushButton::clicked, this, [this] { autolauf(false); });
    connect(Befehl9, &QPushButton::clicked, this, [this] { autolauf(false); });
    connect(Befehl1, &QPushButton::clicked, this, &Form1::Befehl1_Click);
    connect(Bild1, &PictureArea::clicked, this, &Form1::Bild1_Click);

    const auto menuepunkt = [this](QPushButton *knopf, Aktivitaet aktivitaet) {
        connect(knopf, &QPushButton::clicked, this, [this, aktivitaet] { m_menue.oeffnen(aktivitaet); });
    };
    menuepunkt(Befehl11, Aktivitaet::UhrLesen);
    menuepunkt(Befehl10, Aktivitaet::UhrStellen);
    menuepunkt(Befehl13, Aktivitaet::Zeitpunkte);
    menuepunkt(Befehl14, Aktivitaet::Zeitspannen);
    menuepunkt(Befehl12, Aktivitaet::Zeitgroessen);
    menuepunkt(Befehl16, Aktivitaet::Uhrmemory);
    menuepunkt(Befehl15, Aktivitaet::Blatt);
}

void Form1::activated()
{
    restoreClientSize();
    if (!m_positioniert) {
        aufStartplatz(*this, px(Form3::clientHoehe));
        m_positioniert = true;
    } else {
        imBildschirmHalten(*this);
    }
    // The hands where the screen shown last left them.
    const Zeigerstand stand{m_k.m.stunde, m_k.m.minute};
    anzeigen(stand, m_uhr.zifferblattzeichnen(stand));
}

bool Form1::event(QEvent *event)
{
    const bool erledigt = ScreenWindow::event(event);
    // The real frame is known once the desktop shows the window (a window manager that
    // does not announce its frame, or not in time, puts it on only then). Once the first
    // frame is out, the title bar too is kept on the screen, and the tallest screen is made
    // to fit on the first place.
    if (event->type() == QEvent::Paint && !m_gerahmt) {
        m_gerahmt = true;
        QTimer::singleShot(0, this, [this] {
            rahmenMerken(*this);
            startplatzPruefen(*this, px(Form3::clientHoehe));
        });
    }
    return erledigt;
}

void Form1::zeigen(Zeigerstand neu)
{
    anzeigen(neu, m_uhr.zeigen(neu));
}

void Form1::anzeigen(Zeigerstand stand, Ablesung a)
{
    zeigerMitteilen(m_k.m, stand, a);
    Bezeichnung1->setText(zweistellig(a.zeigerstd));
    Bezeichnung2->setText(zweistellig(a.zeigermin));
    Bezeichnung3->setText(zahltext(a.zeigerstd + 12));
    Bezeichnung4->setText(zweistellig(a.zeigermin));
    m_satz = uhrsatz(a.zeigerstd, a.zeigermin);
    setDescription(*Bild1, m_satz);
}

void Form1::Bild1_Click()
{
    if (!m_satz.empty())
        m_k.sprecher.say(m_satz);
}

void Form1::autolauf(bool ein)
{
    m_autolauf = ein;
    // The auto-run pauses while the main window is hidden: it must not turn the
    // clock of another screen.
    if (ein && isVisible())
        weiterlaufen();
    else
        Zeit1.stop();
}

void Form1::weiterlaufen()
{
    // start() on a running timer begins its interval anew: "ein" clicked faster than
    // a step would hold the clock still.
    if (!Zeit1.isActive())
        Zeit1.start();
}

void Form1::Zeit1_Timer()
{
    if (!m_autolauf || !isVisible() || m_frageOffen || m_griff.haelt())
        return;
    zeigen(autolaufschritt(m_uhr.stand(), m_k.m.zeigerwahl));
}

void Form1::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    if (m_autolauf)
        weiterlaufen();
}

void Form1::hideEvent(QHideEvent *event)
{
    Zeit1.stop();
    ScreenWindow::hideEvent(event);
}

void Form1::Befehl1_Click()
{
    const std::string text = std::string("Dieses Programm jetzt beenden?") + zeilenumbruch + zeilenumbruch
                           + "Uhr - ein Lernprogramm zum Uhrlesen und Rechnen mit Zeiten" + zeilenumbruch
                           + "Viel Spaß beim Üben!";
    const MessageBox frage =
        MessageBox::question("V E K - U h r", text, MessageBox::Icon::Stop, MessageBox::Answer::No);
    // Qt goes on delivering timer ticks while a box is open; no handler may run then.
    m_frageOffen = true;
    const MessageBox::Answer antwort = m_k.meldungen.show(frage);
    m_frageOffen = false;
    if (antwort == MessageBox::Answer::Yes)
        m_menue.beenden();
}

void Form1::closeRequested()
{
    Befehl1_Click();
}
