// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The program under a dark desktop colour scheme: every text readable on its light
// ground, buttons and sliders light, the clock's hub dark on the white face.
//
// Offscreen, the dark scheme is set as the application's palette before any window
// exists. On a real X server (UHR_DUNKLER_DESKTOP set) it comes from the desktop itself:
// Qt's KDE platform theme reads a Breeze Dark colour scheme written for the test.
#include "clock/uhr.h"
#include "core/modul1.h"
#include "memory/memo.h"
#include "tests/desktop_app/bildschirme.h"
#include "ui/label.h"
#include "ui/picture_area.h"
#include "ui/units.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {
// Breeze Dark, as KDE's colour scheme gives it.
const QColor dunkelGrund(49, 54, 59);
const QColor dunkelText(239, 240, 241);
const QColor dunkelFeld(35, 38, 41);
const QColor dunkelAuswahl(61, 174, 233);

QPalette breezeDark()
{
    QPalette p(dunkelText, dunkelGrund, dunkelGrund.lighter(130), dunkelGrund.darker(130),
               dunkelGrund.darker(110), dunkelText, Qt::white, dunkelFeld, dunkelGrund);
    p.setColor(QPalette::ButtonText, dunkelText);
    p.setColor(QPalette::Highlight, dunkelAuswahl);
    p.setColor(QPalette::HighlightedText, dunkelText);
    p.setColor(QPalette::AlternateBase, dunkelGrund);
    return p;
}

// The same scheme as a desktop's kdeglobals.
const char *const kdeglobals = R"([General]
ColorScheme=BreezeDark

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:View]
BackgroundNormal=35,38,41
BackgroundAlternate=49,54,59
ForegroundNormal=239,240,241

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=239,240,241
)";

double leuchtdichte(QRgb c)
{
    const auto kanal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(c)) + 0.7152 * kanal(qGreen(c)) + 0.0722 * kanal(qBlue(c));
}

// The contrast ratio of two colours, from 1 (alike) to 21 (black on white).
double kontrast(QRgb a, QRgb b)
{
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString farbe(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// A widget's ground (the most frequent colour where `grund` lies) and its ink (the colour
// that stands out from the ground most, anywhere in `r`), as the window shows them.
struct Farben {
    QRgb grund = 0;
    QRgb tinte = 0;
};

Farben farbenIn(const QImage &fenster, const QRect &r, const std::vector<QRect> &grund)
{
    std::map<QRgb, int> zahl;
    for (const QRect &g : grund)
        for (int y = g.top(); y <= g.bottom(); ++y)
            for (int x = g.left(); x <= g.right(); ++x)
                ++zahl[fenster.pixel(x, y)];
    Farben f;
    int meiste = 0;
    for (const auto &[c, n] : zahl)
        if (n > meiste) {
            meiste = n;
            f.grund = c;
        }
    double bester = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (kontrast(fenster.pixel(x, y), f.grund) > bester) {
                bester = kontrast(fenster.pixel(x, y), f.grund);
                f.tinte = fenster.pixel(x, y);
            }
    return f;
}

Farben farbenIn(const QImage &fenster, const QRect &r)
{
    return farbenIn(fenster, r, {r});
}

// Inside a button's or slider's frame, whose outline takes the window's colour; its ground
// (a gradient of rows) from narrow strips at the sides, where no caption reaches.
Farben knopffarben(const QImage &fenster, const QRect &r)
{
    const QRect innen = r.adjusted(2, 2, -2, -2);
    return farbenIn(fenster, innen,
                    {QRect(innen.left(), innen.top(), 3, innen.height()),
                     QRect(innen.right() - 2, innen.top(), 3, innen.height())});
}

QRect in(QWidget *w, QWidget *fenster)
{
    return QRect(w->mapTo(fenster, QPoint(0, 0)), w->size());
}
}  // namespace

class TestFarbschema : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against texts in the system's text colour turning light on the layouts' fixed
    // light grounds, and against dark buttons and sliders among them.
    void allesLesbarUnterDunklemSchema_data();
    void allesLesbarUnterDunklemSchema();
};

void TestFarbschema::initTestCase()
{
    // The scheme the windows start under really is dark.
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 80);
    QVERIFY(QApplication::palette().color(QPalette::WindowText).lightness() > 200);
}

void TestFarbschema::allesLesbarUnterDunklemSchema_data()
{
    QTest::addColumn<QString>("bildschirm");
    for (const Programmfenster &b : alleBildschirme())
        QTest::newRow(qPrintable(b.name)) << b.name;
}

void TestFarbschema::allesLesbarUnterDunklemSchema()
{
    QFETCH(QString, bildschirm);
    TestAnwendung a;
    a.zufall.continueEndlessly();
    QWidget *fenster = oeffnen(a, ::bildschirm(bildschirm));
    QVERIFY(fenster->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    if (bildschirm == "Uhrmemory")
        QTest::mouseClick(a.app.memospiel().karte(1), Qt::LeftButton);
    const QImage bild = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(bild.size(), fenster->size() * fenster->devicePixelRatio());
    const qreal s = fenster->devicePixelRatio();
    const auto geraet = [s](const QRect &r) {
        return QRect(QPoint(qRound(r.left() * s), qRound(r.top() * s)),
                     QPoint(qRound((r.right() + 1) * s) - 1, qRound((r.bottom() + 1) * s) - 1));
    };

    int texte = 0;
    for (Label *l : fenster->findChildren<Label *>()) {
        if (!l->isVisible() || l->shownText().trimmed().isEmpty())
            continue;
        // Inside the border, where there is one.
        const QRect r = geraet(in(l, fenster).adjusted(l->hasBorder(), l->hasBorder(), -l->hasBorder(), -l->hasBorder()));
        const Farben f = farbenIn(bild, r);
        QVERIFY2(kontrast(f.tinte, f.grund) >= 4.5,
                 qPrintable(QStringLiteral("\"%1\": %2 on %3").arg(l->shownText().simplified(), farbe(f.tinte), farbe(f.grund))));
        ++texte;
    }
    for (QPushButton *k : fenster->findChildren<QPushButton *>()) {
        const Farben f = knopffarben(bild, geraet(in(k, fenster)));
        QVERIFY2(leuchtdichte(f.grund) > 0.5 && kontrast(f.tinte, f.grund) >= 4.5,
                 qPrintable(QStringLiteral("button \"%1\": %2 on %3").arg(k->text(), farbe(f.tinte), farbe(f.grund))));
        ++texte;
    }
    QVERIFY(texte >= 3);
    for (QScrollBar *sb : fenster->findChildren<QScrollBar *>()) {
        const Farben f = knopffarben(bild, geraet(in(sb, fenster)));
        QVERIFY2(leuchtdichte(f.grund) > 0.5,
                 qPrintable(QStringLiteral("slider \"%1\": ground %2").arg(sb->accessibleName(), farbe(f.grund))));
    }
    // The hub: the middle of the face and a little toward the corners of its square,
    // drawn over both hands.
    for (PictureArea *p : fenster->findChildren<PictureArea *>()) {
        if (p->borderWidth() == 0)
            continue;
        const Uhrgeometrie uhr = uhrgeometrie(p->innerWidth(), p->innerHeight());
        const QPoint mitte = in(p, fenster).topLeft() + QPoint(p->borderWidth(), p->borderWidth())
                             + QPoint(qRound(pxF(uhr.cx)), qRound(pxF(uhr.cy)));
        const QRgb face = bild.pixel(geraet(QRect(in(p, fenster).topLeft() + QPoint(4, 4), QSize(1, 1))).topLeft());
        for (const QPoint d : {QPoint(0, 0), QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)}) {
            const QRgb nabe = bild.pixel(geraet(QRect(mitte + d, QSize(1, 1))).center());
            QVERIFY2(kontrast(nabe, face) >= 4.5,
                     qPrintable(QStringLiteral("hub %1 on the face %2").arg(farbe(nabe), farbe(face))));
        }
    }
}

int main(int argc, char *argv[])
{
    // Before the application exists: the platform theme is chosen when it starts.
    QTemporaryDir einstellungen;
    const bool desktop = qEnvironmentVariableIsSet("UHR_DUNKLER_DESKTOP");
    if (desktop) {
        QFile datei(einstellungen.filePath(QStringLiteral("kdeglobals")));
        if (!datei.open(QIODevice::WriteOnly) || datei.write(kdeglobals) < 0)
            return 1;
        datei.close();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(einstellungen.path()));
        qputenv("KDE_SESSION_VERSION", "5");
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        qputenv("QT_QPA_PLATFORMTHEME", "kde");
    }
    QApplication app(argc, argv);
    if (!desktop)
        QApplication::setPalette(breezeDark());
    TestFarbschema test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_farbschema.moc"
