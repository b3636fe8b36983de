// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "clock/uhr.h"
#include "clock/zeigergriff.h"
#include "clock/zeigerknoepfe.h"
#include "core/bildschirm.h"
#include "exercises/stufenspalte.h"

class Label;
class PictureArea;
class QPushButton;

// "Uhr stellen": set the clock to a target time.
class Form8 : public Bildschirm, public Zeigerknoepfe {
    Q_OBJECT
public:
    explicit Form8(Kontext k);

    // The client area in twips, the column of levels at its right included.
    static constexpr int clientBreite = 6510 + Stufenspalte::breite;
    static constexpr int clientHoehe = 8295;

    void vomHauptfenster() override;

    // A new target time, shown in Bezeichnung14; the clock stays.
    void einstellen();

    const Uhr &uhr() const { return m_uhr; }

    PictureArea *Bild1;    // the clock; its hands can be dragged
    Label *Bezeichnung14;  // the target time; a click says it
    // Befehl2 to Befehl5 below "Stunden" and "Minuten": Zeigerknoepfe
    QPushButton *Befehl19;  // "Abbruch"
    QPushButton *Command1;  // "N e u"
    QPushButton *Befehl20;  // "Eingabe"
    Stufenspalte *stufen;   // "Stufe": the level, shared with "Uhr ablesen"

protected:
    void geoeffnet() override;

private:
    void Befehl20_Click();
    void Bezeichnung14_Click();
    // The clock at `neu`, and what it shows for "Eingabe".
    void zeigen(Zeigerstand neu);
    void stufeGewaehlt(Uhrstufe stufe);

    Uhr m_uhr;
    Zeigergriff m_griff;
};
