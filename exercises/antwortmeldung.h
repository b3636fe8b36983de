// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

class MessageBoxes;

// The right-answer and wrong-answer boxes every exercise shows after "Eingabe".
void richtigmeldung(MessageBoxes &meldungen);
void fehlermeldung(MessageBoxes &meldungen);

// The box the judgement asks for; returns `richtig`, so "Eingabe" goes on to the next
// task only once the box is closed.
bool antwortmeldung(MessageBoxes &meldungen, bool richtig);
