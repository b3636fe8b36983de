// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "core/anwendung.h"
#include "core/form1.h"
#include "core/modul1.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/recording_printer.h"
#include "tests/support/recording_save_dialogs.h"
#include "tests/support/recording_sprecher.h"
#include "tests/support/scripted_random.h"
#include "ui/light_look.h"

// The program's look, set before its first window as at start.
struct HellesAussehen {
    HellesAussehen() { applyLightLook(); }
};

// The whole program with test services, for tests in tests/core (they link every subsystem).
struct TestAnwendung {
    HellesAussehen aussehen;
    Modul1 m;
    ScriptedRandom zufall;
    RecordingMessageBoxes meldungen;
    RecordingSprecher sprecher;
    RecordingPrinter drucker;
    RecordingSaveDialogs dialoge;
    bool beendet = false;
    Anwendung app{m, zufall, meldungen, sprecher, drucker, dialoge, [this] { beendet = true; }};

    Form1 &form1() { return app.form1(); }
};
