// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/zeigerschritt.h"

#include "clock/uhr.h"
#include "core/modul1.h"
#include "core/zeigerkorrektur.h"

void zeigerschritt(Uhr &uhr, Zeigerschritt schritt)
{
    // "plus" turns the clock forward, which lowers the internal value.
    const bool plus = schritt == Zeigerschritt::StundePlus || schritt == Zeigerschritt::MinutePlus;
    const bool stunden = schritt == Zeigerschritt::StundePlus || schritt == Zeigerschritt::StundeMinus;
    const int um = plus ? -1 : 1;
    // Only the value that was stepped is corrected; the other hand's value gets no correction of
    // its own.
    uhr.zeigerBewegen([stunden, um](Modul1 &m) {
        if (stunden) {
            m.stunde += um;
            stundekorrigieren(m);
        } else {
            m.minute += um;
            minutekorrigieren(m);
        }
    });
}

void autolaufschritt(Uhr &uhr)
{
    uhr.zeigerBewegen([](Modul1 &m) {
        // With a zeigerwahl other than "h" or "m" no hand is stepped, but both corrections still
        // run.
        if (m.zeigerwahl == "h")
            m.stunde = m.stunde - 1;
        if (m.zeigerwahl == "m")
            m.minute = m.minute - 1;
        // Minute before hour, so that a borrowed hour is wrapped too: 0:0 steps to minute -1,
        // becomes -1:59, then 11:59.
        minutekorrigieren(m);
        stundekorrigieren(m);
    });
}
