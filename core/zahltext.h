// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <string>

// Number texts shared by several screens. All texts in the program are UTF-8.

// Line break inside a message text: line feed, then carriage return.
inline constexpr const char *zeilenumbruch = "\n\r";

// 7 -> "07", 0 -> "00", 23 -> "23". No sign, no blanks.
std::string zweistellig(int zahl);

// 7 -> "7": the decimal digits alone.
std::string zahltext(int zahl);

// 7 -> " 7": one blank in front, where a task text begins with a number.
std::string zahltextMitBlank(int zahl);

// 7, 5 -> "07.05": a time as every screen and sheet writes it, "hh.mm" (24.00 too).
std::string uhrzeittext(int stunde, int minute);
