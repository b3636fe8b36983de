// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

struct Modul1;
class RandomSource;
class MessageBoxes;
class Navigation;
class Speech;

// What every screen works with: the shared state and the program's services.
struct Kontext {
    Modul1 &m;
    RandomSource &zufall;
    MessageBoxes &meldungen;
    Navigation &navigation;
    Speech &sprecher;
};
