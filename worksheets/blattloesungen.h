// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <string>
#include <vector>

// The answers of the worksheets' tasks, worked out from the sheet's numbers. Times of
// day are written "hh.mm"; one that is reached going forward and falls on midnight is
// written 24.00, as the sheet writes its end times; going back it is 00.00.

// An amount or a time in the larger unit and the rest: 5 min 45 s, or 5 h 45 min.
struct GrossUndKlein {
    int gross = 0;
    int klein = 0;
    bool operator==(const GrossUndKlein &) const = default;
};

// 345 s -> 5 min 45 s; 345 min -> 5 h 45 min.
GrossUndKlein zerlegen(int betrag);

// A value "larger unit x 100 + smaller unit" in the smaller unit: 215 -> 2 min 15 s = 135 s.
int inKleinerEinheit(int wert);

// What is missing to the next full minute or hour: 28 -> 32.
int fehltBisVoll(int teil);

// From hh.mm until the day is over: 07.28 -> 16 h 32 min; and that in minutes, 992.
GrossUndKlein restDesTages(int stunde, int minute);
int restDesTagesInMinuten(int stunde, int minute);

// The `anzahl` departures after the one at stunde.minute, every `abstand` minutes.
std::vector<std::string> spaetereAbfahrten(int stunde, int minute, int abstand, int anzahl);
// The `anzahl` departures before the one at stunde.minute, the earliest first.
std::vector<std::string> fruehereAbfahrten(int stunde, int minute, int abstand, int anzahl);

// A start time plus a span, both hours x 100 + minutes: the end time.
std::string zeitNach(int start, int spanne);
// An end time minus a span, both hours x 100 + minutes: the start time.
std::string zeitVor(int ende, int spanne);
// From a start time (hours x 100 + minutes) to a marked end time (10000 + hh.mm).
GrossUndKlein spanneBis(int start, int markiertesEnde);

// What the heading of the answer sheet carries in its run of blanks.
inline constexpr const char *loesungenTitel = "Lösungen";
