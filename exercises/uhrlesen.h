// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <string>

// The hour slider stands at `position`: the hour's two forms in the digit row, "07" and "19".
struct Stundenzeile {
    std::string vormittag;
    std::string nachmittag;
};
Stundenzeile stundenzeile(int position);
