// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

class MessageBoxes;

// The right-answer and wrong-answer boxes every exercise shows after "Eingabe".
void richtigmeldung(MessageBoxes &meldungen);
void fehlermeldung(MessageBoxes &meldungen);
