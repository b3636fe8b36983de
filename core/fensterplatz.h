// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the program's windows go on the desktop: on the main window's place, and always
// inside the available area of the screen, so that the child's mouse reaches every control.

// The top-left corner for a client area of `groesse` at `client` with the frame `rahmen`,
// moved just enough that the framed window lies inside `bereich`; a window larger than
// `bereich` keeps its top-left corner inside.
QPoint clientImBereich(QPoint client, QSize groesse, const QMargins &rahmen, const QRect &bereich);

// Remembers the frame the window manager has put around the shown `fenster`. A window that
// is about to be shown has none yet; every window of the program gets the same.
void rahmenMerken(const QWidget &fenster);

// Remembers the frame and the place of the shown `fenster`, just before the program hides
// it: the next window opens on that place. Asked once the window is hidden, the windowing
// system names the place the window manager has it at while it withdraws the window, for a
// moment off by the frame (openbox moves the frame, then the client inside it).
void lageMerken(QWidget &fenster);

// Puts the client area of `fenster` on that of `vorbild`, or as near as the screen allows.
void aufPlatzVon(QWidget &fenster, const QWidget &vorbild);

// Moves `fenster` just enough to lie inside the available area of its screen.
void imBildschirmHalten(QWidget &fenster);

// The main window's first place, for a client area of `groesse` with the frame `rahmen` in
// `bereich`: in the middle across, and up and down so that the tallest screen (client height
// `hoechste`) opened on the same place fits there too with its frame, where `bereich` holds
// it (where it holds the client area only, at the top); where it cannot, in the middle.
QPoint startplatz(QSize groesse, int hoechste, const QMargins &rahmen, const QRect &bereich);

// Asks the window manager for the frame it will put around `fenster`, not yet shown, where no
// frame has been seen yet; aufStartplatz takes the answer. Asked while the window is still
// being built, the answer is there by the time it shows.
void rahmenErfragen(QWidget &fenster);

// Puts `fenster` on its first place on its screen, with the frame last seen; before the first
// window is shown, with the frame the window manager announces for it (where it does).
void aufStartplatz(QWidget &fenster, int hoechste);

// Once the frame of the just shown `fenster` is known (a window manager that announced none
// has put it on by then): back onto its first place where the tallest screen would not fit
// on its place but fits on the screen; otherwise only kept on the screen.
void startplatzPruefen(QWidget &fenster, int hoechste);
