// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

class Uhr;

// One click on a plus/minus button under "Stunden" or "Minuten". "plus" turns the
// clock forward, which lowers the internal value.
enum class Zeigerschritt { StundePlus, StundeMinus, MinutePlus, MinuteMinus };

// Erase both hands, change and wrap, draw both hands. The minute buttons wrap only
// the minute; its carry into stunde is left to the next hour step.
void zeigerschritt(Uhr &uhr, Zeigerschritt schritt);

// One tick of the main window's auto-run: one hour or one minute forward, as
// zeigerwahl says, with both wraps.
void autolaufschritt(Uhr &uhr);
