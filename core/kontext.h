#pragma once

struct Modul1;
class RandomSource;
class MessageBoxes;
class Navigation;

// What every screen works with: the shared state and the program's services.
struct Kontext {
    Modul1 &m;
    RandomSource &zufall;
    MessageBoxes &meldungen;
    Navigation &navigation;
};
