// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/uhrlesen.h"

#include "core/zahltext.h"
#include "exercises/uhrstufen.h"
#include "exercises/zeit.h"

Zeigerstand zufallszeiger(Uhrstufe stufe, RandomSource &zufall)
{
    const Zeit neu = stufenzeit(stufe, zufall);
    // On "1 min" the draw is the hand's position itself, as it always was.
    return {neu.stunden, stufe == Uhrstufe::jedeMinute ? neu.minuten : minuteFuer(neu.minuten)};
}

Stundenzeile stundenzeile(int position)
{
    return {zweistellig(position), zahltext(position + 12)};
}
