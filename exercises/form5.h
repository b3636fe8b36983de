// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "exercises/zeitpunkte.h"
#include "exercises/zeitrechenfenster.h"

class Label;

// "Zeitpunkte": start + span = end, and back.
class Form5 : public Zeitrechenfenster {
    Q_OBJECT
public:
    explicit Form5(Kontext k);

    // The client height in twips.
    static constexpr int clientHoehe = 2925;

    void vomHauptfenster() override;

    QPushButton *Befehl6;  // "minus"
    QPushButton *Befehl7;  // "plus"
    Label *Bezeichnung1;   // instruction
    Label *Bezeichnung8;   // the span
    Label *Bezeichnung2;   // left box, hour
    Label *Bezeichnung3;   // left box, minute
    Label *Bezeichnung5;   // right box, hour
    Label *Bezeichnung6;   // right box, minute

protected:
    void aufgabe() override;
    void stundeZeigen(int wert) override;
    void minuteZeigen(int wert) override;
    void eingabefelderLeeren() override;

private:
    // A level or operation button: both, published in modus and rechenart, the caption
    // naming both, a new task.
    void waehlen(Stufe stufe, Rechenart rechenart);
    // The box the child fills: the right one for "plus", the left one for "minus".
    Label *offenesFeld(Label *links, Label *rechts) const;

    Stufe m_stufe = Stufe::leicht;
    Rechenart m_rechenart = Rechenart::plus;
};
