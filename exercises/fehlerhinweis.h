// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "exercises/zeit.h"

#include <string>

// The sentence said with the wrong-answer box: what the typical mistake behind the answer
// was, where one fits; empty where none does. Hours count on the dial, 0-11 with twelve
// o'clock 0; `gezeigt` is what the clock's hands show.

// "Uhr ablesen": the time the child entered for the clock.
std::string ablesehinweis(Zeit eingabe, Zeit gezeigt);

// "Uhr stellen": the clock the child set for the target (hour 0-23).
std::string stellhinweis(Zeit ziel, Zeit gezeigt);
