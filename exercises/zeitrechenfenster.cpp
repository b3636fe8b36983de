// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/zeitrechenfenster.h"

#include "core/modul1.h"
#include "exercises/antwortmeldung.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/label.h"
#include "ui/scroll_bar.h"
#include "ui/text.h"

#include <QPushButton>

using namespace colour;

// Handles entry and judgement for the time arithmetic screens. Moving a slider writes its value to
// zahlstd or zahlmin in the shared state m_k.m and has the derived screen show it. A click on
// "Eingabe" compares that pair with erwartet(), by default aufgstd and aufgmin, and the reply
// decides whether aufgabe() sets a new task. A derived screen therefore has to store the answer
// there or override erwartet().
Zeitrechenfenster::Zeitrechenfenster(Kontext k, const std::string &caption, int clientHeight,
                                     const Layout &layout)
    : Bildschirm(k, caption, clientBreite, clientHeight, lightCyan)
{
    const QFont knopf = msSansSerif(9.75);
    const Platz &a = layout.abbruch;
    const Platz &e = layout.eingabe;
    Befehl1 = rueckknopf("Abbruch", a.left, a.top, a.width, a.height, knopf, "Befehl1");
    Befehl2 = addButton("Eingabe", e.left, e.top, e.width, e.height, knopf, "Befehl2");
    connect(Befehl2, &QPushButton::clicked, this, &Zeitrechenfenster::Befehl2_Click);

    const Platz &s = layout.stunden;
    const Platz &m = layout.minuten;
    HBildlauf1 = new HScrollBar(this, 23, s.left, s.top, s.width, s.height, "HBildlauf1");
    HBildlauf2 = new HScrollBar(this, 59, m.left, m.top, m.width, m.height, "HBildlauf2");
    // A slider has no text a screen reader could name it by.
    HBildlauf1->setAccessibleName(QStringLiteral("Stunden"));
    HBildlauf2->setAccessibleName(QStringLiteral("Minuten"));
    // A drag notifies the same way as a change, so the fields follow the thumb.
    const auto stunde = [this](int wert) {
        m_k.m.zahlstd = wert;
        stundeZeigen(wert);
    };
    const auto minute = [this](int wert) {
        m_k.m.zahlmin = wert;
        minuteZeigen(wert);
    };
    connect(HBildlauf1, &QScrollBar::valueChanged, this, stunde);
    connect(HBildlauf1, &QScrollBar::sliderMoved, this, stunde);
    connect(HBildlauf2, &QScrollBar::valueChanged, this, minute);
    connect(HBildlauf2, &QScrollBar::sliderMoved, this, minute);
}

void Zeitrechenfenster::knoepfeAnlegen(int left, const std::array<const char *, 3> &texte,
                                       std::function<void(int)> gewaehlt)
{
    const QFont knopf = msSansSerif(9.75);
    Befehl3 = addButton(texte[0], left, 240, 1215, 375, knopf, "Befehl3");
    Befehl4 = addButton(texte[1], left, 600, 1215, 375, knopf, "Befehl4");
    Befehl5 = addButton(texte[2], left, 960, 1215, 375, knopf, "Befehl5");
    QPushButton *const knoepfe[] = {Befehl3, Befehl4, Befehl5};
    // Each lambda keeps its own copy of gewaehlt and i, since both are gone once this method
    // returns; a click on Befehl4, for example, calls gewaehlt(1).
    for (int i = 0; i < 3; ++i)
        connect(knoepfe[i], &QPushButton::clicked, this, [gewaehlt, i] { gewaehlt(i); });
}

Label *Zeitrechenfenster::hinweisAnlegen(const std::string &text, int left, int top, int width, int height,
                                         const char *name)
{
    const Label::Style hinweis{
        .font = msSansSerif(9.75), .textColour = darkBlue, .align = Label::Align::Centre};
    return new Label(this, text, left, top, width, height, hinweis, name);
}

Zeit Zeitrechenfenster::erwartet() const
{
    return {m_k.m.aufgstd, m_k.m.aufgmin};
}

void Zeitrechenfenster::eingabefelderLeeren()
{
    stundeZeigen(0);
    minuteZeigen(0);
}

void Zeitrechenfenster::modusWaehlen(int modus, const std::string &caption)
{
    // Code and caption come first, so both are already in place when the derived screen draws its
    // task.
    m_k.m.modus = modus;
    setCaption(caption);
    aufgabe();
}

void Zeitrechenfenster::ablegen(Zeit zeit, int &stunden, int &minuten)
{
    stunden = zeit.stunden;
    minuten = zeit.minuten;
}

void Zeitrechenfenster::eingabeZuruecksetzen()
{
    // setValue() emits valueChanged only if the value differs: going from 5 to 0 runs the lambda
    // of the constructor, while a slider already at 0 sends nothing. The direct writes below cover
    // both cases.
    HBildlauf1->setValue(0);
    HBildlauf2->setValue(0);
    m_k.m.zahlstd = 0;
    m_k.m.zahlmin = 0;
    // Has to come last, as an override may show something other than 0, which a slider's
    // notification would overwrite.
    eingabefelderLeeren();
}

void Zeitrechenfenster::Befehl2_Click()
{
    const Zeit eingabe{m_k.m.zahlstd, m_k.m.zahlmin};
    // On false the task and the entry stay as they are, so the same task can be answered again.
    if (antwortmeldung(m_k.meldungen, eingabe == erwartet()))
        aufgabe();
}
