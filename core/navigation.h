// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "core/fensterplatz.h"

#include <QWidget>

// What a screen needs from the main window: where to open, and the way back.
class Navigation {
public:
    virtual ~Navigation() = default;
    // The main window, hidden or not.
    virtual QWidget &hauptfenster() = 0;
    // Hide `screen` and show the main window again (whose activation redraws its clock).
    virtual void zurueckZumHauptfenster(QWidget &screen) = 0;

    // Put `screen` at the main window's place, or as near as the screen allows. The client
    // areas are made to coincide: a window's frame is known only once it is shown, so
    // moving by frame positions lands a first-shown window off by its title bar.
    void aufHauptfensterplatz(QWidget &screen) { aufPlatzVon(screen, hauptfenster()); }
};
