// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// Rules and outlines of every screen as the child sees them at any scale factor and zoom
// (UHR_TEST_ZOOM): each one a whole number of device pixels of its own colour, never soft
// grey rows beside it.
#include "exercises/stufenspalte.h"
#include "tests/desktop_app/bildschirme.h"
#include "tests/support/test_zoom.h"
#include "ui/label.h"
#include "ui/picture_area.h"
#include "ui/units.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {
constexpr QRgb schwarz = 0xFF000000;
// The picture areas' thin border.
constexpr QRgb bildrand = 0xFF404040;

// One straight stroke, in logical pixels of its window.
struct Strich {
    QString name;
    Qt::Orientation richtung;
    double lage;      // y of a horizontal, x of a vertical stroke
    double von, bis;  // where it runs along
    int breite;       // pixels at scale 1
    QRgb farbe;
    // +1 or -1: a rectangle's edge, drawn on that side of `lage`; 0: a line centred on it.
    int innen;
    QWidget *eigner;  // whose painting it is: what lies above the eigner hides it
    // The ground the outline lies on inside, where known: a text or a drawing may come
    // nearer than two pixels to the border of a small label or picture.
    QRgb grund = 0;
};

// The four edges of a rectangle outline at left, top, width, height (logical pixels).
void kanten(std::vector<Strich> &striche, const QString &name, const QRectF &r, int breite, QRgb farbe,
            QWidget *eigner, QRgb grund = 0)
{
    striche.push_back(
        {name + " oben", Qt::Horizontal, r.top(), r.left(), r.right(), breite, farbe, 1, eigner, grund});
    striche.push_back(
        {name + " unten", Qt::Horizontal, r.bottom(), r.left(), r.right(), breite, farbe, -1, eigner, grund});
    striche.push_back(
        {name + " links", Qt::Vertical, r.left(), r.top(), r.bottom(), breite, farbe, 1, eigner, grund});
    striche.push_back(
        {name + " rechts", Qt::Vertical, r.right(), r.top(), r.bottom(), breite, farbe, -1, eigner, grund});
}

// Every bordered label and picture area of `fenster`, wherever they sit. Without the labels
// on a picture (the memory cards) where `ohneKarten`.
void umrandungen(std::vector<Strich> &striche, QWidget *fenster, bool ohneKarten)
{
    for (Label *l : fenster->findChildren<Label *>())
        if (l->hasBorder() && l->isVisible()
            && !(ohneKarten && qobject_cast<PictureArea *>(l->parentWidget())))
            kanten(
                striche, l->objectName().isEmpty() ? l->shownText().simplified() : l->objectName(),
                QRectF(l->mapTo(fenster, QPoint(0, 0)), l->size()), 1, schwarz, l,
                (l->autoFillBackground() ? l : l->parentWidget())->palette().color(QPalette::Window).rgb());
    for (PictureArea *b : fenster->findChildren<PictureArea *>())
        if (b->borderWidth() > 0)
            kanten(striche, b->accessibleName(), QRectF(b->mapTo(fenster, QPoint(0, 0)), b->size()),
                   b->borderWidth(), bildrand, b, b->image().pixel(0, 0));
}

// A rectangle outline (left, top, width, height) or a horizontal line (x1, x2, y, width)
// of a layout, in twips.
struct Layoutstrich {
    const char *name;
    bool rechteck;
    int a, b, c, d;
};

// Each screen's own strokes as its layout table gives them. An arrow's shaft is checked
// up to where its head begins. The worksheet has none.
std::map<QString, std::vector<Layoutstrich>> layouts()
{
    return {
        {"Hauptfenster",
         {{"Figur4", true, 120, 120, 4695, 5775},
          {"Shape1", true, 4920, 120, 1455, 5775},
          {"Figur1", true, 1560, 5040, 855, 375},
          {"Figur2", true, 2520, 5040, 855, 375}}},
        // Across the screen, the column of levels at its right included.
        {"Uhr ablesen", {{"Linie1", false, 0, 6480 + Stufenspalte::breite, 7920, 1}}},
        {"Uhr stellen", {{"Figur5", true, 240, 6720, 6015, 735}}},
        {"Zeitgroessen", {{"Figur1", true, 2040, 2640, 2415, 495}}},
        {"Zeitpunkte",
         {{"Figur1", true, 360, 2040, 975, 375},
          {"Figur2", true, 5160, 2040, 975, 375},
          {"Linie1", false, 1440, 4800, 2280, 2}}},
        {"Zeitspannen", {{"Linie1", false, 1680, 4560, 2280, 2}}},
        {"Uhrmemory", {{"Shape1", true, 240, 960, 6015, 6015}}},
    };
}

// The screen's own strokes, in its logical pixels. A layout drawn smaller draws its lines
// narrower, in whole pixels and at least one.
std::vector<Strich> layoutstriche(const QString &bildschirm, QWidget *fenster)
{
    std::vector<Strich> striche;
    const auto alle = layouts();
    const auto breite = [](int pixels) { return std::max(1, qRound(pixels * layoutScale())); };
    for (const Layoutstrich &l : alle.at(bildschirm)) {
        if (l.rechteck)
            kanten(striche, l.name, QRectF(twipRect(l.a, l.b, l.c, l.d)), breite(1), schwarz, fenster);
        else
            striche.push_back(
                {l.name, Qt::Horizontal, pxF(l.c), pxF(l.a), pxF(l.b), breite(l.d), schwarz, 0, fenster});
    }
    return striche;
}

// What `fenster` shows at `faktor` device pixels to the logical pixel; without children
// only its own painting. Faktor 0: as the screen shows it (grab at the screen's scale).
QImage aufnahme(QWidget *fenster, qreal faktor, bool kinder)
{
    if (faktor == 0)
        return fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage bild(QSize(std::ceil(fenster->width() * faktor), std::ceil(fenster->height() * faktor)),
                QImage::Format_RGB32);
    bild.setDevicePixelRatio(faktor);
    bild.fill(Qt::magenta);
    fenster->render(&bild, QPoint(), QRegion(),
                    kinder ? QWidget::DrawWindowBackground | QWidget::DrawChildren
                           : QWidget::DrawWindowBackground);
    return bild;
}

// Where widgets lie over what `eigner` paints, in `fenster`'s logical pixels: its own
// children, and whatever is stacked above it or above one of its parents.
std::vector<QRectF> darueber(QWidget *eigner, QWidget *fenster)
{
    std::vector<QRectF> r;
    for (QWidget *k : eigner->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (k->isVisible())
            r.emplace_back(k->mapTo(fenster, QPoint(0, 0)), k->size());
    for (QWidget *w = eigner; w != fenster; w = w->parentWidget()) {
        const QObjectList &geschwister = w->parentWidget()->children();
        for (qsizetype i = geschwister.indexOf(w) + 1; i < geschwister.size(); ++i) {
            auto *g = qobject_cast<QWidget *>(geschwister[i]);
            if (g && g->isVisible() && !g->isWindow())
                r.emplace_back(g->mapTo(fenster, QPoint(0, 0)), g->size());
        }
    }
    return r;
}

QString farbe(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

struct Ergebnis {
    int geprueft = 0;
    QString fehler;
};

// Every device pixel column along the stroke (row for a vertical one), away from its ends:
// across it lie exactly round(width × scale) pixels of its colour, at most one pixel off its
// place, and on either side the next two pixels are alike: no soft edge.
Ergebnis pruefen(const QImage &bild, qreal s, const Strich &st, const std::vector<QRectF> &verdeckt)
{
    Ergebnis e;
    const bool waag = st.richtung == Qt::Horizontal;
    const int soll = std::max(1, qRound(st.breite * s));
    const double a = st.innen > 0 ? st.lage * s
                   : st.innen < 0 ? (st.lage - st.breite) * s
                                  : (st.lage - st.breite / 2.0) * s;
    const double b = a + st.breite * s;
    // Where the stroke may lie, and the two pixels beyond on either side.
    const int platz0 = int(std::floor(a)) - 1;
    const int platz1 = int(std::ceil(b)) + 1;
    const int quer0 = platz0 - 2;
    const int quer1 = platz1 + 2;
    const int laengs0 = int(std::ceil((st.von + 4) * s));
    const int laengs1 = int(std::floor((st.bis - 4) * s));
    const auto pixel = [&](int laengs, int quer) {
        return waag ? bild.pixel(laengs, quer) : bild.pixel(quer, laengs);
    };
    for (int t = laengs0; t <= laengs1; ++t) {
        const QRectF streifen = waag ? QRectF(t / s - 1, quer0 / s, 2, (quer1 - quer0) / s)
                                     : QRectF(quer0 / s, t / s - 1, (quer1 - quer0) / s, 2);
        if (std::any_of(verdeckt.begin(), verdeckt.end(),
                        [&](const QRectF &v) { return v.intersects(streifen); }))
            continue;
        ++e.geprueft;
        int erste = -1, letzte = -1, anzahl = 0;
        for (int q = platz0; q < platz1; ++q)
            if (pixel(t, q) == st.farbe) {
                if (erste < 0)
                    erste = q;
                letzte = q;
                ++anzahl;
            }
        const bool zusammen = anzahl > 0 && letzte - erste + 1 == anzahl;
        // Beside the stroke: two pixels alike, or the very ground it lies on.
        const auto ruhig = [&](int neben, int weiter) {
            return pixel(t, neben) == pixel(t, weiter) || (st.grund != 0 && pixel(t, neben) == st.grund);
        };
        const bool hart = zusammen && ruhig(erste - 1, erste - 2) && ruhig(letzte + 1, letzte + 2);
        if (anzahl != soll || !zusammen || !hart) {
            QStringList quer;
            for (int q = quer0; q < quer1; ++q)
                quer << QStringLiteral("%1:%2").arg(q).arg(farbe(pixel(t, q)));
            e.fehler = QStringLiteral("%1 at %2 %3: %4 pixels of %5 (want %6)%7; across: %8")
                           .arg(st.name, waag ? "x" : "y")
                           .arg(t)
                           .arg(anzahl)
                           .arg(farbe(st.farbe))
                           .arg(soll)
                           .arg(zusammen && !hart ? ", soft pixels beside it" : "")
                           .arg(quer.join(QLatin1Char(' ')));
            return e;
        }
    }
    return e;
}
}  // namespace

Q_DECLARE_METATYPE(qreal)

class TestLinien : public QObject {
    Q_OBJECT
private slots:
    // Guards against rules and outlines drawn soft: two half-grey rows instead of one dark
    // line, or a line 1.5 pixels wide that shows as one pixel here and two there.
    void linienSindGanzeGeraetepixel_data();
    void linienSindGanzeGeraetepixel();

    // Guards against crisp drawing spreading to slanted strokes, which need their soft edges.
    void pfeilspitzenBleibenWeich_data();
    void pfeilspitzenBleibenWeich();
};

void TestLinien::linienSindGanzeGeraetepixel_data()
{
    QTest::addColumn<QString>("bildschirm");
    QTest::addColumn<qreal>("faktor");
    QTest::addColumn<bool>("kinder");
    for (const auto &[name, striche] : layouts()) {
        for (qreal f : {1.0, 1.25, 1.5, 2.0}) {
            QTest::addRow("%s, %g, eigene Zeichnung", qPrintable(name), f) << name << f << false;
            QTest::addRow("%s, %g, ganzes Fenster", qPrintable(name), f) << name << f << true;
        }
        QTest::addRow("%s, eigener Maßstab des Bildschirms", qPrintable(name)) << name << qreal(0) << true;
    }
}

void TestLinien::linienSindGanzeGeraetepixel()
{
    QFETCH(QString, bildschirm);
    QFETCH(qreal, faktor);
    QFETCH(bool, kinder);
    TestAnwendung a;
    a.zufall.continueEndlessly();
    QWidget *fenster = oeffnen(a, ::bildschirm(bildschirm));
    QVERIFY(fenster->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(fenster));

    std::vector<Strich> striche = layoutstriche(bildschirm, fenster);
    const qreal s = faktor == 0 ? fenster->devicePixelRatio() : faktor;
    // Laid out smaller, the layout's pixels fall anywhere on a fractional scale's device
    // pixels: two borders that share a logical pixel, as neighbouring memory cards do, may
    // come out a device pixel apart there (three instead of two at 1.5).
    const bool ohneKarten = layoutScale() < 1 && s != std::floor(s);
    if (kinder)
        umrandungen(striche, fenster, ohneKarten);
    const QImage bild = aufnahme(fenster, faktor, kinder);
    // At the scale: within a pixel of the window's size times the scale.
    QVERIFY(std::abs(bild.width() - fenster->width() * s) < 1
            && std::abs(bild.height() - fenster->height() * s) < 1);
    int geprueft = 0;
    for (const Strich &st : striche) {
        const Ergebnis e =
            pruefen(bild, s, st, kinder ? darueber(st.eigner, fenster) : std::vector<QRectF>());
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler));
        // Alone, every stroke is checked along its whole length.
        if (!kinder)
            QVERIFY2(e.geprueft > 0, qPrintable(st.name));
        geprueft += e.geprueft;
    }
    QVERIFY2(geprueft > 20 * layoutScale(), qPrintable(QString::number(geprueft)));
}

void TestLinien::pfeilspitzenBleibenWeich_data()
{
    QTest::addColumn<QString>("bildschirm");
    QTest::addColumn<QRect>("spitze");  // in twips
    QTest::newRow("Zeitpunkte") << QStringLiteral("Zeitpunkte") << QRect(4800, 2160, 240, 240);
    QTest::newRow("Zeitspannen") << QStringLiteral("Zeitspannen") << QRect(4560, 2160, 240, 240);
}

void TestLinien::pfeilspitzenBleibenWeich()
{
    QFETCH(QString, bildschirm);
    QFETCH(QRect, spitze);
    TestAnwendung a;
    a.zufall.continueEndlessly();
    QWidget *fenster = oeffnen(a, ::bildschirm(bildschirm));
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    const QImage bild = aufnahme(fenster, 1, false);
    const QRgb grund = bild.pixel(px(spitze.left()) - 4, px(spitze.top()));
    int schwarze = 0, weiche = 0;
    for (int y = px(spitze.top()); y <= px(spitze.bottom()); ++y)
        for (int x = px(spitze.left()); x < px(spitze.right()) - 2; ++x) {
            const QRgb p = bild.pixel(x, y);
            schwarze += p == schwarz;
            weiche += p != schwarz && p != grund;
        }
    // A layout drawn smaller has smaller heads.
    const double mindestens = 10 * layoutScale() * layoutScale();
    QVERIFY2(schwarze > mindestens && weiche > mindestens,
             qPrintable(QStringLiteral("%1 black, %2 soft").arg(schwarze).arg(weiche)));
}

int main(int argc, char *argv[])
{
    testzoomVorbereiten();
    QApplication app(argc, argv);
    zoomFertigstellen();
    TestLinien test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_linien.moc"
