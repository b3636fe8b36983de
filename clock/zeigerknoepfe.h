// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

class QPushButton;
class QWidget;
class Uhr;
struct Modul1;

// Wires the "plus"/"minus" buttons under "Stunden" and "Minuten" of a clock screen:
// one click, one step of `uhr` (zeigerschritt).
void zeigerknoepfeVerbinden(QWidget &fenster, Uhr &uhr, Modul1 &m, QPushButton *stundePlus,
                            QPushButton *stundeMinus, QPushButton *minutePlus,
                            QPushButton *minuteMinus);
