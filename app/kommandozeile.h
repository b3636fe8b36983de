// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "core/modul1.h"

#include <QString>
#include <QStringList>

// What the command line asks for. Read before the application exists, because the zoom
// must be set before it starts.
struct Aufruf {
    // Set when the program ends at once: the help or the version for standard output
    // (status 0), or a German one-line error for standard error (status 2).
    bool sofortEnde = false;
    int status = 0;
    QString ausgabe;
    QString fehler;

    // How much larger every window is drawn; 1 without --zoom. Where the screen holds less,
    // the start takes less (zoomgrenze.h).
    double zoom = 1;
    // The factor as written after --zoom, empty without it.
    QString zoomText;
    // "--zoom max": as large as the screen holds, at most `zoom` (groessterZoom).
    bool zoomMax = false;

    // The level "Uhr ablesen" and "Uhr stellen" start with; every minute without --stufe.
    Uhrstufe stufe = Uhrstufe::jedeMinute;
};

constexpr double kleinsterZoom = 0.5;
constexpr double groessterZoom = 4;

// `argumente` as the program got them, its own name first. Qt's own options (-platform,
// -style, ...) are accepted and left to the application.
Aufruf kommandozeileLesen(const QStringList &argumente);

// Two zoom factors that draw the same size.
bool gleicherZoom(double a, double b);
