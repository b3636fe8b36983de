// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The program on a screen with two device pixels to the logical pixel: clocks, the memory
// picture and the worksheet text drawn at the screen's resolution, the layout doubled evenly;
// also when it is laid out smaller there (UHR_TEST_ZOOM below 1).
#include "core/modul1.h"
#include "memory/memo.h"
#include "tests/support/test_anwendung.h"
#include "tests/support/test_zoom.h"
#include "ui/colours.h"
#include "ui/label.h"
#include "ui/picture_area.h"
#include "ui/text_surface.h"
#include "ui/units.h"
#include "worksheets/form7.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {
constexpr int faktor = 2;

// Aligned 2 x 2 device-pixel blocks that are not one colour. A 1x image scaled up
// without smoothing has none: every logical pixel becomes a uniform block.
int feineBloecke(const QImage &bild)
{
    int anzahl = 0;
    for (int y = 0; y + 1 < bild.height(); y += 2)
        for (int x = 0; x + 1 < bild.width(); x += 2) {
            const QRgb p = bild.pixel(x, y);
            if (bild.pixel(x + 1, y) != p || bild.pixel(x, y + 1) != p || bild.pixel(x + 1, y + 1) != p)
                ++anzahl;
        }
    return anzahl;
}

// What `w` shows, at device resolution.
QImage aufnahme(QWidget *w)
{
    const QPixmap bild = w->grab();
    if (bild.devicePixelRatio() != faktor || bild.size() != w->size() * faktor)
        return {};
    return bild.toImage().convertToFormat(QImage::Format_RGB32);
}

// Shows the main window and, through its menu button, `bildschirm`.
bool oeffnen(TestAnwendung &a, QPushButton *menueknopf = nullptr, QWidget *bildschirm = nullptr)
{
    Form1 &f = a.form1();
    f.show();
    if (!QTest::qWaitForWindowExposed(&f))
        return false;
    if (!menueknopf)
        return true;
    menueknopf->click();
    return bildschirm->isVisible() && QTest::qWaitForWindowExposed(bildschirm);
}
}  // namespace

class TestHidpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against a clock kept in a 1x image and scaled up: soft or blocky hand edges.
    void uhrzeigerSindBeiDoppelterAufloesungScharf();

    // Guards against the memory picture or the worksheet text rendered at 1x and scaled up.
    void bildUndBlattHabenVolleAufloesung_data();
    void bildUndBlattHabenVolleAufloesung();

    // Guards against a layout that grows unevenly: every control keeps its logical place.
    void layoutWaechstGleichmaessig();
};

void TestHidpi::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), qreal(faktor));
}

void TestHidpi::uhrzeigerSindBeiDoppelterAufloesungScharf()
{
    TestAnwendung a;
    Form1 &f = a.form1();
    QVERIFY(oeffnen(a));
    PictureArea *bild1 = f.Bild1;
    QCOMPARE(bild1->image().devicePixelRatio(), qreal(faktor));
    QCOMPARE(bild1->image().size(), (bild1->size() - QSize(2, 2)) * faktor);

    const QImage bild = aufnahme(bild1);
    QVERIFY(!bild.isNull());
    QVERIFY(feineBloecke(bild) > 100);

    // At the start the minute hand points straight down from the centre (half past seven).
    // Across it, half way down: dark blue three logical pixels wide, white right beside it.
    const QRgb blau = toQColor(paletteColour(paletteDarkBlue)).rgb();
    const QRgb weiss = toQColor(paletteColour(paletteWhite)).rgb();
    const int rand = 1;  // the picture area's border, in logical pixels
    const Uhrgeometrie &uhr = f.uhr().geometrie();
    const int mitteX = qRound((pxF(uhr.cx) + rand) * faktor);
    const int zeile = qRound((pxF(uhr.cy + uhr.minzeiger / 2) + rand) * faktor);
    int links = mitteX;
    while (links > mitteX - 20 && bild.pixel(links - 1, zeile) == blau)
        --links;
    int rechts = mitteX;
    while (rechts < mitteX + 20 && bild.pixel(rechts + 1, zeile) == blau)
        ++rechts;
    QCOMPARE(bild.pixel(mitteX, zeile), blau);
    const int breite = rechts - links + 1;
    QVERIFY2(breite >= 3 * faktor - 1 && breite <= 3 * faktor + 1, qPrintable(QString::number(breite)));
    // As at 1x: the edges of the upright hand lie on whole device pixels, so nothing soft
    // lies between it and the face.
    QCOMPARE(bild.pixel(links - 1, zeile), weiss);
    QCOMPARE(bild.pixel(rechts + 1, zeile), weiss);
}

void TestHidpi::bildUndBlattHabenVolleAufloesung_data()
{
    QTest::addColumn<int>("befehl");
    QTest::newRow("Uhrmemory Bild") << 16;
    QTest::newRow("Arbeitsblatt Text") << 15;
}

void TestHidpi::bildUndBlattHabenVolleAufloesung()
{
    QFETCH(int, befehl);
    TestAnwendung a;
    a.zufall.continueEndlessly();
    Form1 &f = a.form1();
    QWidget *flaeche = nullptr;
    if (befehl == 16) {
        QVERIFY(oeffnen(a, f.Befehl16, &a.app.memospiel()));
        memo &spiel = a.app.memospiel();
        // The cards cover the picture until their pairs are found.
        for (int n = 1; n <= Memospiel::karten; ++n)
            spiel.karte(n)->hide();
        flaeche = spiel.Bild1;
    } else {
        QVERIFY(oeffnen(a, f.Befehl15, &a.app.form7()));
        flaeche = a.app.form7().flaeche;
    }
    const QImage bild = aufnahme(flaeche);
    QVERIFY(!bild.isNull());
    QVERIFY2(feineBloecke(bild) > 500, qPrintable(QString::number(feineBloecke(bild))));
}

void TestHidpi::layoutWaechstGleichmaessig()
{
    TestAnwendung a;
    Form1 &f = a.form1();
    QVERIFY(oeffnen(a));
    QCOMPARE(f.size(), QSize(px(6510), px(6030)));
    QCOMPARE(f.windowHandle()->devicePixelRatio(), qreal(faktor));
    QCOMPARE(f.Bild1->geometry(), twipRect(240, 240, 4455, 4455));
    QCOMPARE(f.Befehl11->geometry(), twipRect(5040, 960, 1215, 495));
    const QImage fenster = aufnahme(&f);
    QCOMPARE(fenster.size(), f.size() * faktor);
}

int main(int argc, char *argv[])
{
    // Before the application exists: the scale is fixed when it starts.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(faktor));
    if (testzoomVorbereiten().zoom >= 1 && qEnvironmentVariableIsSet("UHR_TEST_ZOOM"))
        qFatal("this test lays the program out smaller only: UHR_TEST_ZOOM below 1");
    QApplication app(argc, argv);
    zoomFertigstellen();
    TestHidpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
