// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/uhr.h"
#include "clock/zeiger.h"
#include "clock/zeigerschritt.h"
#include "ui/picture_area.h"

#include <QTest>
#include <cmath>

namespace {
constexpr QRgb weiss = 0xFFFFFFFF;
constexpr QRgb schwarz = 0xFF000000;
constexpr QRgb dunkelblau = 0xFF000080;

// A picture area of the main window's size and its clock.
struct Hauptuhr {
    PictureArea bild{nullptr, 240, 240, 4455, 4455};
    Uhr uhr{bild};

    // Pixel at angle w and distance r (twips) from the centre, as the clock places points.
    QRgb bei(double w, double r) const
    {
        const double b = std::atan(1.0) * 4 / 180;
        const Uhrgeometrie &g = uhr.geometrie();
        const int x = static_cast<int>(std::lround((g.cx + r * std::sin(w * b)) / 15));
        const int y = static_cast<int>(std::lround((g.cy + r * std::cos(w * b)) / 15));
        return bild.image().pixel(x, y);
    }
};

// Antialiased small dots blend with white at their edge: blue must clearly dominate.
bool blaeulich(QRgb p)
{
    return qBlue(p) > qRed(p) + 40 && qBlue(p) > qGreen(p) + 40;
}
}  // namespace

class TestUhr : public QObject {
    Q_OBJECT
private slots:
    // Guards against a read-out that shows another time than the hands.
    void ablesenZeigtDieZeitDerZeiger_data();
    void ablesenZeigtDieZeitDerZeiger();

    // Guards against a face whose size does not follow the picture area.
    void zifferblattFolgtDerInnenflaeche();

    // Guards against a start-up clock that does not show half past seven.
    void startuhrZeigtHalbAcht();

    // Guards against hands left behind when a screen draws its face again.
    void neuesZifferblattLaesstKeineAltenZeiger();

    // Guards against hands that leave traces when erased and redrawn in place.
    void loeschenUndZeichnenLaesstDasBildGleich_data();
    void loeschenUndZeichnenLaesstDasBildGleich();

    // Guards against a hand step that repaints the whole face ten times a second.
    void zeigerschrittZeichnetNurDenZeigerbereich();

};

void TestUhr::ablesenZeigtDieZeitDerZeiger_data()
{
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("zeigerstd");
    QTest::addColumn<int>("zeigermin");
    QTest::newRow("0:0 ist halb acht") << 0 << 0 << 7 << 30;
    QTest::newRow("0:30 ist sieben Uhr") << 0 << 30 << 7 << 0;
    QTest::newRow("11:59 ist 7:31") << 11 << 59 << 7 << 31;
    QTest::newRow("6:30 ist ein Uhr") << 6 << 30 << 1 << 0;
    QTest::newRow("7:30 ist zwölf Uhr, gelesen 00") << 7 << 30 << 0 << 0;
    QTest::newRow("20:10 ist 11:20") << 20 << 10 << 11 << 20;
    QTest::newRow("12:0 wie 0:0") << 12 << 0 << 7 << 30;
    QTest::newRow("negativ -1:0 ist 8:30") << -1 << 0 << 8 << 30;
    QTest::newRow("negativ -13:45 ist 7:45") << -13 << 45 << 7 << 45;
    QTest::newRow("Minute 59 auf 0 geht eine Minute zurück") << 1 << 0 << 6 << 30;
}

void TestUhr::ablesenZeigtDieZeitDerZeiger()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);
    QFETCH(int, zeigerstd);
    QFETCH(int, zeigermin);
    const Ablesung a = ablesen(stunde, minute);
    QCOMPARE(a.zeigerstd, zeigerstd);
    QCOMPARE(a.zeigermin, zeigermin);
    // The hands repeat every twelve hours.
    QCOMPARE(stundenwinkel(stunde + 12, minute) - stundenwinkel(stunde, minute), 360);
}

void TestUhr::zifferblattFolgtDerInnenflaeche()
{
    Hauptuhr h;
    h.uhr.zifferblattzeichnen(startstand);
    // 4455 twips less a one-pixel border on each side, halved: 2212.5.
    const Uhrgeometrie &g = h.uhr.geometrie();
    QCOMPARE(g.cx, 2212.5f);
    QCOMPARE(g.cy, 2212.5f);
    QCOMPARE(g.radius, 1991.25f);     // 0.9 x 2212.5
    QCOMPARE(g.randradius, 2101.875f); // 0.95 x 2212.5
    QCOMPARE(g.minzeiger, 1792.125f);  // 0.81 x 2212.5
    QCOMPARE(g.stdzeiger, 1493.4375f); // 0.675 x 2212.5

    // The clock of "Uhr stellen" and "Uhr ablesen": 6015 less the border, halved.
    PictureArea gross(nullptr, 240, 480, 6015, 6015);
    Uhr grosseUhr(gross);
    grosseUhr.zifferblattzeichnen(startstand);
    QCOMPARE(grosseUhr.geometrie().cx, 2992.5f);
    QCOMPARE(grosseUhr.geometrie().radius, 2693.25f);  // 0.9 x 2992.5
    QCOMPARE(grosseUhr.geometrie().cx / g.cx, 5985.0f / 4425.0f);
}

void TestUhr::startuhrZeigtHalbAcht()
{
    Hauptuhr h;
    const Ablesung a = h.uhr.zifferblattzeichnen(startstand);
    QCOMPARE(a.zeigerstd, 7);
    QCOMPARE(a.zeigermin, 30);

    // Minute hand straight down, dark blue.
    QCOMPARE(h.bei(0, h.uhr.geometrie().minzeiger * 0.6), dunkelblau);
    QCOMPARE(h.bei(0, h.uhr.geometrie().minzeiger * 0.95), dunkelblau);
    // Hour hand towards 7-8 (lower left), black.
    QCOMPARE(h.bei(-44, h.uhr.geometrie().stdzeiger * 0.6), schwarz);
    QCOMPARE(h.bei(-44, h.uhr.geometrie().stdzeiger * 0.95), schwarz);
    // Hub, black, 60 twips square.
    QCOMPARE(h.bei(90, 0), schwarz);
    QCOMPARE(h.bei(90, 25), schwarz);
    QCOMPARE(h.bei(135, 25), schwarz);
    // White face where no hand is.
    QCOMPARE(h.bei(90, h.uhr.geometrie().radius * 0.5), weiss);
    QCOMPARE(h.bei(180, h.uhr.geometrie().radius * 0.5), weiss);
    // Large dot at 1 degree, small dot at 7 degrees, nothing between the dots.
    QCOMPARE(h.bei(1, h.uhr.geometrie().randradius), dunkelblau);
    QVERIFY(blaeulich(h.bei(7, h.uhr.geometrie().randradius)));
    QCOMPARE(h.bei(4, h.uhr.geometrie().randradius + 45), weiss);
    // Both circles are black lines.
    QCOMPARE(qGray(h.bei(45, h.uhr.geometrie().radius)) < 160, true);
}

void TestUhr::neuesZifferblattLaesstKeineAltenZeiger()
{
    Hauptuhr alt;
    alt.uhr.zifferblattzeichnen({3, 17});
    alt.uhr.zifferblattzeichnen({0, 0});

    Hauptuhr neu;
    neu.uhr.zifferblattzeichnen(startstand);
    QCOMPARE(alt.bild.image(), neu.bild.image());
}

void TestUhr::loeschenUndZeichnenLaesstDasBildGleich_data()
{
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::newRow("halb acht") << 0 << 0;
    QTest::newRow("zwölf Uhr, Zeiger übereinander") << 7 << 30;
    QTest::newRow("3:17, ungerade Minute") << 14 << 13;
    QTest::newRow("Zeiger gekreuzt um 9:45") << 10 << 45;
    QTest::newRow("stunde außerhalb 0-11") << 20 << 10;
}

void TestUhr::loeschenUndZeichnenLaesstDasBildGleich()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);
    Hauptuhr h;
    h.uhr.zifferblattzeichnen({stunde, minute});
    const QImage vorher = h.bild.image();
    h.uhr.minzeigerloeschen();
    h.uhr.stdzeigerloeschen();
    h.uhr.minzeigerzeichnen();
    h.uhr.stdzeigerzeichnen();
    QCOMPARE(h.bild.image(), vorher);
}

void TestUhr::zeigerschrittZeichnetNurDenZeigerbereich()
{
    Hauptuhr h;
    h.uhr.zifferblattzeichnen(startstand);
    h.bild.takeDirtyRect();
    h.uhr.zeigen(zeigerschritt(h.uhr.stand(), Zeigerschritt::MinutePlus));
    const QRect r = h.bild.takeDirtyRect();
    QVERIFY(!r.isEmpty());
    const double anteil = double(r.width()) * r.height() / (double(h.bild.width()) * h.bild.height());
    QVERIFY2(anteil < 0.25, qPrintable(QStringLiteral("step repainted %1 of the face").arg(anteil)));
}

QTEST_MAIN(TestUhr)
#include "tst_uhr.moc"
