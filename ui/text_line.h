// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// Text drawn over part of a line (an answer over its gap) at that part's own place,
// while the line's text stays as it is: the bytes [begin, end) of the line's text.
// Centred, it is a title among blanks: the blanks beside its part are room for it too,
// all but half a blank next to the words on either side; where even they are too narrow,
// it stands before the line's first word.
struct TextOverlay {
    enum class Align { Right, Centre };

    std::size_t begin = 0;
    std::size_t end = 0;
    std::string text;
    Align align = Align::Right;

    bool operator==(const TextOverlay &) const = default;
};

// One line of text output: an empty line, or a text starting at a text column,
// possibly with overlays, left to right and apart. Each overlay's part is laid out wide
// enough for its text, whether the overlays are shown or not, so a line stands the same
// with and without them.
struct TextLine {
    int column = 0;  // 0: an empty line
    std::string text;
    std::vector<TextOverlay> overlays;
    bool overlaysShown = true;

    static TextLine empty() { return {}; }
    static TextLine at(int column, std::string text) { return {column, std::move(text), {}, true}; }
    bool isEmpty() const { return column == 0; }
    bool operator==(const TextLine &) const = default;

    // The line as it reads: where its overlays are shown, each overlay's part replaced by
    // its text, with a blank between it and a word beside it, so that a screen reader
    // reads "6 min 28 s", not "6min28s".
    std::string shownText() const
    {
        if (!overlaysShown)
            return text;
        std::string shown;
        std::size_t from = 0;
        for (const TextOverlay &o : overlays) {
            shown += text.substr(from, o.begin - from);
            if (!shown.empty() && shown.back() != ' ')
                shown += ' ';
            shown += o.text;
            if (o.end < text.size() && text[o.end] != ' ')
                shown += ' ';
            from = o.end;
        }
        return shown + text.substr(std::min(from, text.size()));
    }
};
