// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/uhr.h"
#include "clock/ziehweg.h"

#include <QTest>
#include <cmath>
#include <numbers>

namespace {
// The main clock's face.
const Uhrgeometrie haupt = uhrgeometrie(4425, 4425);
// Twelve logical pixels, in twips.
constexpr double reichweite = 180;

// At `winkel` degrees as the hands count (0 straight down, counter-clockwise), `abstand`
// twips from the centre and `quer` twips beside that ray, to the left of it going out.
Ort bei(double winkel, double abstand, double quer = 0)
{
    const double b = winkel * std::numbers::pi / 180;
    return {haupt.cx + abstand * std::sin(b) + quer * std::cos(b),
            haupt.cy + abstand * std::cos(b) - quer * std::sin(b)};
}
}  // namespace

Q_DECLARE_METATYPE(Griff)
Q_DECLARE_METATYPE(Zeigerschritt)

class TestZiehweg : public QObject {
    Q_OBJECT
private slots:
    // Guards against a press that takes no hand though it is on one, a hand taken from too
    // far away, or the farther of two near hands taken.
    void griffNimmtDenNaechstenZeigerInReichweite_data();
    void griffNimmtDenNaechstenZeigerInReichweite();

    // Guards against a hand that lands a minute or an hour beside the pointer, or jumps
    // when the pointer is on the hub.
    void ortBedeutetDieNaechsteMinuteOderStunde_data();
    void ortBedeutetDieNaechsteMinuteOderStunde();

    // Guards against a hand that goes the long way round, or backwards at half a turn.
    void ziehwegNimmtDenKuerzerenWeg_data();
    void ziehwegNimmtDenKuerzerenWeg();

    // Guards against a drag that ends elsewhere than the same number of button clicks:
    // past twelve into the next or previous hour, with a slow or a jumping pointer.
    void ziehenImKreisGleichtDenKnopfklicks_data();
    void ziehenImKreisGleichtDenKnopfklicks();
};

void TestZiehweg::griffNimmtDenNaechstenZeigerInReichweite_data()
{
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<double>("winkel");
    QTest::addColumn<double>("abstand");
    QTest::addColumn<double>("quer");
    QTest::addColumn<Griff>("erwartet");
    // 7:30: the minute hand straight down (0 degrees), the hour hand at -44 (316).
    QTest::newRow("auf dem Minutenzeiger") << 0 << 0 << 0.0 << 1200.0 << 0.0 << Griff::minute;
    QTest::newRow("11 Pixel neben dem Minutenzeiger") << 0 << 0 << 0.0 << 1200.0 << 165.0 << Griff::minute;
    QTest::newRow("13 Pixel neben dem Minutenzeiger") << 0 << 0 << 0.0 << 1200.0 << -195.0 << Griff::keiner;
    QTest::newRow("10 Pixel hinter der Spitze") << 0 << 0 << 0.0 << 1792.0 + 150 << 0.0 << Griff::minute;
    QTest::newRow("13 Pixel hinter der Spitze") << 0 << 0 << 0.0 << 1792.0 + 195 << 0.0 << Griff::keiner;
    QTest::newRow("auf dem Stundenzeiger") << 0 << 0 << 316.0 << 1000.0 << 0.0 << Griff::stunde;
    QTest::newRow("hinter der Spitze des Stundenzeigers")
        << 0 << 0 << 316.0 << 1700.0 << 0.0 << Griff::keiner;
    QTest::newRow("zwischen den Zeigern, zu weit von beiden")
        << 0 << 0 << 340.0 << 1000.0 << 0.0 << Griff::keiner;
    // 12:02: the minute hand at 168, the hour hand at 180; both within reach of 171.
    QTest::newRow("beide nah, der Minutenzeiger näher") << 7 << 28 << 171.0 << 900.0 << 0.0 << Griff::minute;
    QTest::newRow("beide nah, der Stundenzeiger näher") << 7 << 28 << 177.0 << 900.0 << 0.0 << Griff::stunde;
    // 12:00: the hour hand one degree beside the minute hand, on top of it.
    QTest::newRow("übereinander, auf dem Stundenzeiger") << 7 << 30 << 181.0 << 900.0 << 0.0 << Griff::stunde;
    QTest::newRow("übereinander, hinter der Spitze des Stundenzeigers")
        << 7 << 30 << 180.0 << 1700.0 << 0.0 << Griff::minute;
    QTest::newRow("auf der Nabe, hinter beiden Zeigern") << 0 << 0 << 200.0 << 10.0 << 0.0 << Griff::stunde;
}

void TestZiehweg::griffNimmtDenNaechstenZeigerInReichweite()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);
    QFETCH(double, winkel);
    QFETCH(double, abstand);
    QFETCH(double, quer);
    QFETCH(Griff, erwartet);
    QCOMPARE(griff(haupt, {stunde, minute}, bei(winkel, abstand, quer), reichweite), erwartet);
    // Before the first face there is nothing to take hold of.
    QCOMPARE(griff(Uhrgeometrie{}, {stunde, minute}, bei(winkel, abstand, quer), reichweite), Griff::keiner);
}

void TestZiehweg::ortBedeutetDieNaechsteMinuteOderStunde_data()
{
    QTest::addColumn<bool>("stundenzeiger");
    QTest::addColumn<int>("minute");  // for the hour hand: where the minute hand stands
    QTest::addColumn<double>("winkel");
    QTest::addColumn<double>("abstand");
    QTest::addColumn<int>("erwartet");  // -1: none
    QTest::newRow("Minute genau") << false << 0 << 18.0 << 1000.0 << 3;
    QTest::newRow("Minute knapp vor der Hälfte") << false << 0 << 20.9 << 1000.0 << 3;
    QTest::newRow("Minute knapp nach der Hälfte") << false << 0 << 21.1 << 1000.0 << 4;
    QTest::newRow("Minute 59 knapp vor der Hälfte zur vollen Runde") << false << 0 << 356.9 << 1000.0 << 59;
    QTest::newRow("Minute 0 über die volle Runde") << false << 0 << 357.1 << 1000.0 << 0;
    QTest::newRow("Minute draußen vor dem Bild") << false << 0 << 90.0 << 9000.0 << 15;
    QTest::newRow("Minute auf der Nabe") << false << 0 << 90.0 << 20.0 << -1;
    // With minute 30 the hour hand of stunde s stands at 30 s - 29 degrees.
    QTest::newRow("Stunde genau") << true << 30 << 61.0 << 1000.0 << 3;
    QTest::newRow("Stunde knapp vor der Mitte") << true << 30 << 75.9 << 1000.0 << 3;
    QTest::newRow("Stunde knapp nach der Mitte") << true << 30 << 76.1 << 1000.0 << 4;
    QTest::newRow("Stunde 0 bei Minute 30") << true << 30 << 331.0 << 1000.0 << 0;
    // With minute 0 at 30 s - 44: stunde 0 at 316, stunde 11 at 286.
    QTest::newRow("Stunde mit den Minuten weitergerückt") << true << 0 << 316.0 << 1000.0 << 0;
    QTest::newRow("Stunde 11 vor dem Umbruch") << true << 0 << 290.0 << 1000.0 << 11;
    QTest::newRow("Stunde auf der Nabe") << true << 0 << 0.0 << 20.0 << -1;
}

void TestZiehweg::ortBedeutetDieNaechsteMinuteOderStunde()
{
    QFETCH(bool, stundenzeiger);
    QFETCH(int, minute);
    QFETCH(double, winkel);
    QFETCH(double, abstand);
    QFETCH(int, erwartet);
    const Ort p = bei(winkel, abstand);
    const std::optional<int> wert = stundenzeiger ? stundeBei(haupt, minute, p) : minuteBei(haupt, p);
    QCOMPARE(wert.value_or(-1), erwartet);
}

void TestZiehweg::ziehwegNimmtDenKuerzerenWeg_data()
{
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<Griff>("griff");
    QTest::addColumn<double>("winkel");
    QTest::addColumn<Zeigerschritt>("schritt");
    QTest::addColumn<int>("anzahl");
    // Minute 30 points up, to twelve; minute 29 one minute after it.
    QTest::newRow("eine Minute vorwärts über zwölf")
        << 0 << 30 << Griff::minute << 174.0 << Zeigerschritt::MinutePlus << 1;
    QTest::newRow("eine Minute rückwärts über zwölf")
        << 0 << 29 << Griff::minute << 180.0 << Zeigerschritt::MinuteMinus << 1;
    QTest::newRow("Sprung um 29 Minuten vorwärts")
        << 0 << 30 << Griff::minute << 6.0 << Zeigerschritt::MinutePlus << 29;
    QTest::newRow("Sprung um 31 Minuten vorwärts geht 29 zurück")
        << 0 << 30 << Griff::minute << 354.0 << Zeigerschritt::MinuteMinus << 29;
    QTest::newRow("genau eine halbe Runde geht vorwärts")
        << 0 << 30 << Griff::minute << 0.0 << Zeigerschritt::MinutePlus << 30;
    QTest::newRow("Minute bleibt, wo sie zeigt")
        << 0 << 30 << Griff::minute << 181.0 << Zeigerschritt::MinutePlus << 0;
    // 7:00 (stunde 0, minute 30): the hour hand at 331.
    QTest::newRow("Stunde vorwärts auf acht")
        << 0 << 30 << Griff::stunde << 301.0 << Zeigerschritt::StundePlus << 1;
    QTest::newRow("Stunde rückwärts auf fünf")
        << 0 << 30 << Griff::stunde << 31.0 << Zeigerschritt::StundeMinus << 2;
    QTest::newRow("Stunde eine halbe Runde vorwärts")
        << 0 << 30 << Griff::stunde << 151.0 << Zeigerschritt::StundePlus << 6;
    QTest::newRow("Stunde außerhalb 0-11 nach vielen Minuten")
        << 13 << 30 << Griff::stunde << 331.0 << Zeigerschritt::StundePlus << 1;
    QTest::newRow("kein Zeiger gehalten")
        << 0 << 30 << Griff::keiner << 90.0 << Zeigerschritt::MinutePlus << 0;
}

void TestZiehweg::ziehwegNimmtDenKuerzerenWeg()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);
    QFETCH(Griff, griff);
    QFETCH(double, winkel);
    QFETCH(Zeigerschritt, schritt);
    QFETCH(int, anzahl);
    const Ziehweg w = ziehweg(haupt, {stunde, minute}, griff, bei(winkel, 1000));
    QCOMPARE(w.anzahl, anzahl);
    if (anzahl > 0)
        QCOMPARE(w.schritt, schritt);
    // On the hub the hand stays.
    QCOMPARE(ziehweg(haupt, {stunde, minute}, griff, bei(winkel, 10)).anzahl, 0);
}

void TestZiehweg::ziehenImKreisGleichtDenKnopfklicks_data()
{
    QTest::addColumn<Griff>("griff");
    QTest::addColumn<double>("schrittweite");  // degrees per pointer move, + counter-clockwise
    QTest::addColumn<int>("zuege");
    QTest::addColumn<Zeigerschritt>("knopf");
    QTest::addColumn<int>("klicks");
    // Clockwise is the shown time forward: the angle falls.
    QTest::newRow("Minutenzeiger langsam zweimal vorwärts")
        << Griff::minute << -1.0 << 720 << Zeigerschritt::MinutePlus << 120;
    QTest::newRow("Minutenzeiger langsam zweimal rückwärts")
        << Griff::minute << 1.0 << 720 << Zeigerschritt::MinuteMinus << 120;
    QTest::newRow("Minutenzeiger springt je 174 Grad vorwärts")
        << Griff::minute << -174.0 << 10 << Zeigerschritt::MinutePlus << 290;
    QTest::newRow("Minutenzeiger springt je 186 Grad: kürzer rückwärts")
        << Griff::minute << -186.0 << 10 << Zeigerschritt::MinuteMinus << 290;
    QTest::newRow("Stundenzeiger langsam vorwärts über zwölf")
        << Griff::stunde << -2.0 << 540 << Zeigerschritt::StundePlus << 36;
    QTest::newRow("Stundenzeiger langsam rückwärts über zwölf")
        << Griff::stunde << 2.0 << 540 << Zeigerschritt::StundeMinus << 36;
    QTest::newRow("Stundenzeiger springt je 150 Grad vorwärts")
        << Griff::stunde << -150.0 << 6 << Zeigerschritt::StundePlus << 30;
}

void TestZiehweg::ziehenImKreisGleichtDenKnopfklicks()
{
    QFETCH(Griff, griff);
    QFETCH(double, schrittweite);
    QFETCH(int, zuege);
    QFETCH(Zeigerschritt, knopf);
    QFETCH(int, klicks);
    // From 7:00, the pointer on the held hand.
    const Zeigerstand start = siebenUhr;
    Zeigerstand z = start;
    const double von = griff == Griff::minute ? minutenwinkel(z.minute) : stundenwinkel(z.stunde, z.minute);
    for (int i = 1; i <= zuege; ++i)
        z = gegangen(z, ziehweg(haupt, z, griff, bei(von + i * schrittweite, 1000)));
    QCOMPARE(z, gegangen(start, {knopf, klicks}));
}

QTEST_MAIN(TestZiehweg)
#include "tst_ziehweg.moc"
