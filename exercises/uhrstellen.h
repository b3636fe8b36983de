// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "exercises/zeit.h"

#include <string>

// "07 . 05  Uhr": the target as the child reads it.
std::string zielzeitText(int stunde, int minute);

// Whether hands showing `gezeigt` (hour 0-11, twelve o'clock 0) meet `ziel` (hour 0-23).
// The dial knows no afternoon, so the hour counts as right in its morning and its
// afternoon form.
bool uhrzeitRichtig(Zeit ziel, Zeit gezeigt);
