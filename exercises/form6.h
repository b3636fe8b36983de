// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "exercises/zeitrechenfenster.h"
#include "exercises/zeitrechnung.h"

class Label;

// "Zeitspannen": the span between two times.
class Form6 : public Zeitrechenfenster {
    Q_OBJECT
public:
    explicit Form6(Kontext k);

    // The client height in twips.
    static constexpr int clientHoehe = 2910;

    void vomHauptfenster() override;

    Label *Bezeichnung3;  // instruction
    Label *Bezeichnung1;  // start time
    Label *Bezeichnung6;  // span hours as set
    Label *Bezeichnung8;  // span minutes as set
    Label *Bezeichnung2;  // end time

protected:
    void aufgabe() override;
    Zeit erwartet() const override;
    void stundeZeigen(int wert) override;
    void minuteZeigen(int wert) override;

private:
    // A level button: the level, published in modus, the caption, and a task of that level.
    void stufeWaehlen(Stufe stufe);

    Stufe m_stufe = Stufe::leicht;
};
