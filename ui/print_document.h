// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/text_line.h"

#include <string>
#include <vector>

// One printed document: text lines by column in one font, from the top-left corner
// of the printable area; the lines' overlays in that font's bold, dark red.
struct PrintDocument {
    std::string title;
    std::string fontName;
    double points = 0;
    std::vector<TextLine> lines;
};
