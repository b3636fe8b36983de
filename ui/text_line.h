// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <string>
#include <utility>

// One line of text output: an empty line, or a text starting at a text column.
struct TextLine {
    int column = 0;  // 0: an empty line
    std::string text;

    static TextLine empty() { return {}; }
    static TextLine at(int column, std::string text) { return {column, std::move(text)}; }
    bool isEmpty() const { return column == 0; }
    bool operator==(const TextLine &) const = default;
};
