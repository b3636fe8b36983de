// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "app/anwendung.h"

#include "app/form1.h"
#include "core/fensterplatz.h"
#include "exercises/form3.h"
#include "exercises/form4.h"
#include "exercises/form5.h"
#include "exercises/form6.h"
#include "exercises/form8.h"
#include "memory/memo.h"
#include "platform/whole_file.h"
#include "ui/random_source.h"
#include "worksheets/form7.h"

#include <QFontDatabase>
#include <QScopedValueRollback>

Anwendung::Anwendung(Modul1 &m, RandomSource &zufall, MessageBoxes &meldungen, Speech &sprecher,
                     Printer &drucker, SaveDialogs &dialoge, std::function<void()> beenden,
                     ClassSetDialogs *satzdialoge, RandomSource *satznummern)
    : m_m(m)
    , m_zufall(zufall)
    , m_meldungen(meldungen)
    , m_sprecher(sprecher)
    , m_drucker(drucker)
    , m_dialoge(dialoge)
    , m_beenden(std::move(beenden))
    , m_satzdialoge(satzdialoge)
    , m_eigeneSatznummern(satznummern ? nullptr : std::make_unique<SystemRandom>())
    , m_satznummern(satznummern ? satznummern : m_eigeneSatznummern.get())
    // The font list is the largest single part of the start-up, and the first frame waits
    // for it. Read beside the building and mapping of the main window, it is there when
    // the first paint asks; Qt guards the list with its own lock.
    , m_schriftenliste([] { QFontDatabase::families(); })
{
}

Anwendung::~Anwendung() = default;

namespace {
template<typename Form, typename... Args>
Form &erstellt(std::unique_ptr<Form> &form, Args &&...args)
{
    if (!form)
        form = std::make_unique<Form>(std::forward<Args>(args)...);
    return *form;
}

template<typename Form>
void verbergen(const std::unique_ptr<Form> &form)
{
    if (form)
        form->hide();
}
}  // namespace

Form1 &Anwendung::form1()
{
    return erstellt(m_form1, kontext(), *this);
}
Form3 &Anwendung::form3()
{
    return erstellt(m_form3, kontext());
}
Form4 &Anwendung::form4()
{
    return erstellt(m_form4, kontext());
}
Form5 &Anwendung::form5()
{
    return erstellt(m_form5, kontext());
}
Form6 &Anwendung::form6()
{
    return erstellt(m_form6, kontext());
}
Form7 &Anwendung::form7()
{
    return erstellt(m_form7, kontext(), m_drucker, m_dialoge, FileWriter(writeWholeFile), m_satzdialoge,
                    m_satznummern);
}
Form8 &Anwendung::form8()
{
    return erstellt(m_form8, kontext());
}
memo &Anwendung::memospiel()
{
    return erstellt(m_memo, kontext());
}

QWidget &Anwendung::hauptfenster()
{
    return form1();
}

void Anwendung::zurueckZumHauptfenster(QWidget &screen)
{
    const QScopedValueRollback<bool> wechsel(m_wechsel, true);
    lageMerken(screen);
    screen.hide();
    form1().show();
    form1().activateWindow();
}

void Anwendung::alleverbergen()
{
    // The memory game is not among them: it hides itself when it is left.
    if (m_form1)
        lageMerken(*m_form1);
    verbergen(m_form1);
    verbergen(m_form3);
    verbergen(m_form4);
    verbergen(m_form5);
    verbergen(m_form6);
    verbergen(m_form7);
    verbergen(m_form8);
    m_zufall.reseed();
}

void Anwendung::beenden()
{
    alleverbergen();
    verbergen(m_memo);
    if (m_beenden)
        m_beenden();
}

void Anwendung::oeffnen(Aktivitaet aktivitaet)
{
    // Clicks that reach the program together (a quick double click, or clicks made while it
    // was busy) are all delivered to the main window, the later ones after it is hidden. Only
    // the first may switch: the others would hide the new screen and show it again at once,
    // and the window manager, still withdrawing it, then drops it for good while Qt believes
    // it shown.
    if (m_wechsel || !m_form1 || !m_form1->isVisible())
        return;
    Bildschirm &ziel = bildschirm(aktivitaet);
    if (ziel.isVisible())
        return;
    const QScopedValueRollback<bool> wechsel(m_wechsel, true);
    alleverbergen();
    ziel.vomHauptfenster();
}

Bildschirm &Anwendung::bildschirm(Aktivitaet aktivitaet)
{
    switch (aktivitaet) {
    case Aktivitaet::UhrLesen:
        return form3();
    case Aktivitaet::UhrStellen:
        return form8();
    case Aktivitaet::Zeitpunkte:
        return form5();
    case Aktivitaet::Zeitspannen:
        return form6();
    case Aktivitaet::Zeitgroessen:
        return form4();
    case Aktivitaet::Uhrmemory:
        return memospiel();
    case Aktivitaet::Blatt:
        break;
    }
    return form7();
}

QWidget *Anwendung::sichtbaresFenster() const
{
    QWidget *const fenster[] = {m_form1.get(), m_form3.get(), m_form4.get(), m_form5.get(),
                                m_form6.get(), m_form7.get(), m_form8.get(), m_memo.get()};
    for (QWidget *w : fenster)
        if (w && w->isVisible())
            return w;
    return nullptr;
}
