// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/antwortmeldung.h"

#include "ui/message_boxes.h"

namespace {
// Shows the result boxes of the exercises, both under one title, and hands the judgement back, so
// that a caller can show the box and branch on it in one call.
void meldung(MessageBoxes &meldungen, const char *text)
{
    meldungen.show(MessageBox::info("V E K - U H R", text));
}
}  // namespace

void richtigmeldung(MessageBoxes &meldungen)
{
    meldung(meldungen, "Die Aufgabe ist richtig gelöst!");
}

void fehlermeldung(MessageBoxes &meldungen)
{
    meldung(meldungen, "Fehler, bitte nochmal eingeben!");
}

bool antwortmeldung(MessageBoxes &meldungen, bool richtig)
{
    if (richtig)
        richtigmeldung(meldungen);
    else
        fehlermeldung(meldungen);
    return richtig;
}
