// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "clock/uhr.h"
#include "clock/zeigerknoepfe.h"
#include "core/kontext.h"
#include "ui/screen_window.h"

class Label;
class PictureArea;
class QPushButton;

// "Uhr stellen": set the clock to a target time.
class Form8 : public ScreenWindow, public Zeigerknoepfe {
    Q_OBJECT
public:
    explicit Form8(Kontext k);

    // What the main window's menu button does after hiding everything.
    void vomHauptfenster();

    // A new target time, shown in Bezeichnung14; the clock stays.
    void einstellen();

    const Uhr &uhr() const { return m_uhr; }

    PictureArea *Bild1;     // the clock
    Label *Bezeichnung14;   // the target time
    // Befehl2 to Befehl5 below "Stunden" and "Minuten": Zeigerknoepfe
    QPushButton *Befehl19;  // "Abbruch"
    QPushButton *Command1;  // "N e u"
    QPushButton *Befehl20;  // "Eingabe"

protected:
    void activated() override;
    void closeRequested() override;

private:
    void Befehl20_Click();
    void Befehl19_Click();

    Kontext m_k;
    Uhr m_uhr;
};
