// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren

// The program started as `uhr --zoom max` or `uhr --zoom 4` (UHR_TEST_ZOOM; 4 without it)
// on a desktop of the size WITH_DESKTOP_SCREEN gives: the zoom is made as large as the
// screen holds, and every control of every screen stays inside the screen.
#include "app/kommandozeile.h"
#include "app/programmstart.h"
#include "app/zoomgrenze.h"
#include "exercises/form3.h"
#include "tests/desktop/desktop.h"
#include "tests/desktop_app/bildschirme.h"
#include "tests/support/test_anwendung.h"
#include "ui/units.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cmath>

using namespace desktop;

namespace {

Aufruf aufruf;
Zoomwahl gewaehlt;

// Where `c` of the window `w` stands on the screen, in device pixels.
QRect geraeterechteck(const QWidget &w, const QWidget &c)
{
    const qreal f = w.devicePixelRatioF();
    const QRect r(c.mapTo(&w, QPoint()), c.size());
    const QPoint links(qRound(r.left() * f), qRound(r.top() * f));
    const QPoint rechts(qRound((r.right() + 1) * f), qRound((r.bottom() + 1) * f));
    return QRect(links, rechts - QPoint(1, 1)).translated(geraeteplatz(w));
}

// Every shown control of `w`, and its frame, inside the screen.
QString allesAufDemBildschirm(const QWidget &w)
{
    const QRect b = bildschirm();
    const QRect rahmen = geraeterahmen(w);
    if (!b.contains(rahmen))
        return QStringLiteral("%1: frame %2,%3 %4x%5 off the screen %6x%7")
            .arg(w.windowTitle())
            .arg(rahmen.x())
            .arg(rahmen.y())
            .arg(rahmen.width())
            .arg(rahmen.height())
            .arg(b.width())
            .arg(b.height());
    for (const QWidget *c : w.findChildren<QWidget *>()) {
        if (!c->isVisibleTo(&w))
            continue;
        const QRect r = geraeterechteck(w, *c);
        if (!b.contains(r))
            return QStringLiteral("%1: %2 „%3“ at %4,%5 %6x%7 off the screen")
                .arg(w.windowTitle(), QString::fromLatin1(c->metaObject()->className()), c->objectName())
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
    }
    return {};
}

}  // namespace

class TestZoomPasst : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against a zoom left larger than the screen holds, one made smaller than it needs
    // to be, and a start that says nothing about it (or speaks where "max" was asked for).
    void nimmtDasGroesstePassende();

    // Guards against "Abbruch", "N e u" or "Eingabe" of "Uhr ablesen", or "E n d e" of the
    // main window, below or beside the screen, out of reach of the child at the board.
    void jedesBedienelementAufDemBildschirm();
};

void TestZoomPasst::initTestCase()
{
    QScreen *s = QGuiApplication::primaryScreen();
    // No panel takes a part of the screen on this desktop.
    QCOMPARE(s->availableGeometry(), s->geometry());
    qInfo("screen %dx%d, --zoom %s: %s (%s)", bildschirm().width(), bildschirm().height(),
          qPrintable(aufruf.zoomText), qPrintable(zoomtext(gewaehlt.zoom)), qPrintable(gewaehlt.hinweis));
}

void TestZoomPasst::nimmtDasGroesstePassende()
{
    QVERIFY(gewaehlt.zoom >= kleinsterZoom && gewaehlt.zoom <= groessterZoom);
    if (aufruf.zoomMax || gewaehlt.zoom >= aufruf.zoom)
        QCOMPARE(gewaehlt.hinweis, QString());
    else
        QCOMPARE(gewaehlt.hinweis,
                 QStringLiteral("uhr: --zoom %1 passt nicht auf diesen Bildschirm; die Uhr nimmt %2.")
                     .arg(aufruf.zoomText, zoomtext(gewaehlt.zoom)));

    TestAnwendung a;
    a.zufall.continueEndlessly();
    Form1 &f = a.form1();
    f.show();
    QVERIFY(ruhig(f));
    QTest::mouseClick(f.Befehl11, Qt::LeftButton);
    QWidget *hoechster = sichtbaresFenster();
    QVERIFY(hoechster && hoechster != &f);
    QVERIFY(ruhig(*hoechster));
    const QRect b = bildschirm();
    const QRect rahmen = geraeterahmen(*hoechster);
    QVERIFY2(b.contains(rahmen), qPrintable(allesAufDemBildschirm(*hoechster)));
    if (gewaehlt.zoom >= groessterZoom || gewaehlt.zoom < 1)
        return;
    // A hundredth more would not fit: the tallest screen would grow by more than is left.
    const double desktop = hoechster->devicePixelRatioF() / gewaehlt.zoom;
    const auto mehr = [&](int twips, int jetzt) {
        return static_cast<int>(std::ceil(twips / 15 * (gewaehlt.zoom + 0.01) * desktop))
             - qRound(jetzt * hoechster->devicePixelRatioF());
    };
    const int mehrHoch = mehr(Form3::clientHoehe, hoechster->height());
    const int mehrBreit = mehr(Form3::clientBreite, hoechster->width());
    QVERIFY2(rahmen.height() + mehrHoch > b.height() || rahmen.width() + mehrBreit > b.width(),
             qPrintable(QStringLiteral("%1 would fit too: frame %2x%3 on %4x%5")
                            .arg(zoomtext(gewaehlt.zoom + 0.01))
                            .arg(rahmen.width())
                            .arg(rahmen.height())
                            .arg(b.width())
                            .arg(b.height())));
}

void TestZoomPasst::jedesBedienelementAufDemBildschirm()
{
    TestAnwendung a;
    a.zufall.continueEndlessly();
    Form1 &f = a.form1();
    f.show();
    QVERIFY(ruhig(f));
    const QString haupt = allesAufDemBildschirm(f);
    QVERIFY2(haupt.isEmpty(), qPrintable(haupt));
    for (const Programmfenster &p : alleBildschirme()) {
        if (!p.menueknopf)
            continue;
        QTest::mouseClick(f.*p.menueknopf, Qt::LeftButton);
        QWidget *fenster = sichtbaresFenster();
        QVERIFY2(fenster && fenster == p.fenster(a.app), qPrintable(p.name));
        QVERIFY(ruhig(*fenster));
        const QString alles = allesAufDemBildschirm(*fenster);
        QVERIFY2(alles.isEmpty(), qPrintable(alles));
        fenster->close();
        QCOMPARE(sichtbaresFenster(), &f);
        QVERIFY(ruhig(f));
        const QString zurueck = allesAufDemBildschirm(f);
        QVERIFY2(zurueck.isEmpty(), qPrintable(zurueck));
    }
}

int main(int argc, char *argv[])
{
    // As `uhr` starts: the zoom made to fit this screen before the application exists.
    const QByteArray wert = qgetenv("UHR_TEST_ZOOM");
    aufruf = kommandozeileLesen({QStringLiteral("uhr"), QStringLiteral("--zoom"),
                                 wert.isEmpty() ? QStringLiteral("4") : QString::fromLatin1(wert)});
    if (aufruf.sofortEnde)
        qFatal("UHR_TEST_ZOOM=%s: %s", wert.constData(), qPrintable(aufruf.fehler));
    gewaehlt = zoomAufDemBildschirm(argc, argv, aufruf);
    zoomVorbereiten(gewaehlt.zoom);
    QApplication app(argc, argv);
    zoomFertigstellen();
    TestZoomPasst test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_zoom_passt.moc"
