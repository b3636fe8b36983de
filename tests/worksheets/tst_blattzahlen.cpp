// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "tests/support/scripted_random.h"
#include "tests/worksheets/blatt_skript.h"
#include "ui/random_source.h"
#include "worksheets/blattzahlen.h"

#include <QtTest>
#include <set>

// Checks the numbers behind a worksheet: first the two pure time helpers by table, then the
// drawing of a whole sheet. The drawing tests feed a scripted sequence into blattzahlen, compare
// the slots and require that no scripted draw is left over, so both the order and the count of
// draws are pinned. The tests for equal numbers put a clash in front of the normal script and
// expect exactly the scripted redraws. The last test uses the real generator and can therefore
// assert only ranges and uniqueness. Times are held as hour times 100 plus minute.
class TestBlattzahlen : public QObject {
    Q_OBJECT
private slots:
    void endzeitRechnetMitUebertragUndTageswechsel_data();
    void endzeitRechnetMitUebertragUndTageswechsel();
    void naechstezeitSchreibtStundeUndMinuteZweistellig_data();
    void naechstezeitSchreibtStundeUndMinuteZweistellig();
    void blattzahlenLegtDieGezogenenZahlenInDieFaecher();
    void gleicheHunderterZiehenNurDasNeueFachNeu();
    void gleicheErsteTeileZiehenAlleFuenfNeu();
    void gleicheNachbarstundenZiehenAlleNeunNeu();
    void vieleBlaetterHaltenBereicheUndRegeln();
};

// A wrong carry or day wrap puts an impossible end time on the sheet.
void TestBlattzahlen::endzeitRechnetMitUebertragUndTageswechsel_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("std");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("ende");
    // The expected end is hhmm plus 10000, so 00.10 comes back as 10010 and keeps five digits.
    // Here 23.50 plus 20 minutes is 24.10, which wraps to 00.10.
    QTest::newRow("23.50 + 20 min geht über Mitternacht auf 00.10") << 2350 << 0 << 20 << 10010;
    // Exactly midnight is not wrapped: 14.30 plus 9 h 30 min gives 2400, not 0, so the result is
    // 12400.
    QTest::newRow("14.30 + 9 h 30 min bleibt 24.00") << 1430 << 9 << 30 << 12400;
    QTest::newRow("10.50 + 55 min mit Übertrag auf 11.45") << 1050 << 0 << 55 << 11145;
    QTest::newRow("08.20 + 2 h 10 min ohne Übertrag") << 820 << 2 << 10 << 11030;
    QTest::newRow("23.10 + 23 h 59 min geht über Mitternacht auf 23.09") << 2310 << 23 << 59 << 12309;
    QTest::newRow("00.00 + 10 min") << 0 << 0 << 10 << 10010;
}

void TestBlattzahlen::endzeitRechnetMitUebertragUndTageswechsel()
{
    QFETCH(int, start);
    QFETCH(int, std);
    QFETCH(int, min);
    QFETCH(int, ende);
    QCOMPARE(endzeit(start, std, min), ende);
}

// A missing leading zero writes 0.15 instead of 00.15.
void TestBlattzahlen::naechstezeitSchreibtStundeUndMinuteZweistellig_data()
{
    QTest::addColumn<int>("wert");
    QTest::addColumn<QString>("text");
    QTest::newRow("15 wird 00.15") << 15 << "00.15";
    QTest::newRow("210 wird 02.10") << 210 << "02.10";
    QTest::newRow("745 wird 07.45") << 745 << "07.45";
    QTest::newRow("2310 wird 23.10") << 2310 << "23.10";
}

void TestBlattzahlen::naechstezeitSchreibtStundeUndMinuteZweistellig()
{
    QFETCH(int, wert);
    QFETCH(QString, text);
    Blattzahlen zahlen{};
    // Only slot 17 is filled; the index passed to naechstezeit picks the slot to be written as
    // text.
    zahlen[17] = wert;
    QCOMPARE(QString::fromStdString(naechstezeit(zahlen, 17)), text);
}

// Draws in the wrong order or the wrong ranges give other numbers than planned.
void TestBlattzahlen::blattzahlenLegtDieGezogenenZahlenInDieFaecher()
{
    ScriptedRandom z;
    BlattWerte().skript(z, false);
    const Blattzahlen zahl = blattzahlen(z);
    QCOMPARE(z.left(), std::size_t(0));
    // Index 0 is a filler, since the slots count from 1. Slots 26 to 28 are end times with 10000
    // added: slot 14 holds 1250, and 20 minutes later is 13.10, stored as 11310.
    const std::array<int, 29> erwartet{0,   345, 678,  123, 890,  456,  215,   540,   759,  910,
                                       327, 25,  530,  45,  1250, 2310, 759,   1430,  912,  1044,
                                       35,  320, 1545, 12,  959,  1010, 11310, 10205, 10009};
    for (int i = 1; i <= 28; ++i)
        QCOMPARE(zahl[i], erwartet[i]);
}

// Two amounts with the same hundreds digit (345 and 378) make two alike tasks.
void TestBlattzahlen::gleicheHunderterZiehenNurDasNeueFachNeu()
{
    ScriptedRandom z;
    // The amount is the draw below 800 plus 100, which gives 100 to 899; 245 therefore becomes
    // 345.
    z.pushBelow(245, 800);  // 345
    z.pushBelow(278, 800);  // 378: same hundreds as slot 1, drawn again
    z.pushBelow(299, 800);  // 399: still 3, drawn again
    ScriptedRandom rest;
    BlattWerte().skript(rest, false);
    rest.next();  // slot 1 is scripted above; the rest goes on with 678
    // Hands the remaining draws of the normal script on in their old order, so slot 2 gets 678 at
    // its third try and slot 3 goes on with 123.
    while (rest.left() > 0)
        z.push(rest.next());
    const Blattzahlen zahl = blattzahlen(z);
    QCOMPARE(z.left(), std::size_t(0));
    QCOMPARE(zahl[1], 345);
    QCOMPARE(zahl[2], 678);
    QCOMPARE(zahl[3], 123);
}

// A repeated first part among slots 6-10 must throw all five away, not only the last.
void TestBlattzahlen::gleicheErsteTeileZiehenAlleFuenfNeu()
{
    ScriptedRandom z;
    for (int b : {345, 678, 123, 890, 456})
        z.pushBelow(b - 100, 800);
    // First parts are a draw below 8 plus 2, so they run from 2 to 9. The clash shows up at the
    // third draw, and the restart comes at once, without drawing the other two first.
    z.pushBelow(2, 8);  // 4
    z.pushBelow(5, 8);  // 7
    z.pushBelow(2, 8);  // 4 again: start over at slot 6
    for (int h : {9, 8, 7, 6, 5})
        z.pushBelow(h - 2, 8);
    // The five minutes follow only after all five first parts stand; a draw of 0 below 50 means
    // minute 10.
    for (int i = 0; i < 5; ++i)
        z.pushBelow(0, 50);
    BlattWerte w;
    ScriptedRandom rest;
    w.skript(rest, false);
    // Skips the 15 draws already scripted above: five amounts, five first parts and five minutes.
    for (int i = 0; i < 15; ++i)
        rest.next();
    while (rest.left() > 0)
        z.push(rest.next());
    const Blattzahlen zahl = blattzahlen(z);
    QCOMPARE(z.left(), std::size_t(0));
    // The second round 9, 8, 7, 6, 5 with minute 10 gives 910 in slot 6 down to 510 in slot 10.
    for (int i = 6; i <= 10; ++i)
        QCOMPARE(zahl[i], (15 - i) * 100 + 10);
}

// One equal neighbour pair must make all nine hours new; slots two apart may match.
void TestBlattzahlen::gleicheNachbarstundenZiehenAlleNeunNeu()
{
    ScriptedRandom z;
    BlattWerte w;
    ScriptedRandom vorn;
    w.skript(vorn, false);
    // The first 15 draws fill slots 1 to 10, so the hours of slots 11 to 19 come next.
    for (int i = 0; i < 15; ++i)
        z.push(vorn.next());
    for (int h : {1, 2, 3, 4, 5, 6, 7, 8, 8})  // 18 and 19 equal
        z.pushBelow(h, 24);
    // The normal script goes on with nine good hours, which must replace the whole rejected round,
    // and then with the minutes.
    while (vorn.left() > 0)
        z.push(vorn.next());
    const Blattzahlen zahl = blattzahlen(z);
    QCOMPARE(z.left(), std::size_t(0));
    QCOMPARE(zahl[11], 25);  // hour 0
    QCOMPARE(zahl[13], 45);  // hour 0 again, two apart
    QCOMPARE(zahl[19], 1044);
}

// With the real generator: no sheet may break the uniqueness rules or the ranges.
void TestBlattzahlen::vieleBlaetterHaltenBereicheUndRegeln()
{
    SystemRandom zufall;
    // Minutes from a start to a marked end time. An end before the start lies on the next day:
    // 2310 to 10205 is 125 - 1390 = -1265, plus 1440 makes 175, or 2 h 55 min.
    const auto spanne = [](int start, int markiert) {
        const int ende = markiert - 10000;
        int d = (ende / 100 * 60 + ende % 100) - (start / 100 * 60 + start % 100);
        return d < 0 ? d + 24 * 60 : d;
    };
    for (int n = 0; n < 3000; ++n) {
        Blattzahlen zahl = blattzahlen(zufall);
        std::set<int> hunderter, erste;
        for (int i = 1; i <= 5; ++i) {
            QVERIFY(zahl[i] >= 100 && zahl[i] <= 899);
            hunderter.insert(zahl[i] / 100);
        }
        // Five entries in the set mean that no hundreds digit occurred twice.
        QCOMPARE(hunderter.size(), std::size_t(5));
        for (int i = 6; i <= 10; ++i) {
            QVERIFY(zahl[i] / 100 >= 2 && zahl[i] / 100 <= 9);
            QVERIFY(zahl[i] % 100 >= 10 && zahl[i] % 100 <= 59);
            erste.insert(zahl[i] / 100);
        }
        QCOMPARE(erste.size(), std::size_t(5));
        for (int i = 11; i <= 19; ++i) {
            QVERIFY(zahl[i] / 100 <= 23 && zahl[i] % 100 >= 10 && zahl[i] % 100 <= 59);
            // Slot 19 has no right-hand neighbour among the times, so the comparison ends with the
            // pair 18 and 19.
            if (i < 19)
                QVERIFY(zahl[i] / 100 != zahl[i + 1] / 100);
        }
        for (int i : {20, 23})
            QVERIFY(zahl[i] >= 10 && zahl[i] <= 59);
        for (int i : {21, 24})
            QVERIFY(zahl[i] >= 210 && zahl[i] <= 959 && zahl[i] % 100 >= 10);
        for (int i : {22, 25})
            QVERIFY(zahl[i] >= 1010 && zahl[i] <= 2359 && zahl[i] % 100 >= 10);
        for (int i = 26; i <= 28; ++i) {
            const int ende = zahl[i] - 10000;
            // 2400 is allowed because an end exactly at midnight stays 24.00; the minute check
            // would catch a missing carry.
            QVERIFY(ende >= 0 && ende <= 2400 && ende % 100 <= 59);
        }
        const int d26 = spanne(zahl[14], zahl[26]);
        const int d27 = spanne(zahl[15], zahl[27]);
        const int d28 = spanne(zahl[16], zahl[28]);
        QVERIFY(d26 >= 10 && d26 <= 59);
        // Here the limits are plain minutes, not hhmm: 130 is 2 h 10 min and 599 is 9 h 59 min.
        QVERIFY(d27 >= 130 && d27 <= 9 * 60 + 59);
        QVERIFY(d28 >= 610 && d28 <= 23 * 60 + 59);

        // Sheet 1 starts from the same numbers but gives slots 11 to 29 other ranges, so they are
        // checked again under their new rules.
        zahl = blatt1zahlen(zahl, zufall);
        for (int i : {11, 14, 17})
            QVERIFY(zahl[i] >= 5 && zahl[i] <= 9);
        for (int i : {12, 15, 18})
            QVERIFY(zahl[i] >= 10 && zahl[i] <= 23);
        QVERIFY(zahl[13] >= 10 && zahl[13] <= 59);
        // Starting at minute 49 at the latest, a step of up to 9 minutes ends at 58, so a second
        // time stays within the same hour, as in 14.45 and 14.54.
        for (int i : {16, 19})
            QVERIFY(zahl[i] >= 10 && zahl[i] <= 49 && zahl[i] + 9 <= 58);
        for (int i = 20; i <= 29; ++i)
            QVERIFY(zahl[i] >= 10 && zahl[i] <= 59);
    }
}

QTEST_APPLESS_MAIN(TestBlattzahlen)
#include "tst_blattzahlen.moc"
