// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "worksheets/blattzeilen.h"

#include "core/zahltext.h"
#include "worksheets/blattloesungen.h"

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

// A marked clock time 1hhmm; 0 (no sheet yet) is 00.00.
std::string uhrzeit(int markiert)
{
    return uhrzeittext(markiert % 10000 / 100, markiert % 100);
}

const std::string pfeil = "  ------------------------------->  ";

// One text line as it is written, piece by piece, and each gap in it with its answer.
class Zeile {
public:
    Zeile &text(const std::string &t)
    {
        m_text += t;
        return *this;
    }
    // A gap written as `zeichen` (underscores, or blanks for the spans), and `antwort` over
    // it, right-aligned unless asked otherwise.
    Zeile &luecke(const std::string &zeichen, std::string antwort,
                  TextOverlay::Align ausrichtung = TextOverlay::Align::Right)
    {
        const std::size_t von = m_text.size();
        m_text += zeichen;
        m_luecken.push_back({von, m_text.size(), std::move(antwort), ausrichtung});
        return *this;
    }
    TextLine fertig(int spalte) { return {spalte, std::move(m_text), std::move(m_luecken), true}; }

private:
    std::string m_text;
    std::vector<TextOverlay> m_luecken;
};

class Zeilen {
public:
    explicit Zeilen(int spalte)
        : m_spalte(spalte)
    {
    }
    void leer() { m_zeilen.push_back(TextLine::empty()); }
    void text(std::string t) { m_zeilen.push_back(TextLine::at(m_spalte, std::move(t))); }
    void zeile(Zeile z) { m_zeilen.push_back(z.fertig(m_spalte)); }
    std::vector<TextLine> fertig() { return std::move(m_zeilen); }

private:
    int m_spalte;
    std::vector<TextLine> m_zeilen;
};

std::string t(int zahl)
{
    return zahltext(zahl);
}

// The heading; "Lösungen" in the middle of its run of blanks, a blank kept to the words.
void kopf(Zeilen &z, const Blattform &form, bool ersteLeerzeile, const std::string &beachte,
          int blanksUeberschrift)
{
    if (ersteLeerzeile)
        z.leer();
    z.zeile(Zeile()
                .text("V E K - U H R ")
                .luecke(blanks(blanksUeberschrift - 2), loesungenTitel, TextOverlay::Align::Centre)
                .text(" " + beachte));
    z.text(std::string(static_cast<std::size_t>(form.bindestriche), '-'));
    z.leer();
}

// Lines 5-9 of both sheets: an amount to split, and a pair to write in the smaller unit.
void umwandlungen(Zeilen &z, const Blattzahlen &zahl, const std::string &gross, const std::string &klein,
                  int blanksDazwischen)
{
    for (int i = 1; i <= 5; ++i) {
        const GrossUndKlein zerlegt = zerlegen(zahl[i]);
        z.zeile(Zeile()
                    .text(t(zahl[i]) + " " + klein + " = ")
                    .luecke("__", t(zerlegt.gross))
                    .text(gross)
                    .luecke("___", t(zerlegt.klein))
                    .text(klein + blanks(blanksDazwischen) + stundenteil(zahl[5 + i]) + " " + gross + " "
                          + minutenteil(zahl[5 + i]) + " " + klein + " = ")
                    .luecke("____", t(inKleinerEinheit(zahl[5 + i])))
                    .text(klein));
    }
}

// A row of bus departures to fill in: each gap "__.__" with its time.
Zeile &abfahrten(Zeile &z, const std::vector<std::string> &zeiten)
{
    for (std::size_t k = 0; k < zeiten.size(); ++k)
        z.text(k > 0 ? "  " : "").luecke("__.__", zeiten[k]);
    return z;
}

std::vector<TextLine> blatt2(const Blattzahlen &zahl, const Blattform &form)
{
    Zeilen z(form.spalte);
    kopf(z, form, form.ersteLeerzeile, "(Beachte:  1 h = 60 min)", form.blanksUeberschrift);
    umwandlungen(z, zahl, "h", "min", form.blanksNachMin);
    const auto spanne = [&](int vorne, int slot) {
        z.leer();
        z.text(blanks(vorne) + stundenteil(zahl[slot]) + " h " + minutenteil(zahl[slot]) + " min");
    };
    const auto zeit = [&](int slot) { return naechstezeit(zahl, slot); };
    const std::array<int, 9> &vorne = form.blanksVorne;

    // The end time is asked for: start times in slots 11-13, spans in 20-22.
    z.leer();
    z.text(blanks(vorne[0]) + t(zahl[20]) + " min");
    for (int k = 0; k < 3; ++k) {
        if (k > 0)
            spanne(vorne[k], 20 + k);
        z.zeile(Zeile()
                    .text(zeit(11 + k) + " Uhr" + pfeil)
                    .luecke("_____", zeitNach(zahl[11 + k], zahl[20 + k]))
                    .text("Uhr"));
    }

    // The span is asked for: start times in slots 14-16, end times in 26-28; its answer
    // right-aligned in the blanks before "min" and "h".
    z.leer();
    const GrossUndKlein kurz = spanneBis(zahl[14], zahl[26]);
    z.zeile(Zeile().luecke(blanks(vorne[3] - 1), t(kurz.gross * 60 + kurz.klein)).text(" min"));
    z.text(zeit(14) + " Uhr" + pfeil + uhrzeit(zahl[26]) + " Uhr");
    for (int k = 1; k < 3; ++k) {
        const GrossUndKlein s = spanneBis(zahl[14 + k], zahl[26 + k]);
        z.leer();
        z.zeile(Zeile()
                    .luecke(blanks(vorne[3 + k] - 1), t(s.gross))
                    .text(" h ")
                    .luecke(blanks(4), t(s.klein))
                    .text(" min"));
        z.text(zeit(14 + k) + " Uhr" + pfeil + uhrzeit(zahl[26 + k]) + " Uhr");
    }

    // The start time is asked for: end times in slots 17-19, spans in 23-25.
    z.leer();
    z.text(blanks(vorne[6]) + t(zahl[23]) + " min");
    for (int k = 0; k < 3; ++k) {
        if (k > 0)
            spanne(vorne[6 + k], 23 + k);
        z.zeile(Zeile()
                    .luecke("_____", zeitVor(zahl[17 + k], zahl[23 + k]))
                    .text("Uhr" + pfeil + zeit(17 + k) + " Uhr"));
    }
    return z.fertig();
}

std::vector<TextLine> blatt1(const Blattzahlen &zahl, const Blattform &form)
{
    Zeilen z(form.spalte);
    kopf(z, form, true, "(Beachte:  1 min = 60 s)", 19);
    umwandlungen(z, zahl, "min", "s", 18);

    z.leer();
    z.text("Am Bahnhof fährt alle " + t(zahl[11]) + " Minuten ein Bus ab:");
    Zeile bahnhof;
    bahnhof.text(t(zahl[12]) + "." + t(zahl[13]) + " -> ");
    z.zeile(abfahrten(bahnhof, spaetereAbfahrten(zahl[12], zahl[13], zahl[11], 6)));
    z.leer();
    z.text("Am Rathaus fährt regelmäßig ein Bus ab:");
    // The second shown departure is the first plus the interval.
    Zeile rathaus;
    rathaus.text(t(zahl[15]) + "." + t(zahl[16]) + "  " + t(zahl[15]) + "." + t(zahl[16] + zahl[14])
                 + " -> ");
    z.zeile(abfahrten(rathaus, spaetereAbfahrten(zahl[15], zahl[16] + zahl[14], zahl[14], 5)));
    z.leer();
    z.text("Am Marktplatz fuhr regelmäßig ein Bus ab:");
    Zeile markt;
    z.zeile(abfahrten(markt, fruehereAbfahrten(zahl[18], zahl[19], zahl[17], 5))
                .text(" <- " + t(zahl[18]) + "." + t(zahl[19]) + "  " + t(zahl[18]) + "."
                      + t(zahl[19] + zahl[17])));

    z.leer();
    z.text("Wie viel fehlt zur vollen Minute (Stunde)?");
    for (int k = 1; k <= 5; ++k) {
        const int sekunden = zahl[19 + 2 * k];
        const int minuten = zahl[18 + 2 * k];
        z.zeile(Zeile()
                    .text(t(sekunden) + " s + ")
                    .luecke("___", t(fehltBisVoll(sekunden)))
                    .text(" s = 1 min" + blanks(10) + t(minuten) + " min + ")
                    .luecke("___", t(fehltBisVoll(minuten)))
                    .text(" min = 1 h"));
    }

    z.leer();
    z.text("Wie lang dauert es, bis der volle Tag vorüber ist?");
    z.text("Wandle die Ergebnisse dann noch in Minuten um!");
    for (int k = 1; k <= 5; ++k) {
        const int stunde = zahl[18 + 2 * k] % 24;
        const int minute = zahl[19 + 2 * k];
        const GrossUndKlein rest = restDesTages(stunde, minute);
        z.zeile(Zeile()
                    .text(zweistellig(stunde) + " h " + t(minute) + " min  +  ")
                    .luecke("___", t(rest.gross))
                    .text(" h ")
                    .luecke("___", t(rest.klein))
                    .text(" min    oder    ")
                    .luecke("_____", t(restDesTagesInMinuten(stunde, minute)))
                    .text(" min"));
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
