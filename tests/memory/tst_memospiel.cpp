// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "memory/memospiel.h"
#include "tests/support/scripted_random.h"
#include "ui/random_source.h"

#include <QList>
#include <QTest>
#include <algorithm>
#include <set>

namespace {
using Ansicht = Memospiel::Ansicht;

// A game whose card n hides hour n - 1: card n and card n + 12 are a pair.
struct Brett {
    Memospiel spiel;

    Brett()
    {
        Memospiel::Stunden stunden{};
        for (int n = 1; n <= Memospiel::karten; ++n)
            stunden[n] = n - 1;
        spiel.austeilen(stunden);
    }
};

QList<int> karten(const Memospiel &spiel, Ansicht ansicht)
{
    QList<int> gefunden;
    for (int n = 1; n <= Memospiel::karten; ++n)
        if (spiel.ansicht(n) == ansicht)
            gefunden << n;
    return gefunden;
}

// Each hour 0..23 exactly once under cards 1..24, and h < 12 has h + 12 on exactly one
// other card.
void pruefeAusteilung(const Memospiel::Stunden &zahl)
{
    std::multiset<int> stunden(zahl.begin() + 1, zahl.begin() + 25);
    for (int h = 0; h < 24; ++h)
        QCOMPARE(stunden.count(h), std::size_t{1});
    for (int n = 1; n <= 24; ++n) {
        if (zahl[n] >= 12)
            continue;
        int partner = 0;
        for (int p = 1; p <= 24; ++p)
            if (p != n && zahl[p] == zahl[n] + 12)
                ++partner;
        QCOMPARE(partner, 1);
    }
}
}  // namespace

class TestMemospiel : public QObject {
    Q_OBJECT
private slots:
    // Guards against a deal that keeps a repeated hour or skips a slot.
    void mischenVerwirftWiederholteStunden();

    // Guards against a deal that loses an hour or a pair partner.
    void mischenMitEchtemZufallErgibtZwoelfPaare();

    // Guards against a new game that starts with cards open or out of play.
    void neuesSpielHatAlleKartenVerdeckt();

    // Guards against a click that breaks the turn: the wrong cards open, removed or compared.
    void klickFolgtDerZugtabelle_data();
    void klickFolgtDerZugtabelle();

    // Guards against a win reported too early, twice, or not at all.
    void gewonnenNurNachDemLetztenPaar();

    // Guards against a board that is left half open for the next visit.
    void memoendeDecktAllesZu();

    // Guards against a face that shows the hour on the wrong line or with a leading zero.
    void kartentextHatStundeUndUhrAufZeileZweiUndDrei_data();
    void kartentextHatStundeUndUhrAufZeileZweiUndDrei();
};

void TestMemospiel::mischenVerwirftWiederholteStunden()
{
    ScriptedRandom zufall;
    // 7, then 7 again (rejected), 3, then 7 and 3 (rejected), 20, then the rest.
    const QList<int> gezogen{7, 7, 3, 7, 3, 20};
    for (int z : gezogen)
        zufall.pushBelow(z, 24);
    QList<int> erwartet{7, 3, 20};
    for (int h = 0; h < 24; ++h) {
        if (!erwartet.contains(h)) {
            erwartet << h;
            zufall.pushBelow(h, 24);
        }
    }
    const Memospiel::Stunden stunden = memomischen(zufall);
    for (int n = 1; n <= 24; ++n)
        QCOMPARE(stunden[n], erwartet[n - 1]);
    QCOMPARE(zufall.drawn(), 24 + 3);
    QCOMPARE(zufall.left(), std::size_t{0});
}

void TestMemospiel::mischenMitEchtemZufallErgibtZwoelfPaare()
{
    SystemRandom zufall;
    for (int runde = 0; runde < 200; ++runde) {
        pruefeAusteilung(memomischen(zufall));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestMemospiel::neuesSpielHatAlleKartenVerdeckt()
{
    Brett b;
    QCOMPARE(b.spiel.imSpiel(), std::string(24, '1'));
    QCOMPARE(b.spiel.erstes(), 0);
    QCOMPARE(b.spiel.zweites(), 0);
    QCOMPARE(karten(b.spiel, Ansicht::Verdeckt).size(), 24);
    for (int n = 1; n <= 24; ++n)
        QCOMPARE(b.spiel.text(n), std::string());
}

void TestMemospiel::klickFolgtDerZugtabelle_data()
{
    // clang-format off
    QTest::addColumn<QList<int>>("vorher");
    QTest::addColumn<int>("karte");
    QTest::addColumn<int>("erstes");
    QTest::addColumn<int>("zweites");
    QTest::addColumn<QList<int>>("offen");
    QTest::addColumn<QList<int>>("entfernt");

    // Card n hides hour n - 1: 4 is 3 Uhr, 16 is 15 Uhr, 10 is 9 Uhr.
    QTest::newRow("keine offen: jede Karte wird die erste") << QList<int>{} << 4 << 4 << 0 << QList<int>{4} << QList<int>{};
    QTest::newRow("eine offen: dieselbe Karte noch einmal ändert nichts") << QList<int>{4} << 4 << 4 << 0 << QList<int>{4} << QList<int>{};
    QTest::newRow("eine offen: 3 Uhr mit 15 Uhr ist ein Paar") << QList<int>{4} << 16 << 0 << 0 << QList<int>{} << QList<int>{4, 16};
    QTest::newRow("eine offen: 15 Uhr mit 3 Uhr ist ein Paar") << QList<int>{16} << 4 << 0 << 0 << QList<int>{} << QList<int>{4, 16};
    QTest::newRow("eine offen: 0 Uhr mit 12 Uhr ist ein Paar") << QList<int>{1} << 13 << 0 << 0 << QList<int>{} << QList<int>{1, 13};
    QTest::newRow("eine offen: 3 Uhr mit 9 Uhr bleibt offen") << QList<int>{4} << 10 << 4 << 10 << QList<int>{4, 10} << QList<int>{};
    QTest::newRow("eine zweimal offen, dann ihr Partner ist ein Paar") << QList<int>{4, 4} << 16 << 0 << 0 << QList<int>{} << QList<int>{4, 16};
    QTest::newRow("Paar offen: eine dritte Karte deckt beide zu und öffnet allein") << QList<int>{4, 10} << 7 << 7 << 0 << QList<int>{7} << QList<int>{};
    QTest::newRow("Paar offen: seine erste Karte öffnet wieder allein") << QList<int>{4, 10} << 4 << 4 << 0 << QList<int>{4} << QList<int>{};
    QTest::newRow("Paar offen: seine zweite Karte öffnet wieder allein") << QList<int>{4, 10} << 10 << 10 << 0 << QList<int>{10} << QList<int>{};
    QTest::newRow("Paar offen: ein Partner davon wird nicht verglichen") << QList<int>{4, 10} << 16 << 16 << 0 << QList<int>{16} << QList<int>{};
    QTest::newRow("keine offen: eine entfernte Karte nimmt keinen Klick") << QList<int>{4, 16} << 4 << 0 << 0 << QList<int>{} << QList<int>{4, 16};
    QTest::newRow("eine offen: eine entfernte Karte nimmt keinen Klick") << QList<int>{4, 16, 2} << 16 << 2 << 0 << QList<int>{2} << QList<int>{4, 16};
    QTest::newRow("Paar offen: eine entfernte Karte nimmt keinen Klick") << QList<int>{4, 16, 2, 3} << 4 << 2 << 3 << QList<int>{2, 3} << QList<int>{4, 16};
    // clang-format on
}

void TestMemospiel::klickFolgtDerZugtabelle()
{
    QFETCH(QList<int>, vorher);
    QFETCH(int, karte);
    QFETCH(int, erstes);
    QFETCH(int, zweites);
    QFETCH(QList<int>, offen);
    QFETCH(QList<int>, entfernt);

    Brett b;
    for (int n : vorher)
        QVERIFY(!b.spiel.klick(n));
    QVERIFY(!b.spiel.klick(karte));

    QCOMPARE(b.spiel.zuletzt(), karte);
    QCOMPARE(b.spiel.erstes(), erstes);
    QCOMPARE(b.spiel.zweites(), zweites);
    QCOMPARE(karten(b.spiel, Ansicht::Aufgedeckt), offen);
    QCOMPARE(karten(b.spiel, Ansicht::Entfernt), entfernt);
    for (int n = 1; n <= 24; ++n)
        QCOMPARE(b.spiel.imSpiel()[n - 1], entfernt.contains(n) ? '0' : '1');
    for (int n : offen)
        QCOMPARE(b.spiel.text(n), kartentext(n - 1));
}

void TestMemospiel::gewonnenNurNachDemLetztenPaar()
{
    Brett b;
    // A miss on the way: a second card that is no pair does not win either.
    QVERIFY(!b.spiel.klick(1));
    QVERIFY(!b.spiel.klick(2));
    int gewonnen = 0;
    for (int n = 1; n <= 12; ++n) {
        QVERIFY(!b.spiel.klick(n));
        if (b.spiel.klick(n + 12))
            ++gewonnen;
        QCOMPARE(gewonnen, n == 12 ? 1 : 0);
    }
    QCOMPARE(b.spiel.imSpiel(), std::string(24, '0'));
    QCOMPARE(karten(b.spiel, Ansicht::Entfernt).size(), 24);
    // Removed cards keep their face-up text.
    QCOMPARE(b.spiel.text(24), kartentext(23));
    QVERIFY(!b.spiel.klick(24));
}

void TestMemospiel::memoendeDecktAllesZu()
{
    Brett b;
    b.spiel.klick(1);
    b.spiel.klick(13);
    b.spiel.klick(5);
    b.spiel.memoende();
    QCOMPARE(b.spiel.erstes(), 0);
    QCOMPARE(b.spiel.zweites(), 0);
    QCOMPARE(karten(b.spiel, Ansicht::Verdeckt).size(), 24);
    for (int n = 1; n <= 24; ++n)
        QCOMPARE(b.spiel.text(n), std::string());
}

void TestMemospiel::kartentextHatStundeUndUhrAufZeileZweiUndDrei_data()
{
    QTest::addColumn<int>("stunde");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 ohne führende Null") << 0 << "\r0\rUhr";
    QTest::newRow("9 ohne führende Null") << 9 << "\r9\rUhr";
    QTest::newRow("23 die größte") << 23 << "\r23\rUhr";
}

void TestMemospiel::kartentextHatStundeUndUhrAufZeileZweiUndDrei()
{
    QFETCH(int, stunde);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(kartentext(stunde)), text);
}

QTEST_APPLESS_MAIN(TestMemospiel)
#include "tst_memospiel.moc"
