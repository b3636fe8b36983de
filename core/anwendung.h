#pragma once

#include "core/kontext.h"
#include "core/navigation.h"

#include <functional>
#include <memory>

class Form1;
struct Modul1;
class RandomSource;
class MessageBoxes;

// Owns the program's windows. Each is created on first use and afterwards only
// shown and hidden; all live for the whole run.
class Anwendung : public Navigation {
public:
    // `beenden` ends the program (tests replace it).
    Anwendung(Modul1 &m, RandomSource &zufall, MessageBoxes &meldungen,
              std::function<void()> beenden);
    ~Anwendung() override;

    Form1 &form1();

    // The menu column of the main window: each button hides everything, re-seeds
    // and opens its screen.
    void menueVerbinden(Form1 &form1);

    // Hide the main window and every screen but the memory game; re-seed.
    void alleverbergen();
    // "Ja" to the exit question.
    void beenden();

    QWidget &hauptfenster() override;
    void zurueckZumHauptfenster(QWidget &screen) override;

    Kontext kontext() { return {m_m, m_zufall, m_meldungen, *this}; }

private:
    Modul1 &m_m;
    RandomSource &m_zufall;
    MessageBoxes &m_meldungen;
    std::function<void()> m_beenden;
    std::unique_ptr<Form1> m_form1;
};
