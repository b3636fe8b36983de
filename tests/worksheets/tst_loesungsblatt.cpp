// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The answer sheet as drawn on the screen and on paper: every answer over its own gap in
// bold dark red, the tasks where they were, at the task sheet's scale. With UHR_NUR_DEJAVU
// set the font at hand is wider than Arial, and gaps too narrow for their answers are laid
// out wider, on the tasks and the answers alike.
#include "tests/support/nur_dejavu.h"
#include "tests/support/scripted_random.h"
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
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <memory>

namespace {
// Dark red as drawn, also where it is blended with the ground or the underscores.
bool rot(QRgb p)
{
    return qRed(p) > 130 && qGreen(p) < 110 && qBlue(p) < 110;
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
// would be shown smaller than the tasks.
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

    // Where the answers stand; a pixel of antialiasing to spare around each.
    struct Platz {
        QRectF bereich;
        TextOverlay::Align ausrichtung;
        QString text;
    };
    std::vector<Platz> plaetze;
    for (std::size_t i = 0; i < f.lines().size(); ++i)
        for (std::size_t k = 0; k < f.lines()[i].overlays.size(); ++k)
            plaetze.push_back({f.overlayArea(i, k), f.lines()[i].overlays[k].align,
                               fromUtf8(f.lines()[i].overlays[k].text)});
    QCOMPARE(plaetze.size(), std::size_t(blatt == Blatt::Blatt1 ? 57 : 27));
    // Each where Qt's own layout of the whole line puts the gap's characters, moved right
    // by as much as the gaps before it were widened; a gap too narrow for its answer in the
    // font at hand widened to the answer's width, a title among blanks with all but half a
    // blank of the blanks beside it as room.
    const QFontMetricsF fm(f.font(), &f);
    const QFontMetricsF fett(overlayFont(f.font()), &f);
    for (std::size_t i = 0; i < f.lines().size(); ++i) {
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
        for (std::size_t k = 0; k < z.overlays.size(); ++k) {
            const TextOverlay &o = z.overlays[k];
            const QRectF b = f.overlayArea(i, k);
            const double links = x(o.begin) + mehr;
            double rechts = x(o.end) + mehr;
            const double antwort = f.scale() * fett.horizontalAdvance(fromUtf8(o.text));
            const double beiseite = o.align == TextOverlay::Align::Centre
                                      ? f.scale() * fm.horizontalAdvance(QLatin1Char(' '))
                                      : 0;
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
        }
    }
    const auto woran = [&](int x, int y) -> const Platz * {
        for (const Platz &p : plaetze)
            if (p.bereich.adjusted(-1, -1, 1, 1).contains(QPointF(x + 0.5, y + 0.5)))
                return &p;
        return nullptr;
    };

    // Outside the gaps nothing changed; inside, the answer is dark red.
    int anders = 0;
    int rotDraussen = 0;
    std::map<const Platz *, QRect> rotDrin;
    for (int y = 0; y < loesungen.height(); ++y) {
        for (int x = 0; x < loesungen.width(); ++x) {
            const Platz *p = woran(x, y);
            if (!p) {
                anders += loesungen.pixel(x, y) != aufgaben.pixel(x, y);
                rotDraussen += rot(loesungen.pixel(x, y));
            } else if (rot(loesungen.pixel(x, y))) {
                rotDrin[p] |= QRect(x, y, 1, 1);
            }
        }
    }
    QCOMPARE(anders, 0);
    QCOMPARE(rotDraussen, 0);
    for (const Platz &p : plaetze) {
        const QRect tinte = rotDrin[&p];
        QVERIFY2(!tinte.isEmpty(), qPrintable(p.text));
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
        // Right-aligned in its gap; "Lösungen" in the middle of the heading's blanks.
        const double rechts = p.bereich.right() - (tinte.right() + 1);
        const double links = tinte.left() - p.bereich.left();
        if (p.ausrichtung == TextOverlay::Align::Right)
            QVERIFY2(rechts > -1.5 && rechts < 2,
                     qPrintable(QStringLiteral("%1: %2 px short of its gap's end").arg(p.text).arg(rechts)));
        else
            QVERIFY2(std::abs(rechts - links) < 2.5,
                     qPrintable(QStringLiteral("%1: %2 left, %3 right").arg(p.text).arg(links).arg(rechts)));
    }

    // A screen reader reads the answer sheet with the answers in their places.
    QStringList gelesen;
    for (const TextLine &l : f.lines())
        gelesen << fromUtf8(l.shownText());
    QCOMPARE(QAccessible::queryAccessibleInterface(&f)->text(QAccessible::Description),
             gelesen.join(QLatin1Char('\n')));
    QVERIFY(gelesen.join(QLatin1Char('\n')).contains(QStringLiteral("V E K - U H R Lösungen (Beachte:")));

    // Back to the tasks: the very sheet of before, not a trace of an answer.
    const QImage wieder = schirm.zeigen(blatt, zahlen, Ansicht::Aufgaben);
    QCOMPARE(f.lines(), aufgabenzeilen);
    QVERIFY(wieder == aufgaben);
}

void TestLoesungsblatt::papierTraegtAntwortenUeberIhrenLuecken_data()
{
    QTest::addColumn<Blatt>("blatt");
    QTest::newRow("Blatt 1") << Blatt::Blatt1;
    QTest::newRow("Blatt 2") << Blatt::Blatt2;
}

// The printed answer key must be the printed task sheet with the answers on it: same
// page, same place of every task word, the answers in bold dark red inside the margins.
void TestLoesungsblatt::papierTraegtAntwortenUeberIhrenLuecken()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftotext and pdftoppm (poppler-utils) are not installed; run scripts/install-deps");
    QFETCH(Blatt, blatt);
    const Blattzahlen zahlen = blattwerte(blatt);
    const PrintDocument aufgaben = druckblatt(blatt, zahlen, Ansicht::Aufgaben);
    const PrintDocument loesungen = druckblatt(blatt, zahlen, Ansicht::Loesungen);
    QCOMPARE(loesungen.fontName, aufgaben.fontName);
    QCOMPARE(loesungen.points, aufgaben.points);
    const QString a = pdfDatei(m_dir, aufgaben, QStringLiteral("aufgaben.pdf"));
    const QString l = pdfDatei(m_dir, loesungen, QStringLiteral("loesungen.pdf"));
    QVERIFY(!a.isEmpty() && !l.isEmpty());

    QCOMPARE(woerter(pdftotext(l, QStringLiteral("-raw"))), woerter(loesungen.lines));
    const std::vector<PdfSeite> as = pdfSeiten(pdftotext(a, QStringLiteral("-bbox")));
    const std::vector<PdfSeite> ls = pdfSeiten(pdftotext(l, QStringLiteral("-bbox")));
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    const QString fehler = blattFehler(ls, a4, QMarginsF(5, 5, 5, 5));
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));

    // Every task word where it was, so at the tasks' scale; what is new are the answers.
    std::vector<QRectF> antworten;
    QStringList antwortTexte;
    // (An answer that fills its gap has the gap's box: the words are told apart by text.)
    std::vector<std::pair<QRectF, QString>> aufgabenWoerter;
    for (std::size_t i = 0; i < as.front().woerter.size(); ++i)
        aufgabenWoerter.emplace_back(as.front().woerter[i], as.front().texte[i]);
    for (std::size_t i = 0; i < ls.front().woerter.size(); ++i) {
        const QRectF w = ls.front().woerter[i];
        const auto gleich = std::find_if(aufgabenWoerter.begin(), aufgabenWoerter.end(), [&](const auto &a) {
            const QRectF &r = a.first;
            return a.second == ls.front().texte[i] && std::abs(r.left() - w.left()) < 0.01
                && std::abs(r.top() - w.top()) < 0.01 && std::abs(r.right() - w.right()) < 0.01
                && std::abs(r.bottom() - w.bottom()) < 0.01;
        });
        if (gleich != aufgabenWoerter.end()) {
            aufgabenWoerter.erase(gleich);
        } else {
            antworten.push_back(w);
            antwortTexte << ls.front().texte[i];
        }
    }
    QVERIFY(aufgabenWoerter.empty());
    // At the size of the task words, with any font: a PDF reader's box of a word is as
    // high as the size it is set in.
    const double hoehe = as.front().woerter.front().height();
    for (std::size_t k = 0; k < antworten.size(); ++k)
        QVERIFY2(std::abs(antworten[k].height() - hoehe) < 0.02 * hoehe,
                 qPrintable(QStringLiteral("%1: %2 pt high, the tasks %3 pt")
                                .arg(antwortTexte[k])
                                .arg(antworten[k].height())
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

    // No answer covers a word of the task; each is on its task's line.
    for (std::size_t i = 0; i < as.front().woerter.size(); ++i) {
        const QRectF w = as.front().woerter[i].adjusted(0.5, 0.5, -0.5, -0.5);
        if (as.front().texte[i].contains(QLatin1Char('_')))
            continue;
        for (std::size_t k = 0; k < antworten.size(); ++k)
            QVERIFY2(!antworten[k].intersects(w),
                     qPrintable(antwortTexte[k] + " over " + as.front().texte[i]));
    }
    for (std::size_t k = 0; k < antworten.size(); ++k) {
        const double mitte = antworten[k].center().y();
        QVERIFY2(std::any_of(as.front().woerter.begin(), as.front().woerter.end(),
                             [&](const QRectF &w) { return w.top() < mitte && mitte < w.bottom(); }),
                 qPrintable(antwortTexte[k]));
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
    const QImage seite(m_dir.filePath(QStringLiteral("seite.png")));
    QVERIFY(!seite.isNull());
    const double px = dpi / 72.0;
    std::vector<int> rotDrin(antworten.size(), 0);
    int rotDraussen = 0;
    for (int y = 0; y < seite.height(); ++y) {
        for (int x = 0; x < seite.width(); ++x) {
            if (!rot(seite.pixel(x, y)))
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
