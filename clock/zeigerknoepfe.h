// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "clock/zeigerschritt.h"

#include <functional>

class QPushButton;
class QWidget;
class ScreenWindow;

// The "plus"/"minus" buttons under "Stunden" and "Minuten" of a clock screen: the same
// names, size and font on the main window and on "Uhr stellen", one click one step.
struct Zeigerknoepfe {
    QPushButton *Befehl2 = nullptr;  // "minus" under "Stunden"
    QPushButton *Befehl3 = nullptr;  // "plus" under "Stunden"
    QPushButton *Befehl4 = nullptr;  // "minus" under "Minuten"
    QPushButton *Befehl5 = nullptr;  // "plus" under "Minuten"

protected:
    // One of them, "plus" or "minus", at left, top in twips, with its name.
    static QPushButton *zeigerknopf(ScreenWindow &fenster, const char *text, int left, int top,
                                    const char *name);
    // Once all four exist: each click hands its step to `schritt`.
    void zeigerknoepfeVerbinden(QWidget &fenster, const std::function<void(Zeigerschritt)> &schritt);
};
