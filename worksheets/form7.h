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

    // The sheet is written here, behind the buttons.
    TextSurface *flaeche;
    // "Abbruch"
    QPushButton *Befehl1;
    // "Blatt 1"
    QPushButton *Befehl2;
    // "Drucken"
    QPushButton *Befehl3;
    // "Blatt 2"
    QPushButton *Befehl4;
    // "Bitte warten …" while a print is on its way to the printer
    Label *wartehinweis;

private:
    void Befehl2_Click();
    void Befehl3_Click();
    void Befehl4_Click();
    void blattzeigen();
    void gedruckt(PrintResult ergebnis);

    Printer &m_drucker;
    bool m_druckfokus = false;
};
