// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/zeigerschritt.h"

#include "clock/uhr.h"
#include "core/modul1.h"
#include "core/zeigerkorrektur.h"

void zeigerschritt(Uhr &uhr, Modul1 &m, Zeigerschritt schritt)
{
    uhr.minzeigerloeschen();
    uhr.stdzeigerloeschen();
    switch (schritt) {
    case Zeigerschritt::StundePlus:
        m.stunde = m.stunde - 1;
        stundekorrigieren(m);
        break;
    case Zeigerschritt::StundeMinus:
        m.stunde = m.stunde + 1;
        stundekorrigieren(m);
        break;
    case Zeigerschritt::MinutePlus:
        m.minute = m.minute - 1;
        minutekorrigieren(m);
        break;
    case Zeigerschritt::MinuteMinus:
        m.minute = m.minute + 1;
        minutekorrigieren(m);
        break;
    }
    uhr.minzeigerzeichnen();
    uhr.stdzeigerzeichnen();
}

void autolaufschritt(Uhr &uhr, Modul1 &m)
{
    uhr.minzeigerloeschen();
    uhr.stdzeigerloeschen();
    if (m.zeigerwahl == "h")
        m.stunde = m.stunde - 1;
    if (m.zeigerwahl == "m")
        m.minute = m.minute - 1;
    minutekorrigieren(m);
    stundekorrigieren(m);
    uhr.minzeigerzeichnen();
    uhr.stdzeigerzeichnen();
}
