// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "core/bildschirm.h"

class Label;
class Printer;
class QPushButton;
enum class PrintResult;
class TextSurface;

// "Arbeitsblatt": worksheets on the screen and on paper.
class Form7 : public Bildschirm {
    Q_OBJECT
public:
    Form7(Kontext k, Printer &drucker);

    void vomHauptfenster() override;

    TextSurface *flaeche;   // the sheet, written behind the buttons
    QPushButton *Befehl1;   // "Abbruch"
    QPushButton *Befehl2;   // "Blatt 1"
    QPushButton *Befehl3;   // "Drucken"
    QPushButton *Befehl4;   // "Blatt 2"
    Label *wartehinweis;    // "Bitte warten …" while a print is on its way to the printer

private:
    void Befehl2_Click();
    void Befehl3_Click();
    void Befehl4_Click();
    void blattzeigen();
    void gedruckt(PrintResult ergebnis);

    Printer &m_drucker;
    bool m_druckfokus = false;
};
