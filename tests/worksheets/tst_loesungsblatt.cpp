// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The answer sheet as drawn on the screen and on paper: every answer over its own gap in
// bold dark red, the tasks where they were, at the task sheet's scale. With UHR_NUR_DEJAVU
// set the font at hand is wider than Arial, and gaps too narrow for their answers are laid
// out wider, on the tasks and the answers alike.
#include "tests/support/nur_dejavu.h"
#include "tests/support/scripted_random.h"
#include "tests/support/seeded_random.h"
#include "tests/worksheets/blatt_skript.h"
#include "tests/worksheets/pdf_text.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/printer.h"
#include "ui/text.h"
#include "ui/text_surface.h"
#include "worksheets/blatt.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <memory>

namespace {
// Dark red as drawn, also where it is blended with the ground or the underscores.
bool rot(QRgb p)
{
    return qRed(p) > 130 && qGreen(p) < 110 && qBlue(p) < 110;
}

// The sheet's dark blue text, also where it is blended with the pale cyan ground.
bool blau(QRgb p)
{
    return qGreen(p) < 200 && qBlue(p) > qRed(p) + 40;
}

// The worksheet screen's surface on a window of its size and colours.
struct Schirm {
    QWidget fenster;
    TextSurface *flaeche;

    explicit Schirm(QSize groesse)
    {
        fenster.resize(groesse);
        QPalette p = fenster.palette();
        p.setColor(QPalette::Window, toQColor(colour::lightCyan));
        fenster.setPalette(p);
        fenster.setAutoFillBackground(true);
        flaeche = new TextSurface(&fenster, arial(8.25), colour::darkBlue);
    }
    QImage zeigen(Blatt blatt, const Blattzahlen &zahlen, Ansicht ansicht)
    {
        blattanzeigen(blatt, zahlen, ansicht, *flaeche);
        return fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

QString pdfDatei(const QTemporaryDir &dir, const PrintDocument &d, const QString &name)
{
    const QString pfad = dir.filePath(name);
    QFile f(pfad);
    const QByteArray pdf = pdfOf(d, {});
    if (pdf.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        return {};
    return pfad;
}

// The dark red ink of `text` drawn alone in `font` at `scale`: what an answer drawn at
// the sheet's own size covers.
QSize tinteAllein(const QString &text, const QFont &font, double scale)
{
    QImage bild(400, 100, QImage::Format_RGB32);
    bild.fill(toQColor(colour::lightCyan));
    QPainter maler(&bild);
    maler.scale(scale, scale);
    maler.setFont(font);
    maler.setPen(toQColor(colour::darkRed));
    maler.drawText(QPointF(10, 50), text);
    maler.end();
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (rot(bild.pixel(x, y)))
                r |= QRect(x, y, 1, 1);
    return r.size();
}

// Runs a tool to its end; false if it failed. What it printed goes to `ausgabe`.
bool programm(const QString &name, const QStringList &argumente, QString *ausgabe = nullptr)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(name), argumente);
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    if (ausgabe)
        *ausgabe = QString::fromUtf8(p.readAllStandardOutput());
    return true;
}
}  // namespace

class TestLoesungsblatt : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void schirmZeigtAntwortenUeberIhrenLuecken_data();
    void schirmZeigtAntwortenUeberIhrenLuecken();
    void papierTraegtAntwortenUeberIhrenLuecken_data();
    void papierTraegtAntwortenUeberIhrenLuecken();
    void mitLiberationWirdKeineZeileBreiter_data();
    void mitLiberationWirdKeineZeileBreiter();

private:
    QTemporaryDir m_dir;
};

void TestLoesungsblatt::initTestCase()
{
    QCOMPARE(QFontInfo(arial(8.25)).family(),
             nurDejavu() ? QStringLiteral("DejaVu Sans") : QStringLiteral("Liberation Sans"));
    QVERIFY(m_dir.isValid());
}

void TestLoesungsblatt::schirmZeigtAntwortenUeberIhrenLuecken_data()
{
    QTest::addColumn<Blatt>("blatt");
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("Blatt 1") << Blatt::Blatt1 << QSize(434, 515);
    QTest::newRow("Blatt 2") << Blatt::Blatt2 << QSize(434, 515);
    // The sheet scaled down to fit: the answers go with it.
    QTest::newRow("Blatt 2 auf kleiner Fläche") << Blatt::Blatt2 << QSize(330, 380);
}

// Answers spliced into the text, or drawn at the blanks' count instead of the gap's
// measured place, push the rest of the line or miss their gaps; a wider answer sheet
// would be shown smaller than the tasks; an answer over its gap's underscores shows the
// rest of them ("_4min"), one right at the end of its gap touches its unit ("11min"), and
// a screen reader reads "5min45s" as one word.
void TestLoesungsblatt::schirmZeigtAntwortenUeberIhrenLuecken()
{
    QFETCH(Blatt, blatt);
    QFETCH(QSize, groesse);
    const Blattzahlen zahlen = blattwerte(blatt);
    Schirm schirm(groesse);
    TextSurface &f = *schirm.flaeche;
    const QImage aufgaben = schirm.zeigen(blatt, zahlen, Ansicht::Aufgaben);
    const std::vector<TextLine> aufgabenzeilen = f.lines();
    const double massstab = f.scale();
    const QImage loesungen = schirm.zeigen(blatt, zahlen, Ansicht::Loesungen);
    QCOMPARE(f.scale(), massstab);
    QCOMPARE(f.lines(), schirmzeilen(blatt, zahlen, Ansicht::Loesungen));
    if (groesse.width() < 434)
        QVERIFY(massstab < 1);

    // Where the answers stand: each gap, and its answer as laid out.
    struct Platz {
        QRectF luecke;
        QRectF antwort;
        TextOverlay::Align ausrichtung;
        bool wortDanach;  // a word right after the gap, its unit
        bool wortDavor;
        QString text;
    };
    const QFontMetricsF fm(f.font(), &f);
    const QFontMetricsF fett(overlayFont(f.font()), &f);
    const double blank = f.scale() * fm.horizontalAdvance(QLatin1Char(' '));
    std::vector<Platz> plaetze;
    for (std::size_t i = 0; i < f.lines().size(); ++i) {
        const TextLine &z = f.lines()[i];
        const LineLayout gelegt = layOutLine(fm, fett, z);
        for (std::size_t k = 0; k < z.overlays.size(); ++k) {
            const TextOverlay &o = z.overlays[k];
            const QRectF luecke = f.overlayArea(i, k);
            const OverlayPlace &p = gelegt.overlays[k];
            plaetze.push_back({luecke,
                               QRectF(QPointF(f.scale() * p.left, luecke.top()),
                                      QPointF(f.scale() * (p.left + p.width), luecke.bottom())),
                               o.align, o.end < z.text.size() && z.text[o.end] != ' ',
                               o.begin > 0 && z.text[o.begin - 1] != ' ', fromUtf8(o.text)});
        }
    }
    QCOMPARE(plaetze.size(), std::size_t(blatt == Blatt::Blatt1 ? 57 : 27));
    // Each gap where Qt's own layout of the whole line puts its characters, moved right by
    // as much as the gaps before it were widened; a gap too narrow for its answer in the
    // font at hand widened to the answer's width, with half a blank to a word beside it
    // (half of a blank before it may serve), a title among blanks with all but half a
    // blank of the blanks beside it as room.
    for (std::size_t i = 0, n = 0; i < f.lines().size(); ++i) {
        const TextLine &z = f.lines()[i];
        const QString text = fromUtf8(z.text);
        QTextLayout layout(text, f.font(), &f);
        layout.beginLayout();
        const QTextLine zeile = layout.createLine();
        layout.endLayout();
        const auto x = [&](std::size_t byte) {
            const int zeichen = int(fromUtf8(z.text.substr(0, byte)).size());
            return f.scale() * (columnStart(fm, z.column) + zeile.cursorToX(zeichen));
        };
        double mehr = 0;
        for (std::size_t k = 0; k < z.overlays.size(); ++k, ++n) {
            const TextOverlay &o = z.overlays[k];
            const Platz &p = plaetze[n];
            const QRectF b = p.luecke;
            const double links = x(o.begin) + mehr;
            double rechts = x(o.end) + mehr;
            const double antwort = f.scale() * fett.horizontalAdvance(fromUtf8(o.text));
            double beiseite = o.align == TextOverlay::Align::Centre ? blank : 0;
            if (p.wortDanach)
                beiseite = p.wortDavor ? -blank : o.begin > 0 ? 0 : -blank / 2;
            if (antwort > rechts - links + beiseite) {
                mehr += antwort - (rechts - links + beiseite);
                rechts = links + antwort - beiseite;
            }
            QVERIFY2(std::abs(b.left() - links) < 0.5 && std::abs(b.right() - rechts) < 0.5,
                     qPrintable(QStringLiteral("line %1, gap %2: %3-%4, %5-%6 in the line's layout")
                                    .arg(i)
                                    .arg(k)
                                    .arg(b.left())
                                    .arg(b.right())
                                    .arg(links)
                                    .arg(rechts)));
            QCOMPARE(b.top(), f.textPosition(i).y());
            // An answer before its unit keeps apart from it, and from a word before its gap.
            if (p.wortDanach)
                QVERIFY2(p.antwort.right() <= b.right() - blank / 2 + 0.01
                             && (!p.wortDavor || p.antwort.left() >= b.left() + blank / 2 - 0.01),
                         qPrintable(QStringLiteral("%1 at %2-%3 in its gap %4-%5")
                                        .arg(p.text)
                                        .arg(p.antwort.left())
                                        .arg(p.antwort.right())
                                        .arg(b.left())
                                        .arg(b.right())));
        }
    }
    // A pixel of antialiasing to spare around each.
    const auto woran = [&](int x, int y) -> const Platz * {
        for (const Platz &p : plaetze)
            if (p.luecke.united(p.antwort).adjusted(-1, -1, 1, 1).contains(QPointF(x + 0.5, y + 0.5)))
                return &p;
        return nullptr;
    };

    // Outside the gaps nothing changed; inside, the answer is dark red, and nothing is
    // left of the gap it covers.
    int anders = 0;
    int rotDraussen = 0;
    std::map<const Platz *, QRect> rotDrin;
    std::map<const Platz *, int> strichDrin;
    for (int y = 0; y < loesungen.height(); ++y) {
        for (int x = 0; x < loesungen.width(); ++x) {
            const QRgb punkt = loesungen.pixel(x, y);
            const Platz *p = woran(x, y);
            if (!p) {
                anders += punkt != aufgaben.pixel(x, y);
                rotDraussen += rot(punkt);
                continue;
            }
            if (rot(punkt))
                rotDrin[p] |= QRect(x, y, 1, 1);
            if (blau(punkt) && p->luecke.adjusted(1, 0, -1, 0).contains(QPointF(x + 0.5, y + 0.5)))
                ++strichDrin[p];
        }
    }
    QCOMPARE(anders, 0);
    QCOMPARE(rotDraussen, 0);
    for (const Platz &p : plaetze) {
        const QRect tinte = rotDrin[&p];
        QVERIFY2(!tinte.isEmpty(), qPrintable(p.text));
        QVERIFY2(strichDrin[&p] == 0,
                 qPrintable(QStringLiteral("%1: %2 px of its gap left").arg(p.text).arg(strichDrin[&p])));
        // At the size of the sheet's text, with any font: a gap too narrow for its answer
        // makes room instead of shrinking it.
        const QSize allein = tinteAllein(p.text, overlayFont(f.font()), f.scale());
        QVERIFY2(std::abs(tinte.width() - allein.width()) <= 1
                     && std::abs(tinte.height() - allein.height()) <= 1,
                 qPrintable(QStringLiteral("%1: %2 x %3 px, %4 x %5 at the sheet's size")
                                .arg(p.text)
                                .arg(tinte.width())
                                .arg(tinte.height())
                                .arg(allein.width())
                                .arg(allein.height())));
        // Drawn where it is laid out: right-aligned in its gap, or before its unit;
        // "Lösungen" in the middle of the heading's blanks.
        if (p.ausrichtung == TextOverlay::Align::Right) {
            const double rechts = p.antwort.right() - (tinte.right() + 1);
            QVERIFY2(rechts > -1.5 && rechts < 2,
                     qPrintable(QStringLiteral("%1: %2 px short of its end").arg(p.text).arg(rechts)));
            if (!p.wortDanach)
                QVERIFY(std::abs(p.antwort.right() - p.luecke.right()) < 0.01);
        } else {
            const double rechts = p.luecke.right() - (tinte.right() + 1);
            const double links = tinte.left() - p.luecke.left();
            QVERIFY2(std::abs(rechts - links) < 2.5,
                     qPrintable(QStringLiteral("%1: %2 left, %3 right").arg(p.text).arg(links).arg(rechts)));
        }
    }

    // A screen reader reads the answer sheet with the answers in their places, each a
    // word of its own.
    QStringList gelesen;
    for (const TextLine &l : f.lines())
        gelesen << fromUtf8(l.shownText());
    const QString beschreibung = QAccessible::queryAccessibleInterface(&f)->text(QAccessible::Description);
    QCOMPARE(beschreibung, gelesen.join(QLatin1Char('\n')));
    QVERIFY(beschreibung.contains(QStringLiteral("V E K - U H R Lösungen (Beachte:")));
    QVERIFY2(beschreibung.contains(blatt == Blatt::Blatt1 ? QStringLiteral("\n345 s = 5 min 45 s ")
                                                          : QStringLiteral("\n345 min = 5 h 45 min ")),
             qPrintable(beschreibung));

    // Back to the tasks: the very sheet of before, not a trace of an answer.
    const QImage wieder = schirm.zeigen(blatt, zahlen, Ansicht::Aufgaben);
    QCOMPARE(f.lines(), aufgabenzeilen);
    QVERIFY(wieder == aufgaben);
}

void TestLoesungsblatt::papierTraegtAntwortenUeberIhrenLuecken_data()
{
    QTest::addColumn<Blatt>("blatt");
    QTest::addColumn<int>("saat");  // 0: the numbers of BlattWerte
    QTest::newRow("Blatt 1") << Blatt::Blatt1 << 0;
    QTest::newRow("Blatt 2") << Blatt::Blatt2 << 0;
    // Random sheets: answers of one and two digits, over midnight and not.
    for (int saat = 1; saat <= 12; ++saat)
        QTest::addRow("Blatt 2, Zufall %d", saat) << Blatt::Blatt2 << saat;
    for (int saat = 1; saat <= 4; ++saat)
        QTest::addRow("Blatt 1, Zufall %d", saat) << Blatt::Blatt1 << saat;
}

// The printed answer key must be the printed task sheet with the answers on it: same
// page, same place of every task word, every word at the sheet's size (the heading's
// "Lösungen" too), the answers in bold dark red inside the margins, over gaps of which
// nothing is left, apart from the words beside them.
void TestLoesungsblatt::papierTraegtAntwortenUeberIhrenLuecken()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftotext and pdftoppm (poppler-utils) are not installed; run scripts/install-deps");
    QFETCH(Blatt, blatt);
    QFETCH(int, saat);
    SeededRandom zufall(static_cast<std::uint64_t>(saat));
    const Blattzahlen zahlen = saat == 0 ? blattwerte(blatt) : neueBlattzahlen(blatt, zufall);
    const PrintDocument aufgaben = druckblatt(blatt, zahlen, Ansicht::Aufgaben);
    const PrintDocument loesungen = druckblatt(blatt, zahlen, Ansicht::Loesungen);
    QCOMPARE(loesungen.fontName, aufgaben.fontName);
    QCOMPARE(loesungen.points, aufgaben.points);
    const QString a = pdfDatei(m_dir, aufgaben, QStringLiteral("aufgaben.pdf"));
    const QString l = pdfDatei(m_dir, loesungen, QStringLiteral("loesungen.pdf"));
    QVERIFY(!a.isEmpty() && !l.isEmpty());

    const QString gelesen = pdftotext(l, QStringLiteral("-raw"));
    QCOMPARE(woerter(gelesen), woerter(loesungen.lines));
    // Every gap has its answer: not a stroke of one is left.
    QVERIFY2(!gelesen.contains(QLatin1Char('_')), qPrintable(gelesen));
    const std::vector<PdfSeite> as = pdfSeiten(pdftotext(a, QStringLiteral("-bbox")));
    const std::vector<PdfSeite> ls = pdfSeiten(pdftotext(l, QStringLiteral("-bbox")));
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    const QString fehler = blattFehler(ls, a4, QMarginsF(5, 5, 5, 5));
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));

    // Every task word where it was, so at the tasks' scale; a word with gaps in it leaves
    // its other letters where they were ("__h___min": "h" and "min"); what is new are the
    // answers. (An answer that fills its gap has the gap's box: the words are told apart
    // by text.)
    const auto gleich = [](const QRectF &r, const QRectF &w) {
        return std::abs(r.left() - w.left()) < 0.01 && std::abs(r.top() - w.top()) < 0.01
            && std::abs(r.right() - w.right()) < 0.01 && std::abs(r.bottom() - w.bottom()) < 0.01;
    };
    const PdfSeite &aufgabenSeite = as.front();
    const PdfSeite &seite = ls.front();
    std::vector<bool> gefundenA(aufgabenSeite.woerter.size(), false);
    std::map<std::size_t, std::vector<std::size_t>> stuecke;  // of a task word with gaps
    std::vector<QRectF> antworten;
    QStringList antwortTexte;
    std::vector<QRectF> aufgabenWoerter;  // the task's words on the answer sheet
    static const QRegularExpression buchstabe(QStringLiteral("\\p{L}"));
    for (std::size_t i = 0; i < seite.woerter.size(); ++i) {
        const QRectF w = seite.woerter[i];
        const QString &text = seite.texte[i];
        std::size_t k = 0;
        for (; k < aufgabenSeite.woerter.size(); ++k)
            if (!gefundenA[k] && aufgabenSeite.texte[k] == text && gleich(aufgabenSeite.woerter[k], w))
                break;
        if (k < aufgabenSeite.woerter.size()) {
            gefundenA[k] = true;
            aufgabenWoerter.push_back(w);
            continue;
        }
        for (k = 0; k < aufgabenSeite.woerter.size(); ++k) {
            const QRectF r = aufgabenSeite.woerter[k];
            if (aufgabenSeite.texte[k].contains(QLatin1Char('_')) && text.contains(buchstabe)
                && std::abs(r.top() - w.top()) < 0.01 && std::abs(r.bottom() - w.bottom()) < 0.01
                && r.left() - 0.01 <= w.left() && w.right() <= r.right() + 0.01)
                break;
        }
        if (k < aufgabenSeite.woerter.size()) {
            stuecke[k].push_back(i);
            aufgabenWoerter.push_back(w);
        } else {
            antworten.push_back(w);
            antwortTexte << text;
        }
    }
    for (std::size_t k = 0; k < aufgabenSeite.woerter.size(); ++k) {
        const QString &wort = aufgabenSeite.texte[k];
        if (!wort.contains(QLatin1Char('_'))) {
            QVERIFY2(gefundenA[k], qPrintable(wort + QStringLiteral(" moved or gone")));
            continue;
        }
        // The gaps' strokes and points go; the words between them stay, the first and the
        // last at the very ends of what they were part of.
        QString rest = wort;
        rest.remove(QLatin1Char('_')).remove(QLatin1Char('.'));
        std::vector<std::size_t> &teile = stuecke[k];
        std::sort(teile.begin(), teile.end(), [&](std::size_t x, std::size_t y) {
            return seite.woerter[x].left() < seite.woerter[y].left();
        });
        QString zusammen;
        for (std::size_t t : teile)
            zusammen += seite.texte[t];
        QCOMPARE(zusammen, rest);
        const QRectF r = aufgabenSeite.woerter[k];
        if (!wort.startsWith(QLatin1Char('_')) && !rest.isEmpty())
            QVERIFY2(std::abs(seite.woerter[teile.front()].left() - r.left()) < 0.01, qPrintable(wort));
        if (!wort.endsWith(QLatin1Char('_')) && !rest.isEmpty())
            QVERIFY2(std::abs(seite.woerter[teile.back()].right() - r.right()) < 0.01, qPrintable(wort));
    }
    // At the size of the task words, with any font: a PDF reader's box of a word is as
    // high as the size it is set in.
    const double hoehe = aufgabenSeite.woerter.front().height();
    for (std::size_t k = 0; k < seite.woerter.size(); ++k)
        QVERIFY2(std::abs(seite.woerter[k].height() - hoehe) < 0.02 * hoehe,
                 qPrintable(QStringLiteral("%1: %2 pt high, the tasks %3 pt")
                                .arg(seite.texte[k])
                                .arg(seite.woerter[k].height())
                                .arg(hoehe)));
    QStringList erwartet;
    for (const TextLine &z : loesungen.lines)
        for (const TextOverlay &o : z.overlays)
            erwartet << fromUtf8(o.text);
    // (Their order on each line is read back above; here they are by column.)
    QStringList gefunden = antwortTexte;
    gefunden.sort();
    erwartet.sort();
    QCOMPARE(gefunden, erwartet);

    // Each answer on its task's line, apart from every word beside it: "6 h 28 min", not
    // "6h28min".
    const double abstand = 2.5;  // pt, less than half a blank of 20 pt in either font
    for (std::size_t k = 0; k < antworten.size(); ++k) {
        const QRectF &w = antworten[k];
        const double mitte = w.center().y();
        QVERIFY2(std::any_of(aufgabenSeite.woerter.begin(), aufgabenSeite.woerter.end(),
                             [&](const QRectF &r) { return r.top() < mitte && mitte < r.bottom(); }),
                 qPrintable(antwortTexte[k]));
        for (std::size_t i = 0; i < seite.woerter.size(); ++i) {
            const QRectF &r = seite.woerter[i];
            if (gleich(r, w) || r.bottom() < mitte || r.top() > mitte)
                continue;
            const double frei = std::max(r.left() - w.right(), w.left() - r.right());
            QVERIFY2(
                frei >= abstand,
                qPrintable(
                    QStringLiteral("%1 %2 pt from %3").arg(antwortTexte[k]).arg(frei).arg(seite.texte[i])));
        }
    }

    // In bold, in dark red where the answers stand and nowhere else.
    QString schriftenL, schriftenA;
    QVERIFY(programm(QStringLiteral("pdffonts"), {l}, &schriftenL));
    QVERIFY(programm(QStringLiteral("pdffonts"), {a}, &schriftenA));
    QVERIFY2(schriftenL.contains(QStringLiteral("Bold")), qPrintable(schriftenL));
    QVERIFY2(!schriftenA.contains(QStringLiteral("Bold")), qPrintable(schriftenA));
    const int dpi = 100;
    QVERIFY(programm(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                      QStringLiteral("-singlefile"), l, m_dir.filePath(QStringLiteral("seite"))}));
    const QImage bild(m_dir.filePath(QStringLiteral("seite.png")));
    QVERIFY(!bild.isNull());
    const double px = dpi / 72.0;
    std::vector<int> rotDrin(antworten.size(), 0);
    int rotDraussen = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (!rot(bild.pixel(x, y)))
                continue;
            const QPointF punkt((x + 0.5) / px, (y + 0.5) / px);
            bool drin = false;
            for (std::size_t k = 0; k < antworten.size(); ++k) {
                if (antworten[k].adjusted(-1.5, -1.5, 1.5, 1.5).contains(punkt)) {
                    ++rotDrin[k];
                    drin = true;
                }
            }
            rotDraussen += !drin;
        }
    }
    QCOMPARE(rotDraussen, 0);
    for (std::size_t k = 0; k < antworten.size(); ++k)
        QVERIFY2(rotDrin[k] > 10, qPrintable(antwortTexte[k]));
}

void TestLoesungsblatt::mitLiberationWirdKeineZeileBreiter_data()
{
    QTest::addColumn<Blatt>("blatt");
    QTest::addColumn<bool>("papier");
    QTest::addColumn<QStringList>("verbreitert");  // the lines laid out wider than their text
    QTest::newRow("Blatt 1 am Bildschirm") << Blatt::Blatt1 << false << QStringList();
    QTest::newRow("Blatt 2 am Bildschirm") << Blatt::Blatt2 << false << QStringList();
    QTest::newRow("Blatt 1 auf Papier") << Blatt::Blatt1 << true << QStringList();
    // 14 blanks are narrower than "Lösungen" in bold: it stands before "V E K" instead.
    QTest::newRow("Blatt 2 auf Papier") << Blatt::Blatt2 << true << QStringList();
}

// Guards against Liberation's sheets changing where Arial's metrics give every answer its
// room: a line that makes room for an answer is drawn in pieces, no longer in one, and a
// heading widened for its title moves the task sheet's words too.
void TestLoesungsblatt::mitLiberationWirdKeineZeileBreiter()
{
    if (nurDejavu())
        QSKIP("Only with Liberation Sans.");
    QFETCH(Blatt, blatt);
    QFETCH(bool, papier);
    QFETCH(QStringList, verbreitert);
    QWidget schirm;
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter blattPapier(&puffer);
    QPaintDevice *geraet = papier ? static_cast<QPaintDevice *>(&blattPapier) : &schirm;
    QFont schrift = arial(8.25);
    std::vector<TextLine> zeilen = schirmzeilen(blatt, blattwerte(blatt), Ansicht::Loesungen);
    if (papier) {
        const PrintDocument d = druckblatt(blatt, blattwerte(blatt), Ansicht::Loesungen);
        schrift = QFont(fromUtf8(d.fontName));
        schrift.setStyleHint(QFont::SansSerif);
        schrift.setPointSizeF(d.points);
        zeilen = d.lines;
    }
    QStringList gefunden;
    for (const TextLine &z : zeilen)
        if (layOutLine(QFontMetricsF(schrift, geraet), QFontMetricsF(overlayFont(schrift), geraet), z)
                .widened)
            gefunden << fromUtf8(z.text);
    QCOMPARE(gefunden, verbreitert);
}

UHR_TEST_MAIN_NUR_DEJAVU(TestLoesungsblatt)

#include "tst_loesungsblatt.moc"
