// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/zeitworte.h"

#include <initializer_list>
#include <string_view>

namespace {

// Pieces appended one by one: g++ 12 at -O2 and above warns falsely (-Wrestrict) on
// "literal" + std::string&&, so the sentences are not built with operator+.
std::string verbunden(std::initializer_list<std::string_view> teile)
{
    std::string text;
    for (const std::string_view teil : teile)
        text += teil;
    return text;
}

// Indexed by the number itself, 0-19.
const char *const einer[] = {"null",     "eins",     "zwei",     "drei",     "vier",
                             "fünf",     "sechs",    "sieben",   "acht",     "neun",
                             "zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                             "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
// Indexed by the tens digit; the first two stay empty because zahlwort takes numbers below 20 from
// einer.
const char *const zehner[] = {"",        "",        "zwanzig", "dreißig", "vierzig",
                              "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};

// In C++ the remainder of a negative number is not positive, so teiler is added before the second
// one: -1 with 12 gives 11.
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
    return anzahl == 1 ? "eine Minute" : verbunden({zahlwort(anzahl), " Minuten"});
}

}  // namespace

// Outside 0-99 the number comes back in digits, which also keeps the index within both tables.
std::string zahlwort(int zahl)
{
    if (zahl < 0 || zahl > 99)
        return std::to_string(zahl);
    if (zahl < 20)
        return einer[zahl];
    // The unit is spoken before the ten: 21 is "ein", "und", "zwanzig", while 30 has e = 0 and
    // leaves only "dreißig".
    const int e = zahl % 10;
    return verbunden({e == 0 ? "" : (e == 1 ? "ein" : einer[e]), e == 0 ? "" : "und", zehner[zahl / 10]});
}

std::string digitalform(int stunde, int minute)
{
    const int m = rest(minute, 60);
    // The pieces are views of temporary strings, which live until the end of this statement;
    // verbunden has copied them by then.
    return verbunden({stundeVorUhr(rest(stunde, 24)), " Uhr", m > 0 ? " " : "", m > 0 ? zahlwort(m) : ""});
}

std::string uhrform(int stunde, int minute)
{
    // The wrap of the minute carries nothing into the hour: 7 and 60 reads as "sieben Uhr".
    const int m = rest(minute, 60);
    const int h = aufDemZifferblatt(stunde);
    const std::string diese = zahlwort(h);
    // The wrap is applied again after adding one: from 12 the next hour is 13, so 12:30 is "halb
    // eins".
    const std::string naechste = zahlwort(aufDemZifferblatt(h + 1));

    if (m == 0)
        return verbunden({stundeVorUhr(h), " Uhr"});
    // The quarters and the half must be tested before the ranges below, which would make "fünfzehn
    // Minuten nach" of 15 and "null Minuten nach halb" of 30.
    if (m == 15)
        return verbunden({"Viertel nach ", diese});
    if (m == 45)
        return verbunden({"Viertel vor ", naechste});
    if (m == 30)
        return verbunden({"halb ", naechste});
    if (m == 25)
        return verbunden({"fünf vor halb ", naechste});
    if (m == 35)
        return verbunden({"fünf nach halb ", naechste});
    // Five, ten and twenty are said without "Minuten".
    const auto abstand = [](int n) { return n == 5 || n == 10 || n == 20 ? zahlwort(n) : minuten(n); };
    // 20 still counts from the full hour, "zwanzig nach"; 21 already counts towards the half,
    // "neun Minuten vor halb".
    if (m <= 20)
        return verbunden({abstand(m), " nach ", diese});
    if (m < 30)
        return verbunden({abstand(30 - m), " vor halb ", naechste});
    if (m < 40)
        return verbunden({abstand(m - 30), " nach halb ", naechste});
    return verbunden({abstand(60 - m), " vor ", naechste});
}

std::string uhrsatz(int zeigerstd, int zeigermin)
{
    // The second read-out is the afternoon one, always in 12-23: 7 gives 19, and twelve o'clock,
    // shown as 0, gives "null Uhr" and then "zwölf Uhr".
    return verbunden({"Es ist ", uhrform(zeigerstd, zeigermin), ". Das ist ",
                      digitalform(zeigerstd, zeigermin), " oder ",
                      digitalform(rest(zeigerstd, 12) + 12, zeigermin), "."});
}

std::string zielsatz(int stunde, int minute)
{
    return verbunden(
        {"Stelle die Uhr auf ", digitalform(stunde, minute), ". Das ist ", uhrform(stunde, minute), "."});
}
