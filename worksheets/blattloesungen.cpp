// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "worksheets/blattloesungen.h"

#include "core/zahltext.h"

namespace {

// Works out the answers by turning clock times into minutes since midnight, calculating there and
// splitting or writing the result again. Two helpers bring a result back into one day and differ
// only at midnight, which is 24.00 going forward and 00.00 going back.
constexpr int tag = 24 * 60;

int tagesminute(int stundenUndMinuten)
{
    return stundenUndMinuten / 100 * 60 + stundenUndMinuten % 100;
}

// Reached going forward: after 00.00, up to and with 24.00.
std::string vorwaerts(int minuten)
{
    // Shifting by one around the remainder gives 1 to 1440: 1440 stays 24.00, 1441 becomes 00.01.
    const int m = ((minuten - 1) % tag + tag) % tag + 1;
    return uhrzeittext(m / 60, m % 60);
}

// Reached going back: from 00.00 to 23.59.
std::string rueckwaerts(int minuten)
{
    // A C++ remainder keeps the minus sign, so a day is added: -30 becomes 1410, 23.30.
    const int m = (minuten % tag + tag) % tag;
    return uhrzeittext(m / 60, m % 60);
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
    // Counts down so that the earliest departure comes first.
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
    // The mark must come off before the split into hours. Past midnight, 2230 to 10115 gives 75 -
    // 1350 = -1275, wrapped to 165: 2 h 45 min.
    const int dauer = tagesminute(markiertesEnde - 10000) - tagesminute(start);
    return zerlegen((dauer % tag + tag) % tag);
}
