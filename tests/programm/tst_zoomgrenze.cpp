// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// How large a zoom the screen holds: the largest factor at which every screen fits with its
// frame, worked out from the screens' own sizes, and what a start asking for more takes.
#include "app/kommandozeile.h"
#include "app/zoomgrenze.h"
#include "tests/support/test_anwendung.h"
#include "ui/screen_window.h"
#include "ui/units.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

namespace {
// The main window and "Uhr ablesen", the tallest screen, in twips.
const std::vector<QSize> hauptUndHoechster{{6510, 6030}, {6510, 8730}};
// A frame as openbox gives it: a title bar, a thin border and a grip below.
const QMargins openbox(1, 22, 1, 5);
}  // namespace

class TestZoomgrenze : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against a zoom that puts "Abbruch", "N e u" and "Eingabe" of "Uhr ablesen" below
    // the screen, one that leaves the board half empty, one that forgets the frame, the
    // desktop's own scale or the width of a screen set on end, and one beyond 4 or below 0.5.
    void groessterZoomPasstMitRahmen_data();
    void groessterZoomPasstMitRahmen();

    // Guards against a start that takes more than the screen holds, makes a factor that fits
    // smaller, says nothing where it takes less, or speaks where "max" was asked for.
    void startNimmtWasPasst_data();
    void startNimmtWasPasst();

    // Guards against a screen made larger (a column of buttons more) while the zoom's limit
    // still reckons with its old size, and against a screen it does not know at all.
    void kenntJedenBildschirmInSeinerGroesse();
};

void TestZoomgrenze::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("uhr"));
}

void TestZoomgrenze::groessterZoomPasstMitRahmen_data()
{
    // clang-format off
    QTest::addColumn<QSize>("bereich");
    QTest::addColumn<double>("desktop");
    QTest::addColumn<QMargins>("rahmen");
    QTest::addColumn<double>("zoom");
    // 582 pixels of "Uhr ablesen" and 27 of frame in 1024: 1.71 gives 996, 1.72 would 1002.
    QTest::newRow("1280x1024") << QSize(1280, 1024) << 1.0 << openbox << 1.71;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.0 << openbox << 1.8;
    QTest::newRow("1366x768") << QSize(1366, 768) << 1.0 << openbox << 1.27;
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 1.0 << openbox << 3.66;
    QTest::newRow("groesser als 4 bleibt 4") << QSize(7680, 4320) << 1.0 << openbox << 4.0;
    QTest::newRow("genau 1,5 mit Rahmen") << QSize(1280, 873 + 27) << 1.0 << openbox << 1.5;
    QTest::newRow("ein Pixel weniger") << QSize(1280, 873 + 26) << 1.0 << openbox << 1.49;
    QTest::newRow("Rahmen zaehlt") << QSize(1280, 873) << 1.0 << openbox << 1.45;
    QTest::newRow("ohne Rahmen") << QSize(1280, 873) << 1.0 << QMargins() << 1.5;
    // Below 1 the program lays out smaller itself: 582 * 0.98 is laid out as 570 pixels.
    QTest::newRow("800x600 unter 1") << QSize(800, 600) << 1.0 << openbox << 0.98;
    QTest::newRow("zu klein fuer 0,5") << QSize(320, 240) << 1.0 << openbox << 0.5;
    // On end the width holds less: 434 pixels and 2 of frame in 600.
    QTest::newRow("hochkant 600x1920") << QSize(600, 1920) << 1.0 << openbox << 1.37;
    // A desktop at 2 already draws "Uhr ablesen" 1164 device pixels tall, its frame too.
    QTest::newRow("3840x2160 auf Desktop mit 2") << QSize(3840, 2160) << 2.0 << QMargins(2, 44, 2, 10) << 1.8;
    QTest::newRow("1920x1080 auf Desktop mit 1,25") << QSize(1920, 1080) << 1.25 << openbox << 1.44;
    // No window manager says: 40 pixels, at the desktop's scale.
    QTest::newRow("Ersatzrahmen") << QSize(1280, 1024) << 1.0 << ersatzrahmen(1) << 1.69;
    QTest::newRow("Ersatzrahmen auf Desktop mit 2") << QSize(3840, 2160) << 2.0 << ersatzrahmen(2) << 1.78;
    // clang-format on
}

void TestZoomgrenze::groessterZoomPasstMitRahmen()
{
    QFETCH(QSize, bereich);
    QFETCH(double, desktop);
    QFETCH(QMargins, rahmen);
    QFETCH(double, zoom);
    QCOMPARE(groessterPassenderZoom(bereich, desktop, rahmen, hauptUndHoechster), zoom);
}

void TestZoomgrenze::startNimmtWasPasst_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<double>("passend");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("hinweis");
    QTest::newRow("zoom 4 auf 1,7") << QStringList{"--zoom", "4"} << 1.7 << 1.7
        << "uhr: --zoom 4 passt nicht auf diesen Bildschirm; die Uhr nimmt 1,7.";
    QTest::newRow("zoom mit Komma, so geschrieben") << QStringList{"--zoom=2,5"} << 1.27 << 1.27
        << "uhr: --zoom 2,5 passt nicht auf diesen Bildschirm; die Uhr nimmt 1,27.";
    QTest::newRow("zoom 1 auf 800x600") << QStringList{"--zoom", "1"} << 0.98 << 0.98
        << "uhr: --zoom 1 passt nicht auf diesen Bildschirm; die Uhr nimmt 0,98.";
    QTest::newRow("zoom 1.5 passt") << QStringList{"--zoom", "1.5"} << 1.71 << 1.5 << "";
    QTest::newRow("zoom genau passend") << QStringList{"--zoom", "1.71"} << 1.71 << 1.71 << "";
    QTest::newRow("kleiner zoom bleibt") << QStringList{"--zoom", "0.8"} << 0.98 << 0.8 << "";
    QTest::newRow("max") << QStringList{"--zoom", "max"} << 1.71 << 1.71 << "";
    QTest::newRow("max gross geschrieben") << QStringList{"--zoom=MAX"} << 3.66 << 3.66 << "";
    QTest::newRow("max auf grossem Bildschirm") << QStringList{"--zoom", "max"} << 4.0 << 4.0 << "";
    QTest::newRow("max auf kleinem Bildschirm") << QStringList{"--zoom", "max"} << 0.98 << 0.98 << "";
    // clang-format on
}

void TestZoomgrenze::startNimmtWasPasst()
{
    QFETCH(QStringList, argumente);
    QFETCH(double, passend);
    QFETCH(double, zoom);
    QFETCH(QString, hinweis);
    const Aufruf aufruf = kommandozeileLesen(QStringList{QStringLiteral("uhr")} + argumente);
    QVERIFY(!aufruf.sofortEnde);
    const Zoomwahl wahl = zoomWaehlen(aufruf, passend);
    QCOMPARE(wahl.zoom, zoom);
    QCOMPARE(wahl.hinweis, hinweis);
}

void TestZoomgrenze::kenntJedenBildschirmInSeinerGroesse()
{
    TestAnwendung a;
    a.form1();
    for (Aktivitaet aktivitaet :
         {Aktivitaet::UhrLesen, Aktivitaet::UhrStellen, Aktivitaet::Zeitpunkte, Aktivitaet::Zeitspannen,
          Aktivitaet::Zeitgroessen, Aktivitaet::Uhrmemory, Aktivitaet::Blatt})
        a.app.bildschirm(aktivitaet);
    std::vector<QSize> gebaut;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<ScreenWindow *>(w))
            gebaut.push_back(w->size());
    std::vector<QSize> gerechnet;
    for (const QSize b : bildschirmgroessen())
        gerechnet.push_back(QSize(px(b.width()), px(b.height())));
    const auto kleiner = [](QSize x, QSize y) {
        return std::pair(x.width(), x.height()) < std::pair(y.width(), y.height());
    };
    std::sort(gebaut.begin(), gebaut.end(), kleiner);
    std::sort(gerechnet.begin(), gerechnet.end(), kleiner);
    QCOMPARE(gebaut.size(), std::size_t(8));
    QCOMPARE(gerechnet, gebaut);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestZoomgrenze test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zoomgrenze.moc"
