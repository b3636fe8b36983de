// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/uhrlesen.h"

#include "core/zahltext.h"
#include "exercises/zeit.h"

Zeigerstand zufallszeiger(RandomSource &zufall)
{
    const Zeit neu = zufallszeit(zufall);
    return {neu.stunden, neu.minuten};
}

Stundenzeile stundenzeile(int position)
{
    return {zweistellig(position), zahltext(position + 12)};
}
