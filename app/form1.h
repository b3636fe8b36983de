// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "clock/uhr.h"
#include "clock/zeigergriff.h"
#include "clock/zeigerknoepfe.h"
#include "core/kontext.h"
#include "ui/screen_window.h"

#include <QTimer>
#include <string>

class Hauptmenue;
class Label;
class PictureArea;
class QPushButton;

// The main window "U h r": the large clock with its read-outs, the plus/minus and
// auto-run rows, and the menu column that opens the activities through `Hauptmenue`.
class Form1 : public ScreenWindow, public Zeigerknoepfe {
    Q_OBJECT
public:
    Form1(Kontext k, Hauptmenue &menue);

    // The client area in twips.
    static constexpr int clientBreite = 6510;
    static constexpr int clientHoehe = 6030;

    // One tick of the auto-run Zeit1.
    void Zeit1_Timer();
    // Whether the auto-run is switched on ("ein" pressed, no "aus" since).
    bool autolaufEin() const { return m_autolauf; }
    bool zeit1Laeuft() const { return Zeit1.isActive(); }

    PictureArea *Bild1;     // the main clock; a click says its time, its hands can be dragged
    QPushButton *Befehl1;   // "E n d e"
    QPushButton *Befehl11;  // "Uhr lesen"
    QPushButton *Befehl10;  // "Uhr stellen"
    QPushButton *Befehl13;  // "Zeitpunkte"
    QPushButton *Befehl14;  // "Zeitspannen"
    QPushButton *Befehl12;  // "Zeitgrößen"
    QPushButton *Befehl16;  // "Uhrmemory"
    QPushButton *Befehl15;  // "B l a t t"
    QPushButton *Befehl6;   // "ein" under "Stunden"
    QPushButton *Befehl7;   // "aus" under "Stunden"
    // Befehl3 "plus" and Befehl2 "minus" under "Stunden": Zeigerknoepfe
    Label *Bezeichnung1;   // first read-out, hour
    Label *Bezeichnung2;   // first read-out, minute
    Label *Bezeichnung3;   // second read-out, hour + 12
    Label *Bezeichnung4;   // second read-out, minute
    QPushButton *Befehl8;  // "ein" under "Minuten"
    QPushButton *Befehl9;  // "aus" under "Minuten"
    // Befehl5 "plus" and Befehl4 "minus" under "Minuten": Zeigerknoepfe

    const Uhr &uhr() const { return m_uhr; }

protected:
    void activated() override;
    void closeRequested() override;
    // No exit question over a window that is gone; the start ends the program
    // (destroyedElsewhere).
    void destroyedWhileShown() override {}
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool event(QEvent *event) override;

private:
    void Befehl1_Click();
    void Bild1_Click();
    void autolauf(bool ein);
    void weiterlaufen();
    // The main clock at `neu`, then what it shows.
    void zeigen(Zeigerstand neu);
    // The clock's hands for the other screens, the read-outs and the clock's sentence.
    void anzeigen(Zeigerstand stand, Ablesung a);

    Kontext m_k;
    Hauptmenue &m_menue;
    Uhr m_uhr;
    // While it holds a hand, the auto-run's ticks leave the clock to the child.
    Zeigergriff m_griff;
    // The clock's time in words as the hands were read last: tooltip, description and
    // what a click says.
    std::string m_satz;
    QTimer Zeit1;  // auto-run, 100 ms
    bool m_autolauf = false;
    bool m_positioniert = false;
    bool m_gerahmt = false;
    // The exit question is open: the clock stands still behind it.
    bool m_frageOffen = false;
};
