// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "exercises/zeitrechnung.h"
#include "tests/support/scripted_random.h"

#include <QString>
#include <QStringList>
#include <QTest>

// Scripts draws written as "k/n k/n ...": each one makes below(n) give k, so a
// draw from a different range or in a different order shows up as a wrong value.
inline void skriptieren(ScriptedRandom &zufall, const QString &ziehungen)
{
    for (const QString &z : ziehungen.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList kn = z.split(QLatin1Char('/'));
        zufall.pushBelow(kn.at(0).toInt(), kn.at(1).toInt());
    }
}

// "07.05" -> minutes since midnight; -1 for anything else.
inline int minutenAus(const QString &zeit)
{
    const QStringList teile = zeit.split(QLatin1Char('.'));
    if (teile.size() != 2 || teile[0].size() != 2 || teile[1].size() != 2)
        return -1;
    return teile[0].toInt() * 60 + teile[1].toInt();
}

// What every drawn task must satisfy on its level: the ranges, and start + span =
// end on a 24-hour clock, past midnight on "schwer" only.
inline void pruefeZeitrechnung(Stufe stufe, int start, int spannestd, int spannemin, int ende)
{
    const int startstd = start / 60;
    QVERIFY2(spannemin >= 5 && spannemin <= 59, qPrintable(QString::number(spannemin)));
    QVERIFY(ende >= 0 && ende < 24 * 60);
    const int summe = start + spannestd * 60 + spannemin;
    switch (stufe) {
    case Stufe::leicht:
        QVERIFY(startstd <= 22);
        QCOMPARE(spannestd, 0);
        QVERIFY(summe < 24 * 60);
        break;
    case Stufe::mittel:
        QVERIFY(startstd <= 19);
        QVERIFY(spannestd >= 0 && spannestd <= 22 - startstd);
        QVERIFY(summe < 24 * 60);
        break;
    case Stufe::schwer:
        QVERIFY(startstd >= 4 && startstd <= 23);
        QVERIFY(spannestd >= 0 && spannestd <= 23);
        QVERIFY2(summe >= 24 * 60, "a hard task must run past midnight");
        break;
    }
    QCOMPARE(summe % (24 * 60), ende);
}
