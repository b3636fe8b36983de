#pragma once

class MessageBoxes;

// The right-answer and wrong-answer boxes every exercise shows after "Eingabe".
void richtigmeldung(MessageBoxes &meldungen);
void fehlermeldung(MessageBoxes &meldungen);
