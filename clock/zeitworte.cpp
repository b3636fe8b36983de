// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/zeitworte.h"

namespace {

const char *const einer[] = {"null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun",
                             "zehn", "elf", "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechzehn",
                             "siebzehn", "achtzehn", "neunzehn"};
const char *const zehner[] = {"", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig",
                              "achtzig", "neunzig"};

int rest(int zahl, int teiler)
{
    return (zahl % teiler + teiler) % teiler;
}

// Before "Uhr" one is "ein": "ein Uhr", never "eins Uhr".
std::string stundeVorUhr(int stunde)
{
    return stunde == 1 ? "ein" : zahlwort(stunde);
}

// The dial has twelve hours, and twelve o'clock is "zwölf" there, midnight included.
int aufDemZifferblatt(int stunde)
{
    const int h = rest(stunde, 12);
    return h == 0 ? 12 : h;
}

// "eine Minute", "drei Minuten".
std::string minuten(int anzahl)
{
    return anzahl == 1 ? "eine Minute" : zahlwort(anzahl) + " Minuten";
}

}  // namespace

std::string zahlwort(int zahl)
{
    if (zahl < 0 || zahl > 99)
        return std::to_string(zahl);
    if (zahl < 20)
        return einer[zahl];
    const int e = zahl % 10;
    std::string wort = e == 0 ? "" : (e == 1 ? std::string("ein") : std::string(einer[e])) + "und";
    wort += zehner[zahl / 10];
    return wort;
}

std::string digitalform(int stunde, int minute)
{
    const int m = rest(minute, 60);
    std::string text = stundeVorUhr(rest(stunde, 24)) + " Uhr";
    if (m > 0)
        text += " " + zahlwort(m);
    return text;
}

std::string uhrform(int stunde, int minute)
{
    const int m = rest(minute, 60);
    const int h = aufDemZifferblatt(stunde);
    const std::string diese = zahlwort(h);
    const std::string naechste = zahlwort(aufDemZifferblatt(h + 1));

    if (m == 0)
        return stundeVorUhr(h) + " Uhr";
    if (m == 15)
        return "Viertel nach " + diese;
    if (m == 45)
        return "Viertel vor " + naechste;
    if (m == 30)
        return "halb " + naechste;
    if (m == 25)
        return "fünf vor halb " + naechste;
    if (m == 35)
        return "fünf nach halb " + naechste;
    // Five, ten and twenty are said without "Minuten".
    const auto abstand = [](int n) { return n == 5 || n == 10 || n == 20 ? zahlwort(n) : minuten(n); };
    if (m <= 20)
        return abstand(m) + " nach " + diese;
    if (m < 30)
        return abstand(30 - m) + " vor halb " + naechste;
    if (m < 40)
        return abstand(m - 30) + " nach halb " + naechste;
    return abstand(60 - m) + " vor " + naechste;
}

std::string uhrsatz(int zeigerstd, int zeigermin)
{
    return "Es ist " + uhrform(zeigerstd, zeigermin) + ". Das ist " + digitalform(zeigerstd, zeigermin) + " oder "
           + digitalform(rest(zeigerstd, 12) + 12, zeigermin) + ".";
}

std::string zielsatz(int stunde, int minute)
{
    return "Stelle die Uhr auf " + digitalform(stunde, minute) + ". Das ist " + uhrform(stunde, minute) + ".";
}
