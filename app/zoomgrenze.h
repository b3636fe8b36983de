// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QMargins>
#include <QSize>
#include <QString>

#include <vector>

struct Aufruf;

// How large a zoom the screen the program starts on holds: every one of the program's
// screens with its frame inside the screen's available area, so that the child reaches
// every control.

// The client areas of all the program's screens in twips, as their layouts give them.
std::vector<QSize> bildschirmgroessen();

// The frame taken where the window manager announces none, in device pixels on a desktop of
// `desktopfaktor` device pixels to the logical pixel: 40 pixels across and 40 up and down,
// as much as title bars and borders usually take together, or more.
QMargins ersatzrahmen(double desktopfaktor);

// The largest zoom, to the hundredth, from kleinsterZoom to groessterZoom, at which every
// client area of `bildschirme` (twips) fits into `bereich` with `rahmen` around it;
// `bereich` and `rahmen` in device pixels, on a desktop that already draws `desktopfaktor`
// device pixels to the logical pixel. kleinsterZoom where not even that fits.
double groessterPassenderZoom(QSize bereich, double desktopfaktor, const QMargins &rahmen,
                              const std::vector<QSize> &bildschirme);

// The zoom a start takes.
struct Zoomwahl {
    double zoom = 1;
    // A line for standard error where the zoom asked for was made smaller; empty otherwise.
    QString hinweis;
};

// What `aufruf` asks for on a screen that holds at most `passend`: a larger factor becomes
// `passend`, and says so; "max" becomes `passend` (at most groessterZoom) silently.
Zoomwahl zoomWaehlen(const Aufruf &aufruf, double passend);

// A factor as Germans write it: "1,7", "1,25", "4".
QString zoomtext(double zoom);
