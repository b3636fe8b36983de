// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "worksheets/blattloesungen.h"

#include "core/zahltext.h"
#include "worksheets/blattzeilen.h"

#include <stdexcept>
#include <utility>

namespace {

constexpr int tag = 24 * 60;

int tagesminute(int stundenUndMinuten)
{
    return stundenUndMinuten / 100 * 60 + stundenUndMinuten % 100;
}

std::string uhrzeitText(int minuten)
{
    return zweistellig(minuten / 60) + "." + zweistellig(minuten % 60);
}

// Reached going forward: after 00.00, up to and with 24.00.
std::string vorwaerts(int minuten)
{
    return uhrzeitText(((minuten - 1) % tag + tag) % tag + 1);
}

// Reached going back: from 00.00 to 23.59.
std::string rueckwaerts(int minuten)
{
    return uhrzeitText((minuten % tag + tag) % tag);
}

// How the gaps of a line are marked.
enum class Luecken {
    Keine,
    Unterstriche,  // "___", "__.__"
    Leerstellen,   // every run of blanks: the spans to be found
    Kopf,          // the heading's widest run of blanks
};

// One text line of a sheet: how its gaps are marked and their answers, left to right.
struct Zeilenaufgabe {
    Luecken art = Luecken::Keine;
    std::vector<std::string> antworten;
};

using Bereich = std::pair<std::size_t, std::size_t>;

std::vector<Bereich> unterstriche(const std::string &text)
{
    std::vector<Bereich> bereiche;
    const auto striche = [&](std::size_t i) {
        while (i < text.size() && text[i] == '_')
            ++i;
        return i;
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '_') {
            ++i;
            continue;
        }
        std::size_t ende = striche(i);
        if (ende + 1 < text.size() && text[ende] == '.' && text[ende + 1] == '_')
            ende = striche(ende + 1);
        bereiche.emplace_back(i, ende);
        i = ende;
    }
    return bereiche;
}

// The runs of blanks, each without the blank next to the text before and after it, so
// what is written there stands apart from the words beside it.
std::vector<Bereich> leerstellen(const std::string &text)
{
    std::vector<Bereich> bereiche;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != ' ') {
            ++i;
            continue;
        }
        std::size_t ende = i;
        while (ende < text.size() && text[ende] == ' ')
            ++ende;
        const std::size_t von = i > 0 ? i + 1 : i;
        const std::size_t bis = ende < text.size() ? ende - 1 : ende;
        if (bis > von)
            bereiche.emplace_back(von, bis);
        i = ende;
    }
    return bereiche;
}

std::vector<Bereich> breitesteLeerstelle(const std::string &text)
{
    std::vector<Bereich> alle = leerstellen(text);
    std::vector<Bereich> breiteste;
    for (const Bereich &b : alle) {
        if (breiteste.empty() || b.second - b.first > breiteste[0].second - breiteste[0].first)
            breiteste = {b};
    }
    return breiteste;
}

std::vector<Bereich> luecken(Luecken art, const std::string &text)
{
    switch (art) {
    case Luecken::Unterstriche:
        return unterstriche(text);
    case Luecken::Leerstellen:
        return leerstellen(text);
    case Luecken::Kopf:
        return breitesteLeerstelle(text);
    case Luecken::Keine:
        break;
    }
    return {};
}

std::string t(int zahl)
{
    return zahltext(zahl);
}

// Lines 5-9 of both sheets: the amount split, and the pair in the smaller unit.
void umwandlungen(std::vector<Zeilenaufgabe> &a, const Blattzahlen &zahl)
{
    for (int i = 1; i <= 5; ++i) {
        const GrossUndKlein z = zerlegen(zahl[i]);
        a.push_back({Luecken::Unterstriche, {t(z.gross), t(z.klein), t(inKleinerEinheit(zahl[5 + i]))}});
    }
}

// The text lines of sheet 1, in order.
std::vector<Zeilenaufgabe> blatt1(const Blattzahlen &zahl)
{
    std::vector<Zeilenaufgabe> a{{Luecken::Kopf, {loesungenTitel}}, {}};
    umwandlungen(a, zahl);
    a.push_back({});
    a.push_back({Luecken::Unterstriche, spaetereAbfahrten(zahl[12], zahl[13], zahl[11], 6)});
    a.push_back({});
    // The second shown departure is the first plus the interval.
    a.push_back({Luecken::Unterstriche, spaetereAbfahrten(zahl[15], zahl[16] + zahl[14], zahl[14], 5)});
    a.push_back({});
    a.push_back({Luecken::Unterstriche, fruehereAbfahrten(zahl[18], zahl[19], zahl[17], 5)});
    a.push_back({});
    for (int k = 1; k <= 5; ++k)
        a.push_back({Luecken::Unterstriche, {t(fehltBisVoll(zahl[19 + 2 * k])), t(fehltBisVoll(zahl[18 + 2 * k]))}});
    a.push_back({});
    a.push_back({});
    for (int k = 1; k <= 5; ++k) {
        const int stunde = zahl[18 + 2 * k] % 24;
        const int minute = zahl[19 + 2 * k];
        const GrossUndKlein rest = restDesTages(stunde, minute);
        a.push_back({Luecken::Unterstriche,
                     {t(rest.gross), t(rest.klein), t(restDesTagesInMinuten(stunde, minute))}});
    }
    return a;
}

// The text lines of sheet 2, in order: each task is a span line over an arrow line.
std::vector<Zeilenaufgabe> blatt2(const Blattzahlen &zahl)
{
    std::vector<Zeilenaufgabe> a{{Luecken::Kopf, {loesungenTitel}}, {}};
    umwandlungen(a, zahl);
    for (int k = 0; k < 3; ++k) {
        a.push_back({});
        a.push_back({Luecken::Unterstriche, {zeitNach(zahl[11 + k], zahl[20 + k])}});
    }
    const GrossUndKlein kurz = spanneBis(zahl[14], zahl[26]);
    a.push_back({Luecken::Leerstellen, {t(kurz.gross * 60 + kurz.klein)}});
    a.push_back({});
    for (int k = 1; k < 3; ++k) {
        const GrossUndKlein s = spanneBis(zahl[14 + k], zahl[26 + k]);
        a.push_back({Luecken::Leerstellen, {t(s.gross), t(s.klein)}});
        a.push_back({});
    }
    for (int k = 0; k < 3; ++k) {
        a.push_back({});
        a.push_back({Luecken::Unterstriche, {zeitVor(zahl[17 + k], zahl[23 + k])}});
    }
    return a;
}

}  // namespace

GrossUndKlein zerlegen(int betrag)
{
    return {betrag / 60, betrag % 60};
}

int inKleinerEinheit(int wert)
{
    return wert / 100 * 60 + wert % 100;
}

int fehltBisVoll(int teil)
{
    return 60 - teil;
}

GrossUndKlein restDesTages(int stunde, int minute)
{
    return zerlegen(restDesTagesInMinuten(stunde, minute));
}

int restDesTagesInMinuten(int stunde, int minute)
{
    return tag - (stunde * 60 + minute);
}

std::vector<std::string> spaetereAbfahrten(int stunde, int minute, int abstand, int anzahl)
{
    std::vector<std::string> zeiten;
    for (int k = 1; k <= anzahl; ++k)
        zeiten.push_back(vorwaerts(stunde * 60 + minute + k * abstand));
    return zeiten;
}

std::vector<std::string> fruehereAbfahrten(int stunde, int minute, int abstand, int anzahl)
{
    std::vector<std::string> zeiten;
    for (int k = anzahl; k >= 1; --k)
        zeiten.push_back(rueckwaerts(stunde * 60 + minute - k * abstand));
    return zeiten;
}

std::string zeitNach(int start, int spanne)
{
    return vorwaerts(tagesminute(start) + tagesminute(spanne));
}

std::string zeitVor(int ende, int spanne)
{
    return rueckwaerts(tagesminute(ende) - tagesminute(spanne));
}

GrossUndKlein spanneBis(int start, int markiertesEnde)
{
    const int dauer = tagesminute(markiertesEnde - 10000) - tagesminute(start);
    return zerlegen((dauer % tag + tag) % tag);
}

std::vector<std::vector<TextOverlay>> blattluecken(Blatt blatt, const Blattzahlen &zahlen,
                                                   const Blattform &form)
{
    const std::vector<TextLine> zeilen = blattzeilen(blatt, zahlen, form);
    const std::vector<Zeilenaufgabe> aufgaben = blatt == Blatt::Blatt2 ? blatt2(zahlen) : blatt1(zahlen);
    std::vector<std::vector<TextOverlay>> alle(zeilen.size());
    std::size_t n = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].isEmpty())
            continue;
        if (n >= aufgaben.size())
            throw std::logic_error("worksheet line without its task");
        const Zeilenaufgabe &aufgabe = aufgaben[n++];
        const std::vector<Bereich> bereiche = luecken(aufgabe.art, zeilen[i].text);
        if (bereiche.size() != aufgabe.antworten.size())
            throw std::logic_error("worksheet line with other gaps than answers: " + zeilen[i].text);
        const auto ausrichtung = aufgabe.art == Luecken::Kopf ? TextOverlay::Align::Centre : TextOverlay::Align::Right;
        for (std::size_t k = 0; k < bereiche.size(); ++k)
            alle[i].push_back({bereiche[k].first, bereiche[k].second, aufgabe.antworten[k], ausrichtung});
    }
    if (n != aufgaben.size())
        throw std::logic_error("worksheet task without its line");
    return alle;
}

std::vector<TextLine> loesungszeilen(Blatt blatt, const Blattzahlen &zahlen, const Blattform &form)
{
    std::vector<TextLine> zeilen = blattzeilen(blatt, zahlen, form);
    std::vector<std::vector<TextOverlay>> luecken = blattluecken(blatt, zahlen, form);
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        zeilen[i].overlays = std::move(luecken[i]);
    return zeilen;
}
