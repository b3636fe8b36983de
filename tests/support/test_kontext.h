// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "core/kontext.h"
#include "core/modul1.h"
#include "tests/support/fake_navigation.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/recording_speech.h"
#include "tests/support/scripted_random.h"

// Shared state plus test services, for tests of one screen or one task generator.
struct TestKontext {
    Modul1 m;
    ScriptedRandom zufall;
    RecordingMessageBoxes meldungen;
    FakeNavigation navigation;
    RecordingSpeech sprecher;

    Kontext kontext() { return {m, zufall, meldungen, navigation, sprecher}; }
};
