// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "clock/uhr.h"
#include "core/bildschirm.h"
#include "exercises/stufenspalte.h"

class HScrollBar;
class Label;
class PictureArea;
class QPushButton;

// "Uhr ablesen": read a random clock.
class Form3 : public Bildschirm {
    Q_OBJECT
public:
    explicit Form3(Kontext k);

    // The client area in twips, the column of levels at its right included; the tallest of
    // the program's screens.
    static constexpr int clientBreite = 6510 + Stufenspalte::breite;
    static constexpr int clientHoehe = 8730;

    void vomHauptfenster() override;

    // A new random clock; the entry goes back to 0 h 0 min.
    void zufallsuhr();

    const Uhr &uhr() const { return m_uhr; }

    PictureArea *Bild1;      // the clock
    Label *Bezeichnung1;     // entered hour, two digits
    Label *Bezeichnung3;     // entered minute, two digits
    Label *Bezeichnung2;     // entered hour + 12
    Label *Bezeichnung4;     // entered minute, two digits
    HScrollBar *HBildlauf1;  // hours 0-11
    HScrollBar *HBildlauf2;  // minutes 0-59
    QPushButton *Befehl1;    // "Abbruch"
    QPushButton *Befehl3;    // "N e u"
    QPushButton *Befehl2;    // "Eingabe"
    Stufenspalte *stufen;    // "Stufe": the level, shared with "Uhr stellen"

protected:
    void geoeffnet() override;

private:
    void HBildlauf1_Change(int position);
    void HBildlauf2_Change(int position);
    void Befehl2_Click();
    void Befehl3_Click();
    void stufeGewaehlt(Uhrstufe stufe);
    // The face anew, with the hands where they stand.
    void zifferblatt();

    Uhr m_uhr;
};
