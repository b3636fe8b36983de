// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/zeiger.h"
#include "exercises/fehlerhinweis.h"
#include "exercises/uhrlesen.h"
#include "exercises/uhrstufen.h"
#include "tests/support/scripted_random.h"

#include <QTest>
#include <map>
#include <set>

// Runs the pure functions behind the levels, without any window: the draw of a level's minute,
// clock or target, the choice of a face with numerals, and the hints for wrong answers. Random
// numbers come from a ScriptedRandom that each test fills in the order the code under test takes
// them, hour before minute, so a draw too many or too few shows in its counters. The three tests
// about whole levels share one data table, the two about hints list pairs of times with the
// sentence expected. Both types are declared to Qt's type system because they travel through the
// columns of those tables.
Q_DECLARE_METATYPE(Uhrstufe)
Q_DECLARE_METATYPE(Zeit)

namespace {
// The hints are compared as whole strings, so a changed word or full stop in the sentences of the
// program has to be changed here too. This one is expected both for reading and for setting the
// clock.
const QString vertauscht = QStringLiteral(
    "Schau noch einmal genau hin: Der kurze Zeiger zeigt die Stunden, der lange Zeiger die Minuten.");
const QString nochNichtNaechste =
    QStringLiteral("Fast richtig! Der kurze Zeiger ist noch nicht bei der nächsten Stunde angekommen.");
const QString fuenfMinuten =
    QStringLiteral("Fast richtig! Von einer Zahl zur nächsten sind es fünf Minuten.");
const QString minutenZaehlen = QStringLiteral("Die Stunde stimmt. Zähle die Minuten noch einmal genau.");
const QString kurzerZeiger = QStringLiteral("Die Minuten stimmen. Schau noch einmal auf den kurzen Zeiger.");
// Expected only when setting the clock, where the distance does not matter: 12.15 against a clock
// at 0.45 is thirty minutes off and still gets this sentence. When reading, minutenZaehlen is
// expected only for a few minutes off.
const QString minutenStellen = QStringLiteral("Die Stunde stimmt. Stelle die Minuten noch genau ein.");
const QString stundeStellen = QStringLiteral("Die Minuten stimmen. Stelle noch die Stunde ein.");

// Every level with the minutes it shows.
void jedeStufe()
{
    // Has to be called from a _data function, as addColumn and newRow fill the table of the test
    // that is about to run.
    QTest::addColumn<Uhrstufe>("stufe");
    QTest::addColumn<QList<int>>("minuten");
    // Both lists are built in ascending order and without duplicates. The tests rely on that: they
    // take last() as the level's largest minute and size() as the number of different minutes.
    QList<int> jede;
    QList<int> fuenf;
    for (int m = 0; m < 60; ++m) {
        jede << m;
        if (m % 5 == 0)
            fuenf << m;
    }
    QTest::newRow("volle") << Uhrstufe::volle << QList<int>{0};
    QTest::newRow("halbe") << Uhrstufe::halbe << QList<int>{0, 30};
    QTest::newRow("Viertel") << Uhrstufe::viertel << QList<int>{0, 15, 30, 45};
    QTest::newRow("5 min") << Uhrstufe::fuenfMinuten << fuenf;
    QTest::newRow("1 min") << Uhrstufe::jedeMinute << jede;
}

// An even spread of draws over [0, 1): each whole number below n alike often for n up to 60.
constexpr int ziehungen = 600;
// The levels have 1, 2, 4, 12 or 60 minutes, and 600 divides by each of them without rest. The
// added half keeps every draw off the border between two results, where rounding could tip it:
// with four minutes, i = 149 gives 0.997 and so the first, i = 150 gives 1.003 and so the second.
double gleichmaessig(int i)
{
    return (i + 0.5) / ziehungen;
}
}  // namespace

class TestUhrstufen : public QObject {
    Q_OBJECT
private slots:
    // Guards against a level that shows a minute not its own, leaves out one of its minutes,
    // favours some of them, or uses more than one draw for its minute.
    void stufenminuteZiehtGleichmaessigDieMinutenDerStufe_data() { jedeStufe(); }
    void stufenminuteZiehtGleichmaessigDieMinutenDerStufe();

    // Guards against a clock of "Uhr ablesen" that shows another minute than the level's,
    // an hour drawn otherwise than before, or another number of draws.
    void zufallsuhrZeigtDieMinutenDerStufe_data() { jedeStufe(); }
    void zufallsuhrZeigtDieMinutenDerStufe();

    // Guards against "1 min" drawing other clocks and targets from the same numbers than
    // the program always did: the hand's position and the target as drawn.
    void jedeMinuteZiehtWieBisher_data();
    void jedeMinuteZiehtWieBisher();

    // Guards against numerals on the face of "1 min", or none below it.
    void zifferblattMitZiffernBisFuenfMinuten_data() { jedeStufe(); }
    void zifferblattMitZiffernBisFuenfMinuten();

    // Guards against a hint that names another mistake than the child made, a hint for an
    // answer no typical mistake fits or for a right one, and rows checked in another order.
    void ablesehinweisNenntDenFehler_data();
    void ablesehinweisNenntDenFehler();

    // Guards against the same on "Uhr stellen", also for a target in the afternoon.
    void stellhinweisNenntDenFehler_data();
    void stellhinweisNenntDenFehler();

    // Guards against hints about minutes past the hour on a level that shows only full hours.
    void volleStundenKennenKeineMinutenhinweise();
};

void TestUhrstufen::stufenminuteZiehtGleichmaessigDieMinutenDerStufe()
{
    QFETCH(Uhrstufe, stufe);
    QFETCH(QList<int>, minuten);
    // One source for all rounds, so that drawn() keeps counting across them.
    ScriptedRandom zufall;
    std::map<int, int> gezogen;
    for (int i = 0; i < ziehungen; ++i) {
        zufall.push(gleichmaessig(i));
        ++gezogen[stufenminute(stufe, zufall)];
        // Exactly one draw per call, even on the level of full hours where there is nothing to
        // choose. Otherwise the numbers scripted after it would shift.
        QCOMPARE(zufall.drawn(), i + 1);
    }
    // The size has to be compared before the loop below, because gezogen[m] adds an entry for a
    // minute that was never drawn. Size and counts together leave no room for a minute that is not
    // the level's: four times 150 already makes up all 600 draws.
    QCOMPARE(static_cast<int>(gezogen.size()), static_cast<int>(minuten.size()));
    for (const int m : minuten)
        QCOMPARE(gezogen[m], ziehungen / static_cast<int>(minuten.size()));
    // A time of the level: the hour first, then its minute.
    zufall.pushBelow(19, 24);
    // Just below 1, so it must pick the last minute of each level: 0.999 * 60 = 59.94 gives 59,
    // 0.999 * 4 = 3.996 gives the fourth, 45.
    zufall.push(0.999);
    QCOMPARE(stufenzeit(stufe, zufall), (Zeit{19, minuten.last()}));
    QCOMPARE(zufall.left(), 0u);
}

void TestUhrstufen::zufallsuhrZeigtDieMinutenDerStufe()
{
    QFETCH(Uhrstufe, stufe);
    QFETCH(QList<int>, minuten);
    const std::set<int> erlaubt(minuten.begin(), minuten.end());
    ScriptedRandom zufall;
    std::set<int> gezeigt;
    for (int i = 0; i < ziehungen; ++i) {
        // The hour changes with each round while the minute's draw moves slowly. On "1 min" each
        // minute has ten draws in a row and therefore meets ten different hours.
        const int stunde = i % 24;
        zufall.pushBelow(stunde, 24);
        zufall.push(gleichmaessig(i));
        const Zeigerstand z = zufallszeiger(stufe, zufall);
        QCOMPARE(zufall.left(), 0u);
        QCOMPARE(z.stunde, stunde);
        // z is the position of the hands as stored, not the time they show. Its minute is only
        // held to its range here; whether it suits the level can be told only after ablesen.
        QVERIFY(z.minute >= 0 && z.minute < 60);
        const int minute = ablesen(z).zeigermin;
        QVERIFY2(erlaubt.count(minute), qPrintable(QString::number(minute)));
        gezeigt.insert(minute);
    }
    // The check in the loop finds minutes too many, this one finds minutes that never came up.
    QCOMPARE(gezeigt, erlaubt);
    // Two draws for each clock, hour and minute, on every level.
    QCOMPARE(zufall.drawn(), 2 * ziehungen);
}

void TestUhrstufen::jedeMinuteZiehtWieBisher_data()
{
    QTest::addColumn<double>("stundenzahl");
    QTest::addColumn<double>("minutenzahl");
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::newRow("kleinste Zahlen") << 0.0 << 0.0 << 0 << 0;
    // The upper end must stay inside the day: 0.9999 * 24 = 23.998 gives 23 and 0.9999 * 60 =
    // 59.994 gives 59.
    QTest::newRow("größte Zahlen") << 0.9999 << 0.9999 << 23 << 59;
    QTest::newRow("15 und 20") << ScriptedRandom::forBelow(15, 24) << ScriptedRandom::forBelow(20, 60) << 15
                               << 20;
    // Numbers right on a border belong to the upper result: 7/24 is hour 7, not 6, and 44/60 is
    // minute 44, not 43.
    QTest::newRow("an der Grenze") << 7.0 / 24 << 44.0 / 60 << 7 << 44;
}

void TestUhrstufen::jedeMinuteZiehtWieBisher()
{
    QFETCH(double, stundenzahl);
    QFETCH(double, minutenzahl);
    QFETCH(int, stunde);
    QFETCH(int, minute);
    // The pair is scripted twice, because the clock and the target below each take an hour and a
    // minute from the same source.
    ScriptedRandom zufall{stundenzahl, minutenzahl, stundenzahl, minutenzahl};
    QCOMPARE(zufallszeiger(Uhrstufe::jedeMinute, zufall), (Zeigerstand{stunde, minute}));
    QCOMPARE(stufenzeit(Uhrstufe::jedeMinute, zufall), (Zeit{stunde, minute}));
    QCOMPARE(zufall.left(), 0u);
}

void TestUhrstufen::zifferblattMitZiffernBisFuenfMinuten()
{
    QFETCH(Uhrstufe, stufe);
    // Compares both ways, so numerals missing on a coarser level fail just as numerals on "1 min"
    // do.
    QCOMPARE(mitZiffern(stufe), stufe != Uhrstufe::jedeMinute);
}

void TestUhrstufen::ablesehinweisNenntDenFehler_data()
{
    // clang-format off
    QTest::addColumn<Zeit>("uhr");
    QTest::addColumn<Zeit>("eingabe");
    QTest::addColumn<QString>("hinweis");
    // At 3.40 the long hand is at the 8 and the short one, two thirds of the way from 3 to 4, at
    // about minute 18. Taking one for the other gives 8.18, and up to five minutes beside it still
    // count: 8.23 does, 8.24 does not.
    QTest::newRow("Zeiger vertauscht: 3.40 als 8.15") << Zeit{3, 40} << Zeit{8, 15} << vertauscht;
    QTest::newRow("Zeiger vertauscht: 3.40 als 8.20") << Zeit{3, 40} << Zeit{8, 20} << vertauscht;
    QTest::newRow("Zeiger vertauscht: 3.40 als 8.23, fünf daneben") << Zeit{3, 40} << Zeit{8, 23} << vertauscht;
    QTest::newRow("Zeiger vertauscht: 12.30 als 6.00") << Zeit{0, 30} << Zeit{6, 0} << vertauscht;
    // The distance is measured around the dial: the short hand at 11.50 is at about minute 59,
    // three minutes from 02.
    QTest::newRow("Zeiger vertauscht über die volle Stunde: 11.50 als 10.02") << Zeit{11, 50} << Zeit{10, 2} << vertauscht;
    QTest::newRow("Zeiger vertauscht, aber sechs daneben: 3.40 als 8.24") << Zeit{3, 40} << Zeit{8, 24} << "";
    // The next hour is an expected slip only from half past on, when the short hand is nearer to
    // it. At 7.29 the same mistake gets the general hint about the short hand.
    QTest::newRow("eine Stunde zu früh: 7.45 als 8.45") << Zeit{7, 45} << Zeit{8, 45} << nochNichtNaechste;
    QTest::newRow("eine Stunde zu früh um halb: 7.30 als 8.30") << Zeit{7, 30} << Zeit{8, 30} << nochNichtNaechste;
    QTest::newRow("eine Stunde zu früh über zwölf: 11.30 als 0.30") << Zeit{11, 30} << Zeit{0, 30} << nochNichtNaechste;
    QTest::newRow("vor halb ist die nächste Stunde kein Versehen: 7.29 als 8.29") << Zeit{7, 29} << Zeit{8, 29} << kurzerZeiger;
    // The child read the numeral at the long hand as minutes: 4 * 5 = 20. This row and the next
    // two are more than four minutes off, so the hint to count again would not fit them.
    QTest::newRow("Zahl als Minuten: 4.20 als 4.04") << Zeit{4, 20} << Zeit{4, 4} << fuenfMinuten;
    QTest::newRow("Zahl als Minuten: 4.10 als 4.02") << Zeit{4, 10} << Zeit{4, 2} << fuenfMinuten;
    QTest::newRow("Zahl als Minuten: 4.55 als 4.11") << Zeit{4, 55} << Zeit{4, 11} << fuenfMinuten;
    // 1 * 5 = 5 would fit the numeral mistake as well, but below ten minutes the answer counts as
    // a small miscount.
    QTest::newRow("unter zehn Minuten keine Zahl: 4.05 als 4.01") << Zeit{4, 5} << Zeit{4, 1} << minutenZaehlen;
    QTest::newRow("eine Minute daneben") << Zeit{4, 10} << Zeit{4, 11} << minutenZaehlen;
    QTest::newRow("vier Minuten daneben") << Zeit{4, 10} << Zeit{4, 6} << minutenZaehlen;
    // Three minutes apart around the full hour, with the same hour entered.
    QTest::newRow("Minuten über die volle Stunde daneben: 9.58 als 9.01") << Zeit{9, 58} << Zeit{9, 1} << minutenZaehlen;
    QTest::newRow("fünf Minuten daneben") << Zeit{4, 10} << Zeit{4, 5} << "";
    QTest::newRow("falsche Stunde, Minuten richtig") << Zeit{4, 10} << Zeit{6, 10} << kurzerZeiger;
    QTest::newRow("eine Stunde zu spät: 7.45 als 6.45") << Zeit{7, 45} << Zeit{6, 45} << kurzerZeiger;
    QTest::newRow("zwölf Uhr als elf Uhr") << Zeit{0, 0} << Zeit{11, 0} << kurzerZeiger;
    QTest::newRow("weit daneben") << Zeit{4, 10} << Zeit{9, 40} << "";
    QTest::newRow("richtig") << Zeit{4, 10} << Zeit{4, 10} << "";
    QTest::newRow("zwölf Uhr richtig") << Zeit{0, 0} << Zeit{0, 0} << "";
    // clang-format on
}

void TestUhrstufen::ablesehinweisNenntDenFehler()
{
    QFETCH(Zeit, uhr);
    QFETCH(Zeit, eingabe);
    QFETCH(QString, hinweis);
    // The answer goes first and the clock second. Both are of type Zeit, so exchanged arguments
    // would still compile.
    QCOMPARE(QString::fromStdString(ablesehinweis(eingabe, uhr)), hinweis);
}

void TestUhrstufen::stellhinweisNenntDenFehler_data()
{
    // clang-format off
    QTest::addColumn<Zeit>("ziel");
    QTest::addColumn<Zeit>("uhr");
    QTest::addColumn<QString>("hinweis");
    QTest::newRow("Zeiger vertauscht: 3.40 als 8.15") << Zeit{3, 40} << Zeit{8, 15} << vertauscht;
    // The target's hour counts modulo twelve: 15.40 puts the hands where 3.40 does, and the
    // swapped reading is again about 8.18.
    QTest::newRow("Zeiger vertauscht, Ziel am Nachmittag: 15.40 als 8.20") << Zeit{15, 40} << Zeit{8, 20} << vertauscht;
    QTest::newRow("Zeiger vertauscht über die volle Stunde: 11.50 als 10.01") << Zeit{11, 50} << Zeit{10, 1} << vertauscht;
    QTest::newRow("Zeiger vertauscht, aber sechs daneben: 3.40 als 8.24") << Zeit{3, 40} << Zeit{8, 24} << "";
    QTest::newRow("Stunde richtig, Minuten falsch") << Zeit{19, 40} << Zeit{7, 35} << minutenStellen;
    // Hour 12 of the target and hour 0 of the clock are the same place on the dial.
    QTest::newRow("Stunde richtig als zwölf Uhr") << Zeit{12, 15} << Zeit{0, 45} << minutenStellen;
    QTest::newRow("Mitternacht, Minuten falsch") << Zeit{0, 15} << Zeit{0, 16} << minutenStellen;
    QTest::newRow("Minuten richtig, Stunde falsch") << Zeit{7, 40} << Zeit{8, 40} << stundeStellen;
    // 23 modulo 12 is 11, so a clock at ten has the wrong hour.
    QTest::newRow("Minuten richtig, Nachmittag falsch") << Zeit{23, 0} << Zeit{10, 0} << stundeStellen;
    QTest::newRow("beides falsch") << Zeit{7, 40} << Zeit{9, 10} << "";
    QTest::newRow("richtig am Nachmittag") << Zeit{19, 40} << Zeit{7, 40} << "";
    QTest::newRow("richtig um zwölf") << Zeit{12, 0} << Zeit{0, 0} << "";
    // clang-format on
}

void TestUhrstufen::stellhinweisNenntDenFehler()
{
    QFETCH(Zeit, ziel);
    QFETCH(Zeit, uhr);
    QFETCH(QString, hinweis);
    // Here the target comes first and the clock second.
    QCOMPARE(QString::fromStdString(stellhinweis(ziel, uhr)), hinweis);
}

void TestUhrstufen::volleStundenKennenKeineMinutenhinweise()
{
    ScriptedRandom zufall;
    for (int stunde = 0; stunde < 24; ++stunde) {
        zufall.pushBelow(stunde, 24);
        // The minute's number is used up even though the level has only minute 0.
        zufall.push(0.5);
        const Ablesung uhr = ablesen(zufallszeiger(Uhrstufe::volle, zufall));
        QCOMPARE(uhr.zeigermin, 0);
        for (int h = 0; h < 12; ++h)
            for (int m = 0; m < 60; ++m) {
                // Tries all 720 answers against each clock. Neither hint may come up, since one
                // needs a clock at half past or later and the other at least ten minutes past.
                const QString hinweis = QString::fromStdString(ablesehinweis({h, m}, {uhr.zeigerstd, 0}));
                QVERIFY2(hinweis != nochNichtNaechste && hinweis != fuenfMinuten,
                         qPrintable(QStringLiteral("%1.%2 an %3 Uhr").arg(h).arg(m).arg(uhr.zeigerstd)));
            }
    }
}

QTEST_MAIN(TestUhrstufen)
#include "tst_uhrstufen.moc"
