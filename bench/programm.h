// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "app/anwendung.h"
#include "core/modul1.h"
#include "platform/cups_printer.h"
#include "ui/message_boxes.h"
#include "ui/random_source.h"
#include "ui/save_dialogs.h"
#include "ui/speech.h"

#include <chrono>
#include <string>

// What the benchmarks share: the program's windows with its own services, and seconds.

// Says nothing: no benchmark clicks a clock, and make bench stays quiet.
class StummerSprecher : public Speech {
public:
    void say(const std::string &) override {}
};

// The main window as the program has it.
struct Programm {
    Modul1 m;
    SystemRandom zufall;
    QtMessageBoxes meldungen;
    StummerSprecher sprecher;
    SystemPrinter drucker;
    QtSaveDialogs dialoge;
    Anwendung app{m, zufall, meldungen, sprecher, drucker, dialoge, [] {}};
};

using Uhrzeit = std::chrono::steady_clock;

inline double sekunden(Uhrzeit::duration d)
{
    return std::chrono::duration<double>(d).count();
}
