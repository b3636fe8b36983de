// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/text_line.h"
#include "worksheets/blattzahlen.h"

#include <array>
#include <vector>

// How a sheet is laid out on one medium. The screen and the paper write the same
// lines from the same pieces; only these counts differ.
struct Blattform {
    int spalte = 30;              // column of every text line
    bool ersteLeerzeile = true;   // sheet 2: the empty line before the heading
    int blanksUeberschrift = 19;  // sheet 2: blanks before "(Beachte: ..."
    int bindestriche = 59;        // the line under the heading
    int blanksNachMin = 11;       // sheet 2, lines 5-9: after "__h___min"
    // Sheet 2: blanks in front of the spans of lines 11, 14, ... 35.
    std::array<int, 9> blanksVorne{38, 33, 31, 44, 36, 36, 39, 33, 31};
};

Blattform bildschirmform();
// Arial 20 pt on paper.
Blattform druckform(Blatt blatt);

// The lines of `blatt` with the numbers `zahlen`, laid out in `form`, each built once with
// its gaps and their answers: each gap is an overlay of its line, the answer right-aligned
// over it; the heading's run of blanks carries "Lösungen", centred. A gap of blanks keeps
// one blank free next to the text on either side. The tasks are these lines with their
// overlays hidden, the answers the same lines with them shown. Draws nothing.
std::vector<TextLine> blattzeilen(Blatt blatt, const Blattzahlen &zahlen, const Blattform &form);
