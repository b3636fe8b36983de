// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The program started as `uhr --zoom FAKTOR` (UHR_TEST_ZOOM; 1.5 for a whiteboard without
// it, 0.8 for a netbook): every window, every control and every text that much larger or
// smaller, whole, and the clock drawn at the screen's resolution. From 1 up a scale the
// desktop already sets (QT_SCALE_FACTOR) is multiplied; below 1 the program lays its
// windows out smaller itself.
#include "core/modul1.h"
#include "exercises/form8.h"
#include "tests/desktop_app/bildschirme.h"
#include "tests/support/test_anwendung.h"
#include "tests/support/test_zoom.h"
#include "ui/colours.h"
#include "ui/label.h"
#include "ui/picture_area.h"
#include "ui/units.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

#include <cmath>
#include <vector>

namespace {
Testzoom zoom;

// Device pixels to the logical pixel: Qt's scale, the zoom in it from 1 up.
double geraetefaktor()
{
    return zoom.zoom >= 1 ? zoom.desktop * zoom.zoom : zoom.desktop;
}

// Logical pixels to the layout's pixel: the program's own scale below 1.
double layoutfaktor()
{
    return zoom.zoom >= 1 ? 1 : zoom.zoom;
}

QSize geraetepixel(QSize logisch)
{
    return QSize(qRound(logisch.width() * geraetefaktor()), qRound(logisch.height() * geraetefaktor()));
}

// What `w` shows, at device resolution.
QImage aufnahme(QWidget *w)
{
    const QPixmap bild = w->grab();
    if (!qFuzzyCompare(bild.devicePixelRatio(), geraetefaktor()) || bild.size() != geraetepixel(w->size()))
        return {};
    return bild.toImage().convertToFormat(QImage::Format_RGB32);
}

// The clock of a screen with one: the main window's or that of "Uhr stellen".
const Uhrgeometrie &uhrVon(TestAnwendung &a, const QString &bildschirm)
{
    return bildschirm == QStringLiteral("Uhr stellen") ? a.app.form8().uhr().geometrie()
                                                       : a.form1().uhr().geometrie();
}

// What the zoom is measured against: the program laid out as without it.
struct OhneZoom {
    double vorher = layoutScale();
    OhneZoom() { setLayoutScale(1); }
    ~OhneZoom() { setLayoutScale(vorher); }
};

// A control of a screen as the child sees it.
struct Teil {
    QString name;
    QRect platz;       // in the window, logical pixels
    int schrift = 0;   // the font's pixel size; 0 without text
    bool ganz = true;  // its text shows whole
};

QString name(const QWidget *w)
{
    if (const auto *l = qobject_cast<const Label *>(w))
        return QStringLiteral("Label „%1“").arg(l->shownText().simplified());
    if (const auto *b = qobject_cast<const QPushButton *>(w))
        return QStringLiteral("Knopf „%1“").arg(b->text());
    return QString::fromLatin1(w->metaObject()->className());
}

// Whether a label's text fits it: no word wider than the label, the wrapped lines not
// taller.
bool ganz(const Label &l)
{
    const QRect platz = l.contentsRect();
    const QFontMetrics m(l.font());
    for (const QString &wort : l.text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (m.horizontalAdvance(wort) > platz.width())
            return false;
    return m.boundingRect(platz, Qt::TextWordWrap | l.alignment(), l.text()).height() <= platz.height();
}

// Whether a button's caption fits inside its bevel.
bool ganz(const QPushButton &b)
{
    QStyleOptionButton o;
    o.initFrom(&b);
    o.rect = b.rect();
    const QRect innen = b.style()->subElementRect(QStyle::SE_PushButtonContents, &o, &b);
    const QFontMetrics m(b.font());
    return m.horizontalAdvance(b.text()) <= innen.width() && m.height() <= innen.height();
}

std::vector<Teil> teile(QWidget *fenster)
{
    std::vector<Teil> t;
    t.push_back({QStringLiteral("Fenster"), QRect(QPoint(), fenster->size())});
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        Teil teil{name(w), QRect(w->mapTo(fenster, QPoint()), w->size())};
        if (const auto *l = qobject_cast<const Label *>(w); l && !l->text().isEmpty()) {
            teil.schrift = QFontInfo(l->font()).pixelSize();
            teil.ganz = ganz(*l);
        } else if (const auto *b = qobject_cast<const QPushButton *>(w)) {
            teil.schrift = QFontInfo(b->font()).pixelSize();
            teil.ganz = ganz(*b);
        }
        t.push_back(teil);
    }
    return t;
}

// Opens the screen as the child does and reads its controls.
std::vector<Teil> geoeffnet(TestAnwendung &a, const Programmfenster &b)
{
    a.zufall.continueEndlessly();
    QWidget *fenster = oeffnen(a, b);
    if (!fenster->isVisible() || !QTest::qWaitForWindowExposed(fenster))
        return {};
    return teile(fenster);
}
}  // namespace

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against a zoom that grows or shrinks the window but not its controls, one
    // control more than another, or fonts left at their size: text cut off, or lost in a
    // large window.
    void jedesBedienelementMitSchrift_data();
    void jedesBedienelementMitSchrift();

    // Guards against Qt's own texts (message boxes, their buttons) left at the desktop's
    // size beside the program's.
    void meldungenSindMitGezoomt();

    // Guards against a clock face kept at its old size in the zoomed picture.
    void zifferblattWaechstMit_data();
    void zifferblattWaechstMit();

    // Guards against a clock kept at 1x and stretched: a blurred, wide minute hand.
    void uhrzeigerBleibtScharf();
};

void TestZoom::initTestCase()
{
    qInfo("zoom %g on a desktop at %g: %g device pixels to the logical pixel, layout at %g", zoom.zoom,
          zoom.desktop, geraetefaktor(), layoutfaktor());
    QVERIFY(qFuzzyCompare(qApp->devicePixelRatio(), geraetefaktor()));
    QCOMPARE(layoutScale(), layoutfaktor());
}

void TestZoom::jedesBedienelementMitSchrift_data()
{
    QTest::addColumn<QString>("bildschirm");
    for (const Programmfenster &b : alleBildschirme())
        QTest::newRow(qPrintable(b.name)) << b.name;
}

void TestZoom::jedesBedienelementMitSchrift()
{
    QFETCH(QString, bildschirm);
    const Programmfenster &b = ::bildschirm(bildschirm);
    std::vector<Teil> vorlage;
    {
        const OhneZoom ohne;
        TestAnwendung a;
        vorlage = geoeffnet(a, b);
    }
    TestAnwendung a;
    const std::vector<Teil> gezoomt = geoeffnet(a, b);
    QVERIFY(!vorlage.empty());
    QCOMPARE(gezoomt.size(), vorlage.size());

    // In device pixels every edge lies where the zoom puts the layout's edge, to within the
    // logical pixel that a layout drawn smaller is rounded to.
    const double f = layoutfaktor();
    const double toleranz = zoom.zoom >= 1 ? 0 : 1;
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        const Teil &soll = vorlage[i];
        const Teil &ist = gezoomt[i];
        QCOMPARE(ist.name, soll.name);
        const QString wo = QStringLiteral("%1: %2,%3 %4x%5 at 1, %6,%7 %8x%9 zoomed")
                               .arg(soll.name)
                               .arg(soll.platz.x())
                               .arg(soll.platz.y())
                               .arg(soll.platz.width())
                               .arg(soll.platz.height())
                               .arg(ist.platz.x())
                               .arg(ist.platz.y())
                               .arg(ist.platz.width())
                               .arg(ist.platz.height());
        const auto nah = [&](int a, int b) { return std::abs(a - b * f) <= toleranz + 1e-9; };
        QVERIFY2(nah(ist.platz.left(), soll.platz.left()) && nah(ist.platz.top(), soll.platz.top())
                     && nah(ist.platz.left() + ist.platz.width(), soll.platz.left() + soll.platz.width())
                     && nah(ist.platz.top() + ist.platz.height(), soll.platz.top() + soll.platz.height()),
                 qPrintable(wo));
        // Fonts in whole pixels, rounded down: never larger than the zoom makes them.
        QVERIFY2(ist.schrift == static_cast<int>(std::floor(soll.schrift * f + 1e-9)),
                 qPrintable(QStringLiteral("%1: font of %2 pixels at 1, %3 zoomed")
                                .arg(soll.name)
                                .arg(soll.schrift)
                                .arg(ist.schrift)));
        if (soll.ganz)
            QVERIFY2(ist.ganz, qPrintable(soll.name + QStringLiteral(": text cut off")));
    }
    // The window at the screen's resolution, as large as the zoom makes it.
    QWidget *fenster = b.fenster(a.app);
    QCOMPARE(fenster->windowHandle()->devicePixelRatio(), geraetefaktor());
    QCOMPARE(aufnahme(fenster).size(), geraetepixel(fenster->size()));
}

void TestZoom::meldungenSindMitGezoomt()
{
    const int desktop = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).pixelSize();
    QMessageBox box;
    box.setText(QStringLiteral("Dieses Programm jetzt beenden?"));
    QPushButton *ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int soll = static_cast<int>(std::floor(desktop * layoutfaktor() + 1e-9));
    QCOMPARE(QFontInfo(box.font()).pixelSize(), soll);
    QCOMPARE(QFontInfo(ja->font()).pixelSize(), soll);
}

void TestZoom::zifferblattWaechstMit_data()
{
    QTest::addColumn<QString>("bildschirm");
    QTest::newRow("Hauptfenster") << QStringLiteral("Hauptfenster");
    QTest::newRow("Uhr stellen") << QStringLiteral("Uhr stellen");
}

void TestZoom::zifferblattWaechstMit()
{
    QFETCH(QString, bildschirm);
    const Programmfenster &b = ::bildschirm(bildschirm);
    double radius = 0;  // in pixels without the zoom
    {
        const OhneZoom ohne;
        TestAnwendung a;
        a.zufall.continueEndlessly();
        oeffnen(a, b);
        radius = pxF(uhrVon(a, bildschirm).radius);
    }
    TestAnwendung a;
    a.zufall.continueEndlessly();
    QWidget *fenster = oeffnen(a, b);
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    PictureArea *bild1 = fenster->findChild<PictureArea *>();
    QVERIFY(bild1);
    const QImage bild = aufnahme(bild1);
    QVERIFY(!bild.isNull());
    // From the hub to the right along the middle row: the first dark pixel is the face's
    // inner circle. The hub reaches half its line width (4 pixels) past its 30 twips.
    const double g = geraetefaktor();
    const int rand = bild1->borderWidth();
    const Uhrgeometrie &uhr = uhrVon(a, bildschirm);
    const int zeile = qRound((pxF(uhr.cy) + rand) * g);
    const double mitte = (pxF(uhr.cx) + rand) * g;
    int x = qRound((pxF(uhr.cx + 30) + rand + 3) * g);
    while (x < bild.width() && qGray(bild.pixel(x, zeile)) > 128)
        ++x;
    // The circle's line is one logical pixel wide: it starts half of one inside the radius.
    const double gemessen = x - mitte;
    const double soll = radius * zoom.zoom * zoom.desktop - g / 2;
    QVERIFY2(std::abs(gemessen - soll) <= 1.5,
             qPrintable(QStringLiteral("radius %1 device pixels, want %2").arg(gemessen).arg(soll)));
}

void TestZoom::uhrzeigerBleibtScharf()
{
    TestAnwendung a;
    Form1 &f = a.form1();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    PictureArea *bild1 = f.Bild1;
    QCOMPARE(bild1->image().devicePixelRatio(), geraetefaktor());
    QCOMPARE(bild1->image().size(), geraetepixel(bild1->size() - QSize(2, 2)));
    const QImage bild = aufnahme(bild1);
    QVERIFY(!bild.isNull());

    // At the start the minute hand points straight down from the centre (half past seven).
    // Across it, half way down: dark blue three logical pixels wide, white beside it.
    const QRgb blau = toQColor(paletteColour(paletteDarkBlue)).rgb();
    const QRgb weiss = toQColor(paletteColour(paletteWhite)).rgb();
    const int rand = 1;  // the picture area's border, in logical pixels
    const Uhrgeometrie &uhr = f.uhr().geometrie();
    const int mitteX = qRound((pxF(uhr.cx) + rand) * geraetefaktor());
    const int zeile = qRound((pxF(uhr.cy + uhr.minzeiger / 2) + rand) * geraetefaktor());
    QCOMPARE(bild.pixel(mitteX, zeile), blau);
    int links = mitteX;
    while (links > mitteX - 30 && bild.pixel(links - 1, zeile) == blau)
        --links;
    int rechts = mitteX;
    while (rechts < mitteX + 30 && bild.pixel(rechts + 1, zeile) == blau)
        ++rechts;
    const int breite = rechts - links + 1;
    const double soll = 3 * geraetefaktor();
    QVERIFY2(breite >= soll - 1.5 && breite <= soll + 1.5, qPrintable(QString::number(breite)));
    // Drawn at the screen's resolution, its edge is soft by at most one device pixel: a pixel
    // between blue and white where the edge falls inside it, then white.
    const auto zwischen = [&](QRgb p) {
        return qRed(p) == qGreen(p) && qBlue(p) >= qBlue(blau) && qRed(p) <= qRed(weiss);
    };
    for (const int richtung : {-1, 1}) {
        int x = richtung < 0 ? links - 1 : rechts + 1;
        if (bild.pixel(x, zeile) != weiss) {
            QVERIFY2(zwischen(bild.pixel(x, zeile)), qPrintable(QString::number(bild.pixel(x, zeile), 16)));
            x += richtung;
        }
        QCOMPARE(bild.pixel(x, zeile), weiss);
    }
}

int main(int argc, char *argv[])
{
    // As the program does it: read the command line, set the scale, then start.
    zoom = testzoomVorbereiten(1.5);
    QApplication app(argc, argv);
    zoomFertigstellen();
    TestZoom test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zoom.moc"
