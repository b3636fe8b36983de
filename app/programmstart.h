// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "app/zoomgrenze.h"

#include <QString>

#include <functional>

struct Aufruf;
class QCoreApplication;
class QWidget;

// The program as `uhr` runs it, from the command line to the end of its event loop: the
// zoom, the application, one running program per user and display, Qt's German texts, the
// light look, the icon, the services and the main window. `vorDemZeigen`, where given, gets
// the main window just before its first show (the start-up benchmark watches its first paint
// there). The exit status.
int uhrStarten(int &argc, char **argv, const std::function<void(QWidget &)> &vorDemZeigen = {});

// Before the application exists, and before anything asks the desktop: where Wayland
// offers X11 beside it (XWayland), the program runs on X11, where it places its screens on
// the main window (a Wayland client cannot place its windows), and on Wayland only if that
// X11 does not answer. A platform the user chose (QT_QPA_PLATFORM, -platform) stays, and
// so does Wayland without X11.
void plattformWaehlen(int argc, char **argv);

// Before the application exists: the zoom `aufruf` asks for, made as large as the screen
// the program starts on holds where it asks for more, or for "max". Only a start with
// --zoom measures the screen; a display that cannot be opened ends the program as below.
Zoomwahl zoomAufDemBildschirm(int argc, char **argv, const Aufruf &aufruf);

// Before the application exists: every window `zoom` times larger or smaller, layouts,
// fonts and clocks together. 1 leaves the scale as the desktop sets it.
void zoomVorbereiten(double zoom);
// Once the application exists, before the first window: Qt's own texts (message boxes,
// standard buttons) at the zoom too.
void zoomFertigstellen();

// Around the creation of the application. Qt's messages are held back meanwhile; if no
// display can be opened the program says so in one German line and ends with status 1.
void anzeigeFehlerAbfangen();
// The application exists: the held messages go out as usual, but where X11 was chosen and
// did not answer, one German line instead of Qt's about it. A display lost later ends the
// program with the same German line.
void anzeigeGefunden();
// Whether Qt's message says the display is gone: the broken connection itself, or a window
// icon refused because the broken connection allows no request at all (which can come
// first, when the icon is set just after the display went away).
bool anzeigeVerloren(QtMsgType typ, const QString &text);

// Every text Qt shows itself (standard buttons, file dialogs) in German, whatever the
// system's language. False when Qt's German translation is not installed.
bool qtTexteDeutsch(QCoreApplication &app);
