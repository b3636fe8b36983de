// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "exercises/zeitgroessen.h"
#include "exercises/zeitrechenfenster.h"

class Label;

// "Zeitgrößen": fractions of an hour, minutes as hours and minutes, time to midnight.
class Form4 : public Zeitrechenfenster {
    Q_OBJECT
public:
    explicit Form4(Kontext k);

    // The client height in twips.
    static constexpr int clientHoehe = 3405;

    void vomHauptfenster() override;

    Label *Bezeichnung1;  // instruction
    Label *Bezeichnung2;  // the task text
    Label *Bezeichnung3;  // entered hours
    Label *Bezeichnung4;  // entered minutes

protected:
    void aufgabe() override;
    void stundeZeigen(int wert) override;
    void minuteZeigen(int wert) override;

private:
    // A kind button: the kind, published in modus, the caption, and a task of that kind.
    void artWaehlen(Groessenart art);

    Groessenart m_art = Groessenart::Bruchteile;
    // The order of fractions, published in zeittext after every task.
    Bruchteilreihe m_reihe;
};
