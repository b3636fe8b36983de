// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "app/hauptmenue.h"
#include "core/kontext.h"
#include "core/navigation.h"

#include <functional>
#include <memory>
#include <thread>

class Bildschirm;
class ClassSetDialogs;
class Form1;
class Form3;
class Form4;
class Form5;
class Form6;
class Form7;
class Form8;
class memo;
struct Modul1;
class RandomSource;
class MessageBoxes;
class Printer;
class SaveDialogs;
class Speech;

// Owns the program's windows. Each is created on first use and afterwards only
// shown and hidden; all live for the whole run. The main window's menu and every
// screen's way back lead here.
class Anwendung : public Navigation, public Hauptmenue {
public:
    // `beenden` ends the program (tests replace it). The worksheet screen's class sets ask
    // through `satzdialoge` (none: its button does nothing) and take their numbers from
    // `satznummern` (none: a generator of their own).
    Anwendung(Modul1 &m, RandomSource &zufall, MessageBoxes &meldungen, Speech &sprecher, Printer &drucker,
              SaveDialogs &dialoge, std::function<void()> beenden, ClassSetDialogs *satzdialoge = nullptr,
              RandomSource *satznummern = nullptr);
    ~Anwendung() override;

    Form1 &form1();
    Form3 &form3();
    Form4 &form4();
    Form5 &form5();
    Form6 &form6();
    Form7 &form7();
    Form8 &form8();
    memo &memospiel();
    // The screen of `aktivitaet`.
    Bildschirm &bildschirm(Aktivitaet aktivitaet);

    // Hide the main window and every screen but the memory game; re-seed.
    void alleverbergen();
    // Only from the shown main window, and not while a switch is being made; a screen
    // already shown stays as it is.
    void oeffnen(Aktivitaet aktivitaet) override;
    void beenden() override;

    // The one window the child sees now, or none.
    QWidget *sichtbaresFenster() const;

    QWidget &hauptfenster() override;
    void zurueckZumHauptfenster(QWidget &screen) override;

    Kontext kontext() { return {m_m, m_zufall, m_meldungen, *this, m_sprecher}; }

private:
    Modul1 &m_m;
    RandomSource &m_zufall;
    MessageBoxes &m_meldungen;
    Speech &m_sprecher;
    Printer &m_drucker;
    SaveDialogs &m_dialoge;
    std::function<void()> m_beenden;
    ClassSetDialogs *m_satzdialoge;
    std::unique_ptr<RandomSource> m_eigeneSatznummern;
    RandomSource *m_satznummern;
    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<Form3> m_form3;
    std::unique_ptr<Form4> m_form4;
    std::unique_ptr<Form5> m_form5;
    std::unique_ptr<Form6> m_form6;
    std::unique_ptr<Form7> m_form7;
    std::unique_ptr<Form8> m_form8;
    std::unique_ptr<memo> m_memo;
    // A switch between the main window and a screen is being made.
    bool m_wechsel = false;
    // Reads the desktop's font list beside the start-up; joined before the windows go.
    std::jthread m_schriftenliste;
};
