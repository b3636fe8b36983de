// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/uhr.h"
#include "clock/zeiger.h"
#include "clock/zeigerschritt.h"
#include "clock/ziehweg.h"
#include "tests/support/zeigerstand.h"
#include "ui/colours.h"
#include "ui/drawing_surface.h"
#include "ui/picture_area.h"
#include "ui/units.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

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
// What the clock asks of its picture, in order.
class Aufzeichnung : public DrawingSurface {
public:
    enum class Art { Kreis, Punkt, Linie, Kasten, Text, Behalten, AllesZurueck, ZurueckUnterLinie };
    struct Schritt {
        Art art;
        QLineF linie;
        int breite = 0;
        std::uint32_t farbe = 0;
        bool operator==(const Schritt &) const = default;
    };
    std::vector<Schritt> schritte;
    std::vector<std::string> texte;
    // Whether what was kept still fits: false as after a change of size or scale.
    bool passt = true;

    std::vector<Schritt> nur(Art art) const
    {
        std::vector<Schritt> gefunden;
        for (const Schritt &s : schritte)
            if (s.art == art)
                gefunden.push_back(s);
        return gefunden;
    }

    void setBackground(std::uint32_t) override {}
    double innerWidth() const override { return 5985; }
    double innerHeight() const override { return 5985; }
    void setLineWidth(int pixels) override { m_breite = pixels; }
    void circle(double, double, double, std::uint32_t) override
    {
        schritte.push_back({Art::Kreis, {}, m_breite});
    }
    void point(double, double, std::uint32_t) override { schritte.push_back({Art::Punkt, {}, m_breite}); }
    void line(double x1, double y1, double x2, double y2, std::uint32_t farbe) override
    {
        schritte.push_back({Art::Linie, QLineF(x1, y1, x2, y2), m_breite, farbe});
    }
    void filledBox(double, double, double, double) override
    {
        schritte.push_back({Art::Kasten, {}, m_breite});
    }
    void centredText(double x, double y, double hoehe, const std::string &text, std::uint32_t farbe) override
    {
        schritte.push_back({Art::Text, QLineF(x, y, x, y + hoehe), 0, farbe});
        texte.push_back(text);
    }
    void keepBackground() override
    {
        schritte.push_back({Art::Behalten, {}});
        m_behalten = true;
    }
    bool backgroundKept() const override { return m_behalten && passt; }
    void restoreBackground() override { schritte.push_back({Art::AllesZurueck, {}}); }
    void restoreUnderLine(double x1, double y1, double x2, double y2) override
    {
        schritte.push_back({Art::ZurueckUnterLinie, QLineF(x1, y1, x2, y2), m_breite});
    }

private:
    int m_breite = 1;
    bool m_behalten = false;
};

// A clock drawn afresh at `z` on its own picture, its hands in the order `folge`: the face
// as it was kept, then both hands.
QImage frischGezeichnet(PictureArea &bild, Uhr &uhr, Zeigerstand z, Zeigerfolge folge)
{
    uhr.zifferblattzeichnen(z);
    if (folge == Zeigerfolge::StundeZuerst) {
        bild.restoreBackground();
        uhr.stdzeigerzeichnen();
        uhr.minzeigerzeichnen();
    }
    return bild.image();
}

// Pixels of `bild` in `bereich` (device pixels) that lie strictly between `a` and `b`: the
// soft edge of something of colour `b` drawn on `a`.
int weichePixel(const QImage &bild, const QRect &bereich, QRgb a, QRgb b)
{
    int anzahl = 0;
    const QRect r = bereich.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = bild.pixel(x, y);
            if (p == a || p == b)
                continue;
            const auto zwischen = [](int v, int u, int w) {
                return v >= std::min(u, w) && v <= std::max(u, w);
            };
            anzahl += zwischen(qRed(p), qRed(a), qRed(b)) && zwischen(qGreen(p), qGreen(a), qGreen(b))
                   && zwischen(qBlue(p), qBlue(a), qBlue(b));
        }
    return anzahl;
}

// The layout drawn at `s` while it lives, as a zoom below 1 lays the program out.
struct Layoutmassstab {
    explicit Layoutmassstab(double s) { setLayoutScale(s); }
    ~Layoutmassstab() { setLayoutScale(1); }
    Layoutmassstab(const Layoutmassstab &) = delete;
    Layoutmassstab &operator=(const Layoutmassstab &) = delete;
};

int verschiedenePixel(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int anzahl = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            anzahl += a.pixel(x, y) != b.pixel(x, y);
    return anzahl;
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

    // Guards against old hands left behind, taken away at the new place instead of the old
    // one, or drawn in another order than the screen's: where the hands cross, the hand
    // drawn last is on top.
    void zeigenNimmtDieAltenZeigerZuerstWeg_data();
    void zeigenNimmtDieAltenZeigerZuerstWeg();

    // Guards against a face drawn anew at every visit, and against an old face brought back
    // after the picture changed its size or scale.
    void zifferblattEinmalJeGroesseUndSkala();

    // Guards against stair steps on the hands or the hub at any scale or zoom.
    void zeigerUndNabeSindGeglaettet_data();
    void zeigerUndNabeSindGeglaettet();

    // Guards against numerals drawn at every visit or not into the kept face, numerals that
    // come or go only with the next size of picture, and a face without them that changes.
    void ziffernGehoerenZumBehaltenenZifferblatt();

    // Guards against numerals that are missing, off their hour or the circle they stand on,
    // too large or too small, lying on their side, not bold black, jagged at some scale, or
    // that change anything else of the face.
    void ziffernStehenAufrechtAnIhrenStunden_data();
    void ziffernStehenAufrechtAnIhrenStunden();

    // Guards against hands that take numerals away with them, leave traces on them or lie
    // under them.
    void ziffernBleibenUnterDenZeigern_data();
    void ziffernBleibenUnterDenZeigern();

    // Guards against traces of old hands, soft edges left behind, or hands brought back
    // blended with their neighbours, at fractional scale factors: after every step of a
    // long random run the picture is the one a clock drawn afresh at that time shows.
    void zeigerLassenBeiJederSkalaKeineSpur_data();
    void zeigerLassenBeiJederSkalaKeineSpur();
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
    QCOMPARE(g.radius, 1991.25f);       // 0.9 x 2212.5
    QCOMPARE(g.randradius, 2101.875f);  // 0.95 x 2212.5
    QCOMPARE(g.minzeiger, 1792.125f);   // 0.81 x 2212.5
    QCOMPARE(g.stdzeiger, 1493.4375f);  // 0.675 x 2212.5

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

void TestUhr::zeigenNimmtDieAltenZeigerZuerstWeg_data()
{
    QTest::addColumn<bool>("minuteZuerst");
    QTest::newRow("Hauptfenster und Uhr stellen: Minute zuerst") << true;
    QTest::newRow("Uhr ablesen: Stunde zuerst") << false;
}

void TestUhr::zeigenNimmtDieAltenZeigerZuerstWeg()
{
    using Art = Aufzeichnung::Art;
    QFETCH(bool, minuteZuerst);
    // The lines of the hands at 15:20, as a face draws them: minute hand, then hour hand.
    Aufzeichnung neuesBild;
    Uhr(neuesBild).zifferblattzeichnen({15, 20});
    const std::vector<Aufzeichnung::Schritt> neu = neuesBild.nur(Art::Linie);
    QCOMPARE(neu.size(), 2u);

    Aufzeichnung bild;
    Uhr uhr(bild);
    uhr.zifferblattzeichnen({4, 50});
    const std::vector<Aufzeichnung::Schritt> alt = bild.nur(Art::Linie);
    QCOMPARE(alt.size(), 2u);
    bild.schritte.clear();

    const Ablesung a =
        uhr.zeigen({15, 20}, minuteZuerst ? Zeigerfolge::MinuteZuerst : Zeigerfolge::StundeZuerst);
    QCOMPARE(a, (Ablesung{4, 10}));
    QCOMPARE(uhr.stand(), (Zeigerstand{15, 20}));
    const Aufzeichnung::Schritt wegMinute{Art::ZurueckUnterLinie, alt[0].linie, 3};
    const Aufzeichnung::Schritt wegStunde{Art::ZurueckUnterLinie, alt[1].linie, 4};
    const Aufzeichnung::Schritt nabe3{Art::Kasten, {}, 3};
    const Aufzeichnung::Schritt nabe4{Art::Kasten, {}, 4};
    const std::vector<Aufzeichnung::Schritt> erwartet =
        minuteZuerst ? std::vector{wegMinute, wegStunde, neu[0], nabe3, neu[1], nabe4}
                     : std::vector{wegStunde, wegMinute, neu[1], nabe4, neu[0], nabe3};
    QVERIFY(bild.schritte == erwartet);
    QCOMPARE(neu[0].farbe, paletteColour(paletteDarkBlue));
    QCOMPARE(neu[1].farbe, paletteColour(paletteBlack));
}

void TestUhr::zifferblattEinmalJeGroesseUndSkala()
{
    using Art = Aufzeichnung::Art;
    Aufzeichnung bild;
    Uhr uhr(bild);
    uhr.zifferblattzeichnen({3, 17});
    QCOMPARE(bild.nur(Art::Kreis).size(), 2u);
    QCOMPARE(bild.nur(Art::Punkt).size(), 72u);
    QCOMPARE(bild.nur(Art::Behalten).size(), 1u);
    bild.schritte.clear();
    // The next visit brings the face back and draws the hands over it.
    QCOMPARE(uhr.zifferblattzeichnen({0, 0}), (Ablesung{7, 30}));
    QCOMPARE(bild.schritte.front().art, Art::AllesZurueck);
    QCOMPARE(bild.nur(Art::Kreis).size(), 0u);
    QCOMPARE(bild.nur(Art::Linie).size(), 2u);
    bild.schritte.clear();
    bild.passt = false;
    uhr.zifferblattzeichnen({0, 0});
    QCOMPARE(bild.nur(Art::Kreis).size(), 2u);
    QCOMPARE(bild.nur(Art::AllesZurueck).size(), 0u);

    // The picture drawn at another scale: the face comes out as on a clock new there.
    for (const qreal faktor : {2.0, 1.25}) {
        Hauptuhr h;
        h.uhr.zifferblattzeichnen({3, 17});
        h.bild.setDevicePixelRatio(faktor);
        h.uhr.zifferblattzeichnen({0, 0});
        Hauptuhr neu;
        neu.bild.setDevicePixelRatio(faktor);
        neu.uhr.zifferblattzeichnen({0, 0});
        QCOMPARE(h.bild.image().devicePixelRatio(), faktor);
        QCOMPARE(h.bild.image(), neu.bild.image());
    }
}

void TestUhr::zeigerUndNabeSindGeglaettet_data()
{
    QTest::addColumn<double>("faktor");  // device pixels to the logical pixel
    QTest::addColumn<double>("layout");  // the layout's scale, below 1 for a small zoom
    for (const double faktor : {1.0, 1.25, 1.5, 2.0, 3.0, 4.0})
        QTest::newRow(qPrintable(QStringLiteral("Skala %1").arg(faktor))) << faktor << 1.0;
    for (const double layout : {0.5, 0.8})
        QTest::newRow(qPrintable(QStringLiteral("Zoom %1").arg(layout))) << 1.0 << layout;
}

void TestUhr::zeigerUndNabeSindGeglaettet()
{
    QFETCH(double, faktor);
    QFETCH(double, layout);
    const Layoutmassstab massstab(layout);
    PictureArea bild(nullptr, 240, 240, 4455, 4455);
    bild.setDevicePixelRatio(faktor);
    Uhr uhr(bild);
    // 4:40: the minute hand to the lower left, the hour hand to the lower right, both slanted.
    const Zeigerstand z = zeigend(4, 40);
    uhr.zifferblattzeichnen(z);
    const QImage &b = bild.image();
    const Uhrgeometrie &g = uhr.geometrie();

    // The middle part of each hand, in device pixels.
    const auto mittelteil = [&](int winkel, float laenge) {
        const double w = winkel * std::numbers::pi / 180;
        const auto punkt = [&](double anteil) {
            return QPointF(pxF(g.cx + anteil * laenge * std::sin(w)),
                           pxF(g.cy + anteil * laenge * std::cos(w)))
                 * faktor;
        };
        return QRectF(punkt(0.3), punkt(0.9)).normalized().toAlignedRect();
    };
    const QRect minute = mittelteil(minutenwinkel(z.minute), g.minzeiger);
    const QRect stunde = mittelteil(stundenwinkel(z.stunde, z.minute), g.stdzeiger);
    // A slanted edge crosses a row of pixels at every step along it.
    const int minuteWeich = weichePixel(b, minute, weiss, dunkelblau);
    const int stundeWeich = weichePixel(b, stunde, weiss, schwarz);
    QVERIFY2(minuteWeich > minute.height() / 2, qPrintable(QString::number(minuteWeich)));
    QVERIFY2(stundeWeich > stunde.height() / 2, qPrintable(QString::number(stundeWeich)));

    // The hub's top-left corner, 30 twips and half the hour hand's width from the centre:
    // where it falls between device pixels, that pixel is grey.
    const double kante = (pxF(g.cx - 30) - Uhr::stdzeigerbreite / 2.0) * faktor;
    const int ecke = static_cast<int>(std::floor(kante));
    if (kante - ecke > 0.01)
        QCOMPARE(weichePixel(b, QRect(ecke, ecke, 1, 1), weiss, schwarz), 1);
    else
        QCOMPARE(b.pixel(ecke, ecke), schwarz);
}

void TestUhr::ziffernGehoerenZumBehaltenenZifferblatt()
{
    using Art = Aufzeichnung::Art;
    Aufzeichnung bild;
    Uhr uhr(bild);
    QVERIFY(!uhr.ziffern());
    uhr.zifferblattzeichnen({3, 17});
    QCOMPARE(bild.nur(Art::Text).size(), 0u);

    // Chosen, the numerals come with the next face, drawn anew and kept with it, under the hands.
    uhr.ziffernWaehlen(true);
    bild.schritte.clear();
    uhr.zifferblattzeichnen({3, 17});
    QCOMPARE(bild.nur(Art::AllesZurueck).size(), 0u);
    QCOMPARE(bild.nur(Art::Kreis).size(), 2u);
    QCOMPARE(bild.texte,
             (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    const auto behalten = std::find_if(bild.schritte.begin(), bild.schritte.end(),
                                       [](const Aufzeichnung::Schritt &s) { return s.art == Art::Behalten; });
    QVERIFY(behalten != bild.schritte.end());
    QVERIFY(std::none_of(behalten, bild.schritte.end(),
                         [](const Aufzeichnung::Schritt &s) { return s.art == Art::Text; }));
    const Uhrgeometrie &g = uhr.geometrie();
    for (const Aufzeichnung::Schritt &s : bild.nur(Art::Text)) {
        QCOMPARE(s.farbe, paletteColour(paletteBlack));
        QCOMPARE(s.linie.dy(), 0.1 * g.cx);
        QVERIFY(std::abs(std::hypot(s.linie.x1() - g.cx, s.linie.y1() - g.cy) - 0.78 * g.cx) < 1);
    }

    // The next visit brings them back with the face; choosing them again changes nothing.
    uhr.ziffernWaehlen(true);
    bild.schritte.clear();
    bild.texte.clear();
    uhr.zifferblattzeichnen({0, 0});
    QCOMPARE(bild.schritte.front().art, Art::AllesZurueck);
    QCOMPARE(bild.texte.size(), 0u);

    // Without them again: the face anew, as before.
    uhr.ziffernWaehlen(false);
    bild.schritte.clear();
    uhr.zifferblattzeichnen({0, 0});
    QCOMPARE(bild.nur(Art::AllesZurueck).size(), 0u);
    QCOMPARE(bild.nur(Art::Kreis).size(), 2u);
    QCOMPARE(bild.texte.size(), 0u);
    Hauptuhr ohne;
    ohne.uhr.ziffernWaehlen(true);
    ohne.uhr.ziffernWaehlen(false);
    ohne.uhr.zifferblattzeichnen(startstand);
    Hauptuhr heute;
    heute.uhr.zifferblattzeichnen(startstand);
    QCOMPARE(ohne.bild.image(), heute.bild.image());
}

void TestUhr::ziffernStehenAufrechtAnIhrenStunden_data()
{
    QTest::addColumn<double>("faktor");
    for (const double faktor : {1.0, 1.25, 1.5, 2.0})
        QTest::newRow("bei " + QByteArray::number(faktor)) << faktor;
}

void TestUhr::ziffernStehenAufrechtAnIhrenStunden()
{
    QFETCH(double, faktor);
    // 7.17: the minute hand between 3 and 4, the hour hand short of the numerals.
    const Zeigerstand stand = zeigend(7, 17);
    const auto gezeichnet = [&](bool ziffern) {
        PictureArea bild(nullptr, 240, 480, 6015, 6015);
        bild.setDevicePixelRatio(faktor);
        Uhr uhr(bild);
        uhr.ziffernWaehlen(ziffern);
        uhr.zifferblattzeichnen(stand);
        return bild.image();
    };
    const QImage mit = gezeichnet(true);
    const QImage ohne = gezeichnet(false);
    QCOMPARE(mit.size(), ohne.size());

    // In device pixels: the centre, cx, and where each numeral belongs.
    const Uhrgeometrie g = uhrgeometrie(5985, 5985);
    const double d = faktor / 15;
    const QPointF mitte(g.cx * d, g.cy * d);
    struct Ziffer {
        QRect rahmen;  // of its dark pixels
        int pixel = 0, grau = 0, schwarz = 0;
    };
    Ziffer ziffern[13];
    const auto stelle = [&](int zahl) {
        const double w = (180 - 30 * zahl) * std::numbers::pi / 180;
        return mitte + QPointF(std::sin(w), std::cos(w)) * (0.78 * g.cx * d);
    };
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x) {
            const QRgb p = mit.pixel(x, y);
            if (p == ohne.pixel(x, y))
                continue;
            // Every changed pixel belongs to the numeral nearest to it.
            int naechste = 1;
            for (int zahl = 2; zahl <= 12; ++zahl)
                if (QLineF(stelle(zahl), QPointF(x, y)).length()
                    < QLineF(stelle(naechste), QPointF(x, y)).length())
                    naechste = zahl;
            QVERIFY2(QLineF(stelle(naechste), QPointF(x, y)).length() < 0.12 * g.cx * d,
                     qPrintable(QStringLiteral("changed at %1, %2").arg(x).arg(y)));
            Ziffer &z = ziffern[naechste];
            ++z.pixel;
            z.schwarz += p == schwarz;
            z.grau += qGray(p) > 40 && qGray(p) < 215 && qRed(p) == qBlue(p);
            if (qGray(p) < 128)
                z.rahmen |= QRect(x, y, 1, 1);
        }
    for (int zahl = 1; zahl <= 12; ++zahl) {
        const Ziffer &z = ziffern[zahl];
        const QString wo = QStringLiteral("numeral %1").arg(zahl);
        QVERIFY2(z.schwarz > 0 && z.grau > 0, qPrintable(wo + QStringLiteral(": black with smooth edges")));
        const QPointF c = QRectF(z.rahmen).center();
        const double abstand = QLineF(mitte, c).length() / (g.cx * d);
        QVERIFY2(abstand > 0.76 && abstand < 0.80, qPrintable(wo + QStringLiteral(" at %1 cx").arg(abstand)));
        const double winkel = std::atan2(c.x() - mitte.x(), c.y() - mitte.y()) * 180 / std::numbers::pi;
        const double soll = std::remainder(180.0 - 30 * zahl - winkel, 360.0);
        QVERIFY2(std::abs(soll) < 2, qPrintable(wo + QStringLiteral(" %1 degrees off").arg(soll)));
        const double hoehe = z.rahmen.height() / (g.cx * d);
        QVERIFY2(hoehe > 0.085 && hoehe < 0.115, qPrintable(wo + QStringLiteral(" %1 cx high").arg(hoehe)));
        // Upright: one digit taller than wide, two wider than tall.
        QVERIFY2((z.rahmen.width() < z.rahmen.height()) == (zahl < 10),
                 qPrintable(wo + QStringLiteral(" upright")));
    }
    // Bold: the stem of the 1 is more than a sixth of its height.
    const QRect eins = ziffern[1].rahmen;
    int stamm = 0;
    for (int x = eins.left(); x <= eins.right(); ++x)
        stamm += qGray(mit.pixel(x, eins.center().y())) < 128;
    QVERIFY2(stamm * 6 > eins.height(),
             qPrintable(QStringLiteral("stem %1 of %2").arg(stamm).arg(eins.height())));
}

void TestUhr::ziffernBleibenUnterDenZeigern_data()
{
    QTest::addColumn<double>("faktor");
    QTest::newRow("bei 1") << 1.0;
    QTest::newRow("bei 1.5") << 1.5;
}

void TestUhr::ziffernBleibenUnterDenZeigern()
{
    QFETCH(double, faktor);
    PictureArea bild(nullptr, 240, 480, 6015, 6015);
    bild.setDevicePixelRatio(faktor);
    Uhr uhr(bild);
    uhr.ziffernWaehlen(true);
    uhr.zifferblattzeichnen(startstand);
    // After each step the picture is the face of a clock new with numerals, the hands of the
    // step drawn over it.
    std::mt19937 zufall(22);
    const auto bis = [&zufall](int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); };
    for (int i = 0; i < 200; ++i) {
        const Zeigerstand alt = uhr.stand();
        const bool zufallsuhr = bis(3) == 0;
        const Zeigerstand neu =
            zufallsuhr ? Zeigerstand{bis(24), bis(60)}
                       : zeigerschritt(alt, bis(2) ? Zeigerschritt::MinutePlus : Zeigerschritt::StundeMinus);
        const Zeigerfolge folge = zufallsuhr ? Zeigerfolge::StundeZuerst : Zeigerfolge::MinuteZuerst;
        uhr.zeigen(neu, folge);
        PictureArea vorbild(nullptr, 240, 480, 6015, 6015);
        vorbild.setDevicePixelRatio(faktor);
        Uhr neueUhr(vorbild);
        neueUhr.ziffernWaehlen(true);
        neueUhr.zifferblattzeichnen(alt);
        neueUhr.zeigen(neu, folge);
        if (bild.image() != vorbild.image())
            QFAIL(qPrintable(QStringLiteral("Schritt %1 nach %2:%3: %4 Pixel anders")
                                 .arg(i)
                                 .arg(neu.stunde)
                                 .arg(neu.minute)
                                 .arg(verschiedenePixel(bild.image(), vorbild.image()))));
    }
    // The minute hand lies on its numeral: at 7.15 it covers the 3.
    uhr.zeigen(zeigend(7, 15));
    const Uhrgeometrie &g = uhr.geometrie();
    const QPoint drei(std::lround((g.cx + 0.78 * g.cx) / 15 * faktor), std::lround(g.cy / 15 * faktor));
    QCOMPARE(bild.image().pixel(drei), dunkelblau);
}

void TestUhr::zeigerLassenBeiJederSkalaKeineSpur_data()
{
    QTest::addColumn<int>("groesse");
    QTest::addColumn<double>("faktor");
    QTest::addColumn<double>("layout");
    QTest::addColumn<bool>("ziffern");
    for (const double faktor : {1.0, 1.25, 1.5, 2.0}) {
        const QByteArray f = QByteArray::number(faktor);
        QTest::newRow("Hauptuhr bei " + f) << 4455 << faktor << 1.0 << false;
        QTest::newRow("große Uhr bei " + f) << 6015 << faktor << 1.0 << false;
        // The face of the levels with numerals, which the minute hand passes over.
        QTest::newRow("große Uhr mit Ziffern bei " + f) << 6015 << faktor << 1.0 << true;
    }
    // The ends of the zoom: laid out at half the size, and four device pixels to the pixel.
    QTest::newRow("Hauptuhr bei Zoom 0.5") << 4455 << 1.0 << 0.5 << false;
    QTest::newRow("große Uhr mit Ziffern bei Zoom 0.5") << 6015 << 1.0 << 0.5 << true;
    QTest::newRow("Hauptuhr bei 4") << 4455 << 4.0 << 1.0 << false;
}

void TestUhr::zeigerLassenBeiJederSkalaKeineSpur()
{
    QFETCH(int, groesse);
    QFETCH(double, faktor);
    QFETCH(double, layout);
    QFETCH(bool, ziffern);
    const Layoutmassstab massstab(layout);
    PictureArea bild(nullptr, 240, 480, groesse, groesse);
    PictureArea vorbild(nullptr, 240, 480, groesse, groesse);
    bild.setDevicePixelRatio(faktor);
    vorbild.setDevicePixelRatio(faktor);
    Uhr uhr(bild);
    Uhr frisch(vorbild);
    uhr.ziffernWaehlen(ziffern);
    frisch.ziffernWaehlen(ziffern);
    uhr.zifferblattzeichnen(startstand);
    QCOMPARE(bild.image(), frischGezeichnet(vorbild, frisch, startstand, Zeigerfolge::MinuteZuerst));

    // The steps of all three clock screens, mixed: buttons, auto-run ticks, drags with a slow
    // and a jumping pointer, random clocks, and now and then a new face.
    std::mt19937 zufall(19);
    const auto bis = [&zufall](int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); };
    constexpr Zeigerschritt knoepfe[] = {Zeigerschritt::StundePlus, Zeigerschritt::StundeMinus,
                                         Zeigerschritt::MinutePlus, Zeigerschritt::MinuteMinus};
    const Uhrgeometrie &g = uhr.geometrie();
    double zeigerwinkel = 0;
    for (int i = 0; i < 1200; ++i) {
        const Zeigerstand alt = uhr.stand();
        const int art = bis(20);
        QByteArray was;
        Zeigerfolge folge = Zeigerfolge::MinuteZuerst;
        if (art == 0) {
            was = "Zifferblatt";
            uhr.zifferblattzeichnen(alt);
        } else if (art <= 2) {
            was = "Zufallsuhr";
            folge = Zeigerfolge::StundeZuerst;
            uhr.zeigen({bis(24), bis(60)}, folge);
        } else {
            Zeigerstand neu = alt;
            if (art <= 4) {
                was = art == 3 ? "Autolauf h" : "Autolauf m";
                neu = autolaufschritt(alt, art == 3 ? "h" : "m");
            } else if (art <= 12) {
                // The pointer a few degrees on, or anywhere on the face.
                const Griff griff = art % 2 ? Griff::minute : Griff::stunde;
                was = griff == Griff::minute ? "Minutenzeiger gezogen" : "Stundenzeiger gezogen";
                zeigerwinkel = art <= 10 ? zeigerwinkel + bis(21) - 10 : bis(360);
                const double w = zeigerwinkel * std::numbers::pi / 180;
                const double r = g.minzeiger * (0.2 + bis(10) / 10.0);
                neu = gegangen(alt, ziehweg(g, alt, griff, {g.cx + r * std::sin(w), g.cy + r * std::cos(w)}));
            } else {
                was = "Knopf " + QByteArray::number(art % 4);
                neu = zeigerschritt(alt, knoepfe[art % 4]);
            }
            uhr.zeigen(neu);
        }
        const QImage soll = frischGezeichnet(vorbild, frisch, uhr.stand(), folge);
        if (bild.image() != soll)
            QFAIL(qPrintable(QStringLiteral("Schritt %1 (%2 nach %3:%4): %5 Pixel anders")
                                 .arg(i)
                                 .arg(QString::fromLatin1(was))
                                 .arg(uhr.stand().stunde)
                                 .arg(uhr.stand().minute)
                                 .arg(verschiedenePixel(bild.image(), soll))));
    }
    // The kept face is the face drawn on a new picture.
    PictureArea neu(nullptr, 240, 480, groesse, groesse);
    neu.setDevicePixelRatio(faktor);
    Uhr neueUhr(neu);
    neueUhr.ziffernWaehlen(ziffern);
    neueUhr.zifferblattzeichnen(uhr.stand());
    QCOMPARE(frischGezeichnet(vorbild, frisch, uhr.stand(), Zeigerfolge::MinuteZuerst), neu.image());
}

QTEST_MAIN(TestUhr)
#include "tst_uhr.moc"
