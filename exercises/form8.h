// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "clock/uhr.h"
#include "clock/zeigerknoepfe.h"
#include "core/bildschirm.h"

class Label;
class PictureArea;
class QPushButton;

// "Uhr stellen": set the clock to a target time.
class Form8 : public Bildschirm, public Zeigerknoepfe {
    Q_OBJECT
public:
    explicit Form8(Kontext k);

    // The client area in twips.
    static constexpr int clientBreite = 6510;
    static constexpr int clientHoehe = 8295;

    void vomHauptfenster() override;

    // A new target time, shown in Bezeichnung14; the clock stays.
    void einstellen();

    const Uhr &uhr() const { return m_uhr; }

    PictureArea *Bild1;    // the clock
    Label *Bezeichnung14;  // the target time; a click says it
    // Befehl2 to Befehl5 below "Stunden" and "Minuten": Zeigerknoepfe
    QPushButton *Befehl19;  // "Abbruch"
    QPushButton *Command1;  // "N e u"
    QPushButton *Befehl20;  // "Eingabe"

protected:
    void geoeffnet() override;

private:
    void Befehl20_Click();
    void Bezeichnung14_Click();

    Uhr m_uhr;
};
