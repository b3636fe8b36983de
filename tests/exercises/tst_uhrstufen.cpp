// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/zeiger.h"
#include "exercises/uhrlesen.h"
#include "exercises/uhrstufen.h"
#include "tests/support/scripted_random.h"

#include <QTest>
#include <map>
#include <set>

Q_DECLARE_METATYPE(Uhrstufe)

namespace {
// Every level with the minutes it shows.
void jedeStufe()
{
    QTest::addColumn<Uhrstufe>("stufe");
    QTest::addColumn<QList<int>>("minuten");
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
};

void TestUhrstufen::stufenminuteZiehtGleichmaessigDieMinutenDerStufe()
{
    QFETCH(Uhrstufe, stufe);
    QFETCH(QList<int>, minuten);
    ScriptedRandom zufall;
    std::map<int, int> gezogen;
    for (int i = 0; i < ziehungen; ++i) {
        zufall.push(gleichmaessig(i));
        ++gezogen[stufenminute(stufe, zufall)];
        QCOMPARE(zufall.drawn(), i + 1);
    }
    QCOMPARE(static_cast<int>(gezogen.size()), static_cast<int>(minuten.size()));
    for (const int m : minuten)
        QCOMPARE(gezogen[m], ziehungen / static_cast<int>(minuten.size()));
    // A time of the level: the hour first, then its minute.
    zufall.pushBelow(19, 24);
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
        const int stunde = i % 24;
        zufall.pushBelow(stunde, 24);
        zufall.push(gleichmaessig(i));
        const Zeigerstand z = zufallszeiger(stufe, zufall);
        QCOMPARE(zufall.left(), 0u);
        QCOMPARE(z.stunde, stunde);
        QVERIFY(z.minute >= 0 && z.minute < 60);
        const int minute = ablesen(z).zeigermin;
        QVERIFY2(erlaubt.count(minute), qPrintable(QString::number(minute)));
        gezeigt.insert(minute);
    }
    QCOMPARE(gezeigt, erlaubt);
    QCOMPARE(zufall.drawn(), 2 * ziehungen);
}

void TestUhrstufen::jedeMinuteZiehtWieBisher_data()
{
    QTest::addColumn<double>("stundenzahl");
    QTest::addColumn<double>("minutenzahl");
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::newRow("kleinste Zahlen") << 0.0 << 0.0 << 0 << 0;
    QTest::newRow("größte Zahlen") << 0.9999 << 0.9999 << 23 << 59;
    QTest::newRow("15 und 20") << ScriptedRandom::forBelow(15, 24) << ScriptedRandom::forBelow(20, 60) << 15
                               << 20;
    QTest::newRow("an der Grenze") << 7.0 / 24 << 44.0 / 60 << 7 << 44;
}

void TestUhrstufen::jedeMinuteZiehtWieBisher()
{
    QFETCH(double, stundenzahl);
    QFETCH(double, minutenzahl);
    QFETCH(int, stunde);
    QFETCH(int, minute);
    ScriptedRandom zufall{stundenzahl, minutenzahl, stundenzahl, minutenzahl};
    QCOMPARE(zufallszeiger(Uhrstufe::jedeMinute, zufall), (Zeigerstand{stunde, minute}));
    QCOMPARE(stufenzeit(Uhrstufe::jedeMinute, zufall), (Zeit{stunde, minute}));
    QCOMPARE(zufall.left(), 0u);
}

void TestUhrstufen::zifferblattMitZiffernBisFuenfMinuten()
{
    QFETCH(Uhrstufe, stufe);
    QCOMPARE(mitZiffern(stufe), stufe != Uhrstufe::jedeMinute);
}

QTEST_MAIN(TestUhrstufen)
#include "tst_uhrstufen.moc"
