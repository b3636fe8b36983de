/*
 * Builds the main window on the first call that needs it, then switches between it and the other
 * screens by hiding and showing.
 */
#include "core/anwendung.h"

#include "core/form1.h"
#include "core/modul1.h"
#include "core/modus.h"
#include "ui/random_source.h"

#include <QPushButton>

Anwendung::Anwendung(Modul1 &m, RandomSource &zufall, MessageBoxes &meldungen,
                     std::function<void()> beenden)
    : m_m(m)
    , m_zufall(zufall)
    , m_meldungen(meldungen)
    , m_beenden(std::move(beenden))
{
}

// Defined here because destroying the unique_ptr needs the complete Form1, which the header only
// declares.
Anwendung::~Anwendung() = default;

Form1 &Anwendung::form1()
{
    if (!m_form1)
        m_form1 = std::make_unique<Form1>(kontext(), *this);
    return *m_form1;
}

QWidget &Anwendung::hauptfenster()
{
    return form1();
}

void Anwendung::zurueckZumHauptfenster(QWidget &screen)
{
    screen.hide();
    form1().show();
    form1().activateWindow();
}

void Anwendung::alleverbergen()
{
    form1().hide();
    m_zufall.reseed();
}

void Anwendung::beenden()
{
    form1().hide();
    // An empty function would throw when called; then the window is only hidden.
    if (m_beenden)
        m_beenden();
}

void Anwendung::menueVerbinden(Form1 &f)
{
    (void)f;
}
