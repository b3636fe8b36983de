// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The worksheet on the screen with the fonts a desktop happens to have. With Liberation
// Sans (Arial's stand-in) the sheet is drawn as it always was; with a wider font, DejaVu
// Sans on a system without Liberation (UHR_NUR_DEJAVU set), the whole sheet is scaled down
// evenly until every line ends inside its area and the last one above its bottom. The
// area keeps the layout's margin of 240 twips free at the right and the bottom.
#include "tests/desktop_app/bildschirme.h"
#include "tests/support/nur_dejavu.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/text.h"
#include "ui/text_surface.h"
#include "ui/units.h"
#include "worksheets/form7.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {
// What the sheet must leave free at the right and the bottom of the window.
const double freiRand = px(240);

// The worksheet screen with sheet 1 or sheet 2, opened as the child opens it.
Form7 &blatt(TestAnwendung &a, bool blatt1)
{
    a.zufall.continueEndlessly();
    oeffnen(a, bildschirm("Arbeitsblatt"));
    Form7 &f = a.app.form7();
    if (!blatt1)
        f.Befehl4->click();
    return f;
}

// The sheet's ink between rows `oben` and `unten`: every pixel right of the buttons that
// is not the window's ground.
QRect tinte(const QImage &bild, int links, int oben, int unten, QRgb grund)
{
    QRect r;
    for (int y = std::max(0, oben); y < std::min(bild.height(), unten); ++y)
        for (int x = links; x < bild.width(); ++x)
            if (bild.pixel(x, y) != grund)
                r |= QRect(x, y, 1, 1);
    return r;
}
}  // namespace

class TestBlattschrift : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against sheet lines cut at the window's right edge ("= 1 h", "... = 60 s)") and
    // a last line cut at the bottom when the font at hand is wider than Arial's.
    void jedeZeileEndetInDerFlaeche_data();
    void jedeZeileEndetInDerFlaeche();

    // Guards against a fit that moves lines apart unevenly, or shrinks more than it must.
    void blattSchrumpftGleichmaessigUndNurSoweitNoetig_data();
    void blattSchrumpftGleichmaessigUndNurSoweitNoetig();

    // Guards against any change to the task sheets where Arial's metrics fit, as they always
    // did, and against answers drawn elsewhere than over their gaps, apart from their units.
    void mitLiberationUnveraendert_data();
    void mitLiberationUnveraendert();
};

void TestBlattschrift::initTestCase()
{
    // The font the sheet is really drawn with.
    const QString familie = QFontInfo(arial(8.25)).family();
    QCOMPARE(familie, nurDejavu() ? QStringLiteral("DejaVu Sans") : QStringLiteral("Liberation Sans"));
}

void TestBlattschrift::jedeZeileEndetInDerFlaeche_data()
{
    QTest::addColumn<bool>("blatt1");
    QTest::newRow("Blatt 1") << true;
    QTest::newRow("Blatt 2") << false;
}

void TestBlattschrift::jedeZeileEndetInDerFlaeche()
{
    QFETCH(bool, blatt1);
    TestAnwendung a;
    Form7 &f = blatt(a, blatt1);
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    TextSurface *flaeche = f.flaeche;
    QCOMPARE(flaeche->geometry(), f.rect());
    const QFontMetricsF fm(flaeche->font(), flaeche);
    const QFontMetricsF fett(overlayFont(flaeche->font()), flaeche);
    const double s = flaeche->scale();
    QVERIFY(s > 0.5 && s <= 1);

    const QImage bild = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb grund = toQColor(colour::lightCyan).rgb();
    const int links = f.Befehl1->geometry().right() + 4;
    const auto &zeilen = flaeche->lines();
    std::size_t letzte = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].isEmpty())
            continue;
        letzte = i;
        // Where the line ends, from the font's own widths at the sheet's scale.
        const QPointF start = flaeche->textPosition(i);
        const double ende = s * lineEnd(fm, fett, zeilen[i]);
        QVERIFY2(ende <= flaeche->width() - freiRand,
                 qPrintable(QStringLiteral("line %1 ends at %2 of %3: %4")
                                .arg(i + 1)
                                .arg(ende)
                                .arg(flaeche->width() - freiRand)
                                .arg(fromUtf8(zeilen[i].text))));

        // And as drawn: its ink reaches that far and no further, so nothing is cut off.
        const int tinteRechts =
            tinte(bild, links, qFloor(start.y()), qCeil(start.y() + s * fm.height()), grund).right();
        QVERIFY2(tinteRechts >= ende - 3 && tinteRechts <= ende + 1,
                 qPrintable(
                     QStringLiteral("line %1: ink to %2, text to %3").arg(i + 1).arg(tinteRechts).arg(ende)));
    }
    const double unten = flaeche->textPosition(letzte).y() + s * fm.height();
    QVERIFY2(
        unten <= flaeche->height() - freiRand,
        qPrintable(
            QStringLiteral("last line's bottom at %1 of %2").arg(unten).arg(flaeche->height() - freiRand)));
    const QRect alles = tinte(bild, links, 0, bild.height(), grund);
    QVERIFY(!alles.isEmpty());
    // (A glyph's antialiased edge may reach a pixel past its advance, as on each line.)
    QVERIFY2(QRectF(flaeche->rect()).adjusted(0, 0, 1 - freiRand, 1 - freiRand).contains(alles),
             qPrintable(QStringLiteral("ink %1,%2 to %3,%4")
                            .arg(alles.left())
                            .arg(alles.top())
                            .arg(alles.right())
                            .arg(alles.bottom())));

    // A screen reader still gets the sheet's lines as they are.
    QStringList text;
    for (const TextLine &l : zeilen)
        text << fromUtf8(l.text);
    QCOMPARE(QAccessible::queryAccessibleInterface(flaeche)->text(QAccessible::Description),
             text.join(QLatin1Char('\n')));
}

void TestBlattschrift::blattSchrumpftGleichmaessigUndNurSoweitNoetig_data()
{
    jedeZeileEndetInDerFlaeche_data();
}

void TestBlattschrift::blattSchrumpftGleichmaessigUndNurSoweitNoetig()
{
    QFETCH(bool, blatt1);
    TestAnwendung a;
    TextSurface *flaeche = blatt(a, blatt1).flaeche;
    const QFontMetricsF fm(flaeche->font(), flaeche);
    const QFontMetricsF fett(overlayFont(flaeche->font()), flaeche);
    const double s = flaeche->scale();
    double breitest = 0, unten = 0;
    const auto &zeilen = flaeche->lines();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].isEmpty())
            continue;
        // Column and line both at the one scale.
        const QPointF start = flaeche->textPosition(i);
        QCOMPARE(start.x(), s * columnStart(fm, zeilen[i].column));
        QCOMPARE(start.y(), s * double(i) * fm.lineSpacing());
        QCOMPARE(flaeche->sheetPosition(i),
                 QPointF(columnStart(fm, zeilen[i].column), double(i) * fm.lineSpacing()));
        breitest = std::max(breitest, lineEnd(fm, fett, zeilen[i]));
        unten = double(i) * fm.lineSpacing() + fm.height();
    }
    const double breite = flaeche->width() - freiRand, hoehe = flaeche->height() - freiRand;
    const bool passt = breitest <= breite && unten <= hoehe;
    // DejaVu is wider than Arial: at its own size this sheet would not fit.
    QCOMPARE(passt, !nurDejavu());
    if (passt) {
        QCOMPARE(s, 1.0);
    } else {
        // Just as far as the tighter of width and height needs.
        const double soll = std::min(breite / breitest, hoehe / unten);
        QVERIFY2(std::abs(s - soll) < 1e-9, qPrintable(QStringLiteral("%1, wanted %2").arg(s).arg(soll)));
    }
}

void TestBlattschrift::mitLiberationUnveraendert_data()
{
    QTest::addColumn<bool>("blatt1");
    QTest::addColumn<bool>("loesungen");
    QTest::newRow("Blatt 1") << true << false;
    QTest::newRow("Blatt 2") << false << false;
    QTest::newRow("Lösungen zu Blatt 1") << true << true;
    QTest::newRow("Lösungen zu Blatt 2") << false << true;
}

void TestBlattschrift::mitLiberationUnveraendert()
{
    if (nurDejavu())
        QSKIP("Only with Liberation Sans.");
    QFETCH(bool, blatt1);
    QFETCH(bool, loesungen);
    TestAnwendung a;
    Form7 &f = blatt(a, blatt1);
    if (loesungen)
        f.Befehl5->click();
    TextSurface *flaeche = f.flaeche;
    QCOMPARE(flaeche->scale(), 1.0);
    // The sheet drawn the plain way: each line at its column, one line height apart; on
    // the answers, its gaps left out and each answer in bold at the end of its gap, or a
    // blank before the unit right after it (as far as the gap has room, half a blank at
    // least, shared with a word before it), the title in the middle of its blanks.
    QImage soll(flaeche->size(), QImage::Format_RGB32);
    soll.fill(Qt::white);
    {
        QPainter p(&soll);
        const QFont fett = overlayFont(flaeche->font());
        const QFontMetricsF fm(flaeche->font(), flaeche);
        const QFontMetricsF fmFett(fett, flaeche);
        const double blank = fm.horizontalAdvance(QLatin1Char(' '));
        for (std::size_t i = 0; i < flaeche->lines().size(); ++i) {
            const TextLine &l = flaeche->lines()[i];
            if (l.isEmpty())
                continue;
            const double links = columnStart(fm, l.column);
            const double grundlinie = double(i) * fm.lineSpacing() + fm.ascent();
            const auto bis = [&](std::size_t byte) {
                return links + fm.horizontalAdvance(fromUtf8(l.text.substr(0, byte)));
            };
            p.setFont(flaeche->font());
            p.setPen(toQColor(colour::darkBlue));
            if (!l.overlaysShown || l.overlays.empty()) {
                p.drawText(QPointF(links, grundlinie), fromUtf8(l.text));
                continue;
            }
            std::size_t von = 0;
            for (const TextOverlay &o : l.overlays) {
                p.drawText(QPointF(bis(von), grundlinie), fromUtf8(l.text.substr(von, o.begin - von)));
                von = o.end;
            }
            p.drawText(QPointF(bis(von), grundlinie), fromUtf8(l.text.substr(von)));
            p.setFont(fett);
            p.setPen(flaeche->overlayColour());
            for (const TextOverlay &o : l.overlays) {
                const double anfang = bis(o.begin);
                const double ende = bis(o.end);
                const double breite = fmFett.horizontalAdvance(fromUtf8(o.text));
                const bool wortDanach = o.end < l.text.size() && l.text[o.end] != ' ';
                const bool wortDavor = o.begin > 0 && l.text[o.begin - 1] != ' ';
                const double frei = ende - anfang + (o.begin > 0 && !wortDavor ? blank / 2 : 0) - breite;
                const double abstand = wortDanach ? std::min(blank, frei / (wortDavor ? 2 : 1)) : 0;
                QVERIFY(!wortDanach || abstand >= blank / 2 - 0.01);
                const double x = o.align == TextOverlay::Align::Right ? ende - abstand - breite
                                                                      : (anfang + ende - breite) / 2;
                p.save();
                p.translate(x, grundlinie);
                p.drawText(QPointF(0, 0), fromUtf8(o.text));
                p.restore();
            }
        }
    }
    QImage ist(flaeche->size(), QImage::Format_RGB32);
    ist.fill(Qt::white);
    flaeche->render(&ist, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(ist, soll);
}

UHR_TEST_MAIN_NUR_DEJAVU(TestBlattschrift)

#include "tst_blattschrift.moc"
