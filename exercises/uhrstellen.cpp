// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/uhrstellen.h"

#include "core/zahltext.h"

// Formats the target time for display and compares a set clock with it, keeping no state.
std::string zielzeitText(int stunde, int minute)
{
    return zweistellig(stunde) + " . " + zweistellig(minute) + "  Uhr";
}

bool uhrzeitRichtig(Zeit ziel, Zeit gezeigt)
{
    // A target of 19 matches a shown 7 through 7 + 12, and noon, 12, matches a shown 0.
    const bool stundeRichtig = ziel.stunden == gezeigt.stunden || ziel.stunden == gezeigt.stunden + 12;
    return stundeRichtig && ziel.minuten == gezeigt.minuten;
}
