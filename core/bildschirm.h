// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "core/kontext.h"
#include "ui/screen_window.h"

#include <cstdint>
#include <string>

class QFont;
class QPushButton;

// What every activity's screen does alike: it works with the shared state and services of
// its Kontext, is entered from the main window's menu, opens on the main window's place,
// and goes back to the main window by its "Abbruch" ("ENDE" in the memory game) or by the
// close control of its frame.
class Bildschirm : public ScreenWindow {
    Q_OBJECT
public:
    // What the main window's menu button does once everything is hidden: the screen's
    // fresh start, and its show.
    virtual void vomHauptfenster() = 0;

    // "Abbruch": the screen hidden, what leaving means for the shared state, the main
    // window shown again (whose activation redraws its clock).
    void zurueck();

protected:
    // Client size in twips; background 0x00BBGGRR.
    Bildschirm(Kontext k, const std::string &caption, int clientWidth, int clientHeight,
               std::uint32_t background);

    // The button that leaves the screen, at left, top, width, height in twips.
    QPushButton *rueckknopf(const std::string &caption, int left, int top, int width, int height,
                            const QFont &font, const char *name);

    // Screens that set their layout's size each time they open call this once.
    void groesseBeimOeffnen() { m_groesseBeimOeffnen = true; }

    // Each time the screen opens, once it stands on the main window's place.
    virtual void geoeffnet() {}
    // What leaving does to the shared state: modus back to 0.
    virtual void verlassen();

    Kontext m_k;

private:
    void activated() final;
    void closeRequested() final;

    bool m_groesseBeimOeffnen = false;
};
