// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/zeitgroessen.h"

#include "core/modul1.h"
#include "core/modus.h"
#include "core/zahltext.h"
#include "exercises/zeitrechnung.h"
#include "ui/message_boxes.h"
#include "ui/random_source.h"

#include <algorithm>

const std::array<Bruchteil, bruchteilanzahl> bruchteile{{
    {"eine halbe Stunde", 30},
    {"ein Drittel", 20},
    {"zwei Drittel", 40},
    {"ein Viertel", 15},
    {"zwei Viertel", 30},
    {"drei Viertel", 45},
    {"ein Fünftel", 12},
    {"zwei Fünftel", 24},
    {"drei Fünftel", 36},
    {"vier Fünftel", 48},
    {"ein Sechstel", 10},
    {"zwei Sechstel", 20},
    {"drei Sechstel", 30},
    {"vier Sechstel", 40},
    {"fünf Sechstel", 50},
    {"ein Zehntel", 6},
    {"zwei Zehntel", 12},
    {"drei Zehntel", 18},
    {"vier Zehntel", 24},
    {"fünf Zehntel", 30},
    {"sechs Zehntel", 36},
    {"sieben Zehntel", 42},
    {"acht Zehntel", 48},
    {"neun Zehntel", 54},
    {"ein Zwölftel", 5},
    {"zwei Zwölftel", 10},
    {"drei Zwölftel", 15},
    {"vier Zwölftel", 20},
    {"fünf Zwölftel", 25},
    {"sechs Zwölftel", 30},
    {"sieben Zwölftel", 35},
    {"acht Zwölftel", 40},
    {"neun Zwölftel", 45},
    {"zehn Zwölftel", 50},
    {"elf Zwölftel", 55},
}};

namespace {
constexpr char unbenutzt = '0';
constexpr char benutzt = '1';

std::string stdMinAufgabe(Modul1 &m, RandomSource &zufall)
{
    const int v = 100 + zufall.below(900);
    m.aufgstd = v / 60;
    m.aufgmin = v % 60;
    return zahltextMitBlank(v) + " Minuten";
}

std::string ergaenzenAufgabe(Modul1 &m, RandomSource &zufall)
{
    const int h = zufall.below(24);
    // Never a full hour: the answer always has minutes.
    const int min = 1 + zufall.below(59);
    m.aufgstd = 23 - h;
    m.aufgmin = 60 - min;
    return "von " + uhrzeittext(h, min) + " Uhr bis 24 Uhr";
}

std::string bruchteilAufgabe(Modul1 &m, RandomSource &zufall, MessageBoxes &meldungen)
{
    // A record the order never wrote (another screen's text) would make the draw
    // below run forever; it starts the order afresh instead.
    if (m.zeittext.size() != bruchteilanzahl
        || m.zeittext.find_first_not_of("01") != std::string::npos)
        reihenfolgeneu(m);

    if (std::all_of(m.zeittext.begin(), m.zeittext.end(), [](char c) { return c == benutzt; })) {
        // A named text, not a temporary moved into the box: GCC 12 with LTO and
        // fortify warns falsely (-Wstringop-overflow) on the moved concatenation.
        std::string text = "  Es wurden alle Aufgaben gelöst!";
        text += zeilenumbruch;
        text += "Die Reihenfolge beginnt von vorne!";
        meldungen.show({"VEK-Uhr:  Bruchteile", text, MessageBox::Buttons::Ok, MessageBox::Icon::None,
                        MessageBox::Answer::Ok});
        reihenfolgeneu(m);
    }

    int k = 0;
    do {
        k = zufall.below(bruchteilanzahl);
    } while (m.zeittext[static_cast<std::size_t>(k)] != unbenutzt);
    m.zeittext[static_cast<std::size_t>(k)] = benutzt;

    const Bruchteil &b = bruchteile[static_cast<std::size_t>(k)];
    m.aufgstd = 0;
    m.aufgmin = b.minuten;
    return k > 0 ? std::string(b.text) + " einer Stunde" : std::string(b.text);
}
}  // namespace

void reihenfolgeneu(Modul1 &m)
{
    m.zeittext.assign(bruchteilanzahl, unbenutzt);
}

std::string zeitgroessenaufgabe(Modul1 &m, RandomSource &zufall, MessageBoxes &meldungen)
{
    if (m.modus == modus::stdMin)
        return stdMinAufgabe(m, zufall);
    if (m.modus == modus::ergaenzen)
        return ergaenzenAufgabe(m, zufall);
    return bruchteilAufgabe(m, zufall, meldungen);
}
