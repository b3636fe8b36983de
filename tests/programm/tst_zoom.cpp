// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The program started as `uhr --zoom 1.5` for a whiteboard: every window that much larger,
// its layout grown evenly and the clock drawn at the screen's resolution. A scale the
// desktop already sets (QT_SCALE_FACTOR) is multiplied, not replaced.
#include "core/kommandozeile.h"
#include "core/programmstart.h"
#include "tests/support/test_anwendung.h"
#include "ui/colours.h"
#include "ui/picture_area.h"
#include "ui/units.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {
constexpr double zoom = 1.5;
double desktopFaktor = 1;

double faktor()
{
    return desktopFaktor * zoom;
}

QSize geraetepixel(QSize logisch)
{
    return QSize(qRound(logisch.width() * faktor()), qRound(logisch.height() * faktor()));
}

// What `w` shows, at device resolution.
QImage aufnahme(QWidget *w)
{
    const QPixmap bild = w->grab();
    if (!qFuzzyCompare(bild.devicePixelRatio(), faktor()) || bild.size() != geraetepixel(w->size()))
        return {};
    return bild.toImage().convertToFormat(QImage::Format_RGB32);
}
}  // namespace

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against a zoom that grows the window but not its controls, or one control
    // more than another.
    void fensterWachsenGleichmaessig_data();
    void fensterWachsenGleichmaessig();

    // Guards against a clock kept at 1x and stretched: a soft, wide minute hand.
    void uhrzeigerBleibtScharf();
};

void TestZoom::initTestCase()
{
    QVERIFY(qFuzzyCompare(qApp->devicePixelRatio(), faktor()));
}

void TestZoom::fensterWachsenGleichmaessig_data()
{
    QTest::addColumn<int>("befehl");
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("Hauptfenster") << 0 << QSize(px(6510), px(6030));
    // The tallest screen.
    QTest::newRow("Uhr lesen") << 11 << QSize(px(6510), px(8730));
}

void TestZoom::fensterWachsenGleichmaessig()
{
    QFETCH(int, befehl);
    QFETCH(QSize, groesse);
    TestAnwendung a;
    a.zufall.continueEndlessly();
    Form1 &f = a.form1();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.Befehl11->geometry(), twipRect(5040, 960, 1215, 495));
    if (befehl == 11)
        f.Befehl11->click();
    QWidget *fenster = a.app.sichtbaresFenster();
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    QCOMPARE(fenster->size(), groesse);
    QCOMPARE(fenster->windowHandle()->devicePixelRatio(), faktor());
    QCOMPARE(aufnahme(fenster).size(), geraetepixel(groesse));
}

void TestZoom::uhrzeigerBleibtScharf()
{
    TestAnwendung a;
    Form1 &f = a.form1();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    PictureArea *bild1 = f.Bild1;
    QCOMPARE(bild1->image().devicePixelRatio(), faktor());
    QCOMPARE(bild1->image().size(), geraetepixel(bild1->size() - QSize(2, 2)));
    const QImage bild = aufnahme(bild1);
    QVERIFY(!bild.isNull());

    // At the start the minute hand points straight down from the centre (half past seven).
    // Across it, half way down: dark blue three logical pixels wide, white beside it.
    const QRgb blau = toQColor(paletteColour(paletteDarkBlue)).rgb();
    const QRgb weiss = toQColor(paletteColour(paletteWhite)).rgb();
    const int rand = 1;  // the picture area's border, in logical pixels
    const int mitteX = qRound((pxF(a.m.cx) + rand) * faktor());
    const int zeile = qRound((pxF(a.m.cy + a.m.minzeiger / 2) + rand) * faktor());
    QCOMPARE(bild.pixel(mitteX, zeile), blau);
    int links = mitteX;
    while (links > mitteX - 30 && bild.pixel(links - 1, zeile) == blau)
        --links;
    int rechts = mitteX;
    while (rechts < mitteX + 30 && bild.pixel(rechts + 1, zeile) == blau)
        ++rechts;
    const int breite = rechts - links + 1;
    const double soll = 3 * faktor();
    QVERIFY2(breite >= soll - 1.5 && breite <= soll + 1.5, qPrintable(QString::number(breite)));
    QCOMPARE(bild.pixel(links - 1, zeile), weiss);
    QCOMPARE(bild.pixel(rechts + 1, zeile), weiss);
}

int main(int argc, char *argv[])
{
    // As the program does it: read the command line, set the scale, then start.
    desktopFaktor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1;
    const Aufruf aufruf = kommandozeileLesen({QStringLiteral("uhr"), QStringLiteral("--zoom"), QString::number(zoom)});
    if (aufruf.sofortEnde || aufruf.zoom != zoom)
        return 3;
    zoomVorbereiten(aufruf.zoom);
    QApplication app(argc, argv);
    TestZoom test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zoom.moc"
