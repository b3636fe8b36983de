// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "core/modul1.h"

#include <QObject>
#include <array>
#include <functional>

class QPushButton;
class ScreenWindow;

// The column of level buttons at the right of "Uhr ablesen" and "Uhr stellen": the label
// "Stufe" over one button per level, the level in use shown pressed.
class Stufenspalte : public QObject {
    Q_OBJECT
public:
    // Where the column begins, and how much wider it makes its screen, in twips: the
    // margins beside it are those beside the clock.
    static constexpr int links = 6510;
    static constexpr int breite = 1350;

    // In `fenster`, which owns it, below the top of its clock; a click on a button hands its
    // level to `gewaehlt`.
    Stufenspalte(ScreenWindow &fenster, std::function<void(Uhrstufe)> gewaehlt);

    // `stufe` pressed, the others not.
    void zeigen(Uhrstufe stufe);

    QPushButton *knopf(Uhrstufe stufe) const;
    // The buttons from "volle" down to "1 min", in the order of the keyboard.
    const std::array<QPushButton *, 5> &knoepfe() const { return m_knoepfe; }

private:
    std::array<QPushButton *, 5> m_knoepfe{};
};
