// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "app/anwendung.h"
#include "app/form1.h"
#include "core/modul1.h"
#include "platform/x11_integration.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/recording_printer.h"
#include "tests/support/recording_save_dialogs.h"
#include "tests/support/recording_speech.h"
#include "tests/support/scripted_random.h"
#include "ui/light_look.h"

// The program's look, set before its first window as at start.
struct HellesAussehen {
    HellesAussehen() { applyLightLook(); }
};

// The whole program with test services, for tests in tests/core (they link every subsystem).
struct TestAnwendung {
    HellesAussehen aussehen;
    // On an X server the windows as the program has them there.
    X11Integration x11;
    Modul1 m;
    ScriptedRandom zufall;
    RecordingMessageBoxes meldungen;
    RecordingSpeech sprecher;
    RecordingPrinter drucker;
    RecordingSaveDialogs dialoge;
    bool beendet = false;
    Anwendung app{m, zufall, meldungen, sprecher, drucker, dialoge, [this] { beendet = true; }};

    Form1 &form1() { return app.form1(); }
};
