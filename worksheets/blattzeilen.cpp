// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "worksheets/blattzeilen.h"

#include "core/zahltext.h"

#include <string>

namespace {

std::string blanks(int n)
{
    return std::string(static_cast<std::size_t>(n), ' ');
}

// At least `stellen` digits: numbers that are no sheet's (all 0 before the first sheet)
// still give a line.
std::string ziffern(int wert, std::size_t stellen)
{
    std::string z = zahltext(wert);
    if (z.size() < stellen)
        z.insert(0, stellen - z.size(), '0');
    return z;
}

// Hours x 100 + minutes: everything but the last two digits, and the last two.
std::string stundenteil(int wert)
{
    const std::string z = ziffern(wert, 3);
    return z.substr(0, z.size() - 2);
}

std::string minutenteil(int wert)
{
    const std::string z = ziffern(wert, 3);
    return z.substr(z.size() - 2);
}

// A marked clock time 1hhmm: digits 2-3 and 4-5.
std::string uhrzeit(int markiert)
{
    const std::string z = ziffern(markiert, 5);
    return z.substr(1, 2) + "." + z.substr(3, 2);
}

const std::string pfeilNach = " Uhr  ------------------------------->  ";
const std::string pfeilVon = "_____Uhr  ------------------------------->  ";

class Zeilen {
public:
    explicit Zeilen(int spalte) : m_spalte(spalte) {}
    void leer() { m_zeilen.push_back(TextLine::empty()); }
    void text(std::string t) { m_zeilen.push_back(TextLine::at(m_spalte, std::move(t))); }
    std::vector<TextLine> fertig() { return std::move(m_zeilen); }

private:
    int m_spalte;
    std::vector<TextLine> m_zeilen;
};

void kopf(Zeilen &z, const Blattform &form, bool ersteLeerzeile, const std::string &beachte,
          int blanksUeberschrift)
{
    if (ersteLeerzeile)
        z.leer();
    z.text("V E K - U H R" + blanks(blanksUeberschrift) + beachte);
    z.text(std::string(static_cast<std::size_t>(form.bindestriche), '-'));
    z.leer();
}

std::vector<TextLine> blatt2(const Blattzahlen &zahl, const Blattform &form)
{
    Zeilen z(form.spalte);
    kopf(z, form, form.ersteLeerzeile, "(Beachte:  1 h = 60 min)", form.blanksUeberschrift);
    for (int i = 1; i <= 5; ++i) {
        z.text(zahltext(zahl[i]) + " min = __h___min" + blanks(form.blanksNachMin)
               + stundenteil(zahl[5 + i]) + " h " + minutenteil(zahl[5 + i]) + " min = ____min");
    }
    const auto spanne = [&](int vorne, int slot) {
        z.leer();
        z.text(blanks(vorne) + stundenteil(zahl[slot]) + " h " + minutenteil(zahl[slot]) + " min");
    };
    const auto zeit = [&](int slot) { return naechstezeit(zahl, slot); };
    const std::array<int, 9> &vorne = form.blanksVorne;

    // The end time is asked for: start times in slots 11-13, spans in 20-22.
    z.leer();
    z.text(blanks(vorne[0]) + zahltext(zahl[20]) + " min");
    z.text(zeit(11) + pfeilNach + "_____Uhr");
    spanne(vorne[1], 21);
    z.text(zeit(12) + pfeilNach + "_____Uhr");
    spanne(vorne[2], 22);
    z.text(zeit(13) + pfeilNach + "_____Uhr");

    // The span is asked for: start times in slots 14-16, end times in 26-28.
    z.leer();
    z.text(blanks(vorne[3]) + "min");
    z.text(zeit(14) + pfeilNach + uhrzeit(zahl[26]) + " Uhr");
    for (int k = 0; k < 2; ++k) {
        z.leer();
        z.text(blanks(vorne[4 + k]) + "h      min");
        z.text(zeit(15 + k) + pfeilNach + uhrzeit(zahl[27 + k]) + " Uhr");
    }

    // The start time is asked for: end times in slots 17-19, spans in 23-25.
    z.leer();
    z.text(blanks(vorne[6]) + zahltext(zahl[23]) + " min");
    z.text(pfeilVon + zeit(17) + " Uhr");
    spanne(vorne[7], 24);
    z.text(pfeilVon + zeit(18) + " Uhr");
    spanne(vorne[8], 25);
    z.text(pfeilVon + zeit(19) + " Uhr");
    return z.fertig();
}

std::vector<TextLine> blatt1(const Blattzahlen &zahl, const Blattform &form)
{
    const auto t = [](int wert) { return zahltext(wert); };
    Zeilen z(form.spalte);
    kopf(z, form, true, "(Beachte:  1 min = 60 s)", 19);
    for (int i = 1; i <= 5; ++i) {
        z.text(t(zahl[i]) + " s = __min___s" + blanks(18) + stundenteil(zahl[5 + i]) + " min "
               + minutenteil(zahl[5 + i]) + " s = ____s");
    }

    z.leer();
    z.text("Am Bahnhof fährt alle " + t(zahl[11]) + " Minuten ein Bus ab:");
    z.text(t(zahl[12]) + "." + t(zahl[13]) + " -> __.__  __.__  __.__  __.__  __.__  __.__");
    z.leer();
    z.text("Am Rathaus fährt regelmäßig ein Bus ab:");
    z.text(t(zahl[15]) + "." + t(zahl[16]) + "  " + t(zahl[15]) + "." + t(zahl[16] + zahl[14])
           + " -> __.__  __.__  __.__  __.__  __.__");
    z.leer();
    z.text("Am Marktplatz fuhr regelmäßig ein Bus ab:");
    z.text("__.__  __.__  __.__  __.__  __.__ <- " + t(zahl[18]) + "." + t(zahl[19]) + "  "
           + t(zahl[18]) + "." + t(zahl[19] + zahl[17]));

    z.leer();
    z.text("Wie viel fehlt zur vollen Minute (Stunde)?");
    for (int k = 1; k <= 5; ++k) {
        z.text(t(zahl[19 + 2 * k]) + " s + ___ s = 1 min" + blanks(10) + t(zahl[18 + 2 * k])
               + " min + ___ min = 1 h");
    }

    z.leer();
    z.text("Wie lang dauert es, bis der volle Tag vorüber ist?");
    z.text("Wandle die Ergebnisse dann noch in Minuten um!");
    for (int k = 1; k <= 5; ++k) {
        z.text(zweistellig(zahl[18 + 2 * k] % 24) + " h " + t(zahl[19 + 2 * k])
               + " min  +  ___ h ___ min    oder    _____ min");
    }
    return z.fertig();
}

}  // namespace

Blattform bildschirmform()
{
    return {};
}

Blattform druckform(Blatt blatt)
{
    Blattform form;
    form.ersteLeerzeile = false;
    form.blanksUeberschrift = 14;
    form.bindestriche = 63;
    form.blanksNachMin = 5;
    form.blanksVorne = {36, 30, 28, 41, 33, 33, 36, 30, 28};
    form.spalte = 15;
    if (blatt == Blatt::Blatt1) {
        // Sheet 1 keeps its screen texts; only column and rule differ.
        form = bildschirmform();
        form.spalte = 13;
        form.bindestriche = 67;
    }
    return form;
}

std::vector<TextLine> blattzeilen(Blatt blatt, const Blattzahlen &zahlen, const Blattform &form)
{
    return blatt == Blatt::Blatt2 ? blatt2(zahlen, form) : blatt1(zahlen, form);
}
