// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <string>

// A time of day in German words, as a child hears it. All texts are UTF-8.

// 0-59: "null", "eins", "sechzehn", "einundzwanzig", "dreißig".
std::string zahlwort(int zahl);

// As a clock radio says it, hour 0-23, minute 0-59: "sieben Uhr dreißig",
// "neunzehn Uhr dreißig", "ein Uhr", "ein Uhr fünf", "null Uhr zwölf", "sieben Uhr eins".
std::string digitalform(int stunde, int minute);

// As people read a clock with hands, hour 0-23 taken on the dial: "halb acht",
// "Viertel vor acht", "fünf vor halb acht", "eine Minute nach sieben", "zwölf Uhr".
std::string uhrform(int stunde, int minute);

// The main clock, shown hour 0-11 (twelve o'clock 0): what it shows, then both read-outs.
// "Es ist halb acht. Das ist sieben Uhr dreißig oder neunzehn Uhr dreißig."
std::string uhrsatz(int zeigerstd, int zeigermin);

// The target of "Uhr stellen", hour 0-23: "Stelle die Uhr auf neunzehn Uhr dreißig.
// Das ist halb acht."
std::string zielsatz(int stunde, int minute);
