// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "tests/support/scripted_random.h"
#include "tests/worksheets/blatt_skript.h"
#include "tests/worksheets/pdf_text.h"
#include "ui/printer.h"
#include "worksheets/klassensatz.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <random>
#include <set>

namespace {

bool pdftotextDa()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QString schreiben(const QTemporaryDir &dir, const QByteArray &pdf, const QString &name)
{
    const QString pfad = dir.filePath(name);
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write(pdf);
    return pfad;
}

// Whether `teil`'s items stand in `ganz` in the same order, others between them.
bool stehtDarin(const QStringList &teil, const QStringList &ganz)
{
    qsizetype j = 0;
    for (const QString &zeile : teil) {
        while (j < ganz.size() && ganz[j] != zeile)
            ++j;
        if (j == ganz.size())
            return false;
        ++j;
    }
    return true;
}

// The numbers of a page as they stand, in reading order.
QStringList zahlen(const QStringList &zeilen)
{
    QStringList z;
    static const QRegularExpression ziffern(QStringLiteral("[0-9]+"));
    for (const QRegularExpressionMatch &m : ziffern.globalMatch(zeilen.join(QLatin1Char(' '))))
        z << m.captured();
    return z;
}

const QString punkt = QStringLiteral(" \u00b7 ");

}  // namespace

class TestKlassensatz : public QObject {
    Q_OBJECT
private slots:
    void satzzufallIstDerNormierteMersenneTwister();
    void gleicheNummerGibtDenGleichenSatz_data();
    void gleicheNummerGibtDenGleichenSatz();
    void satzNummer4711BleibtWieEr();
    void alleBlaetterEinesSatzesSindVerschieden();
    void wiederholtesBlattWirdNeuGezogen();
    void anzahlBleibtInDenGrenzen_data();
    void anzahlBleibtInDenGrenzen();
    void satznummerIstVierstellig();
    void markeNenntSatzBlattNummerUndLoesungen_data();
    void markeNenntSatzBlattNummerUndLoesungen();
    void seitenSindErstAufgabenDannLoesungen_data();
    void seitenSindErstAufgabenDannLoesungen();
    void pdfNameNenntSatzUndBlatt();
    void pdfHatJedeSeiteMitMarkeImPapier_data();
    void pdfHatJedeSeiteMitMarkeImPapier();
    void markeIstKleinUndGrau();
    void satzOhneRaumWirdNurSoWeitVerkleinertWieNoetig();
    void einzelblattBleibtWieEsWar();
    void abbrechenDesLayoutsGibtKeinPdf();

private:
    QTemporaryDir m_dir;
};

// A set must come out the same on every machine: std::mt19937's sequence is fixed by the
// standard (its 10000th number from the default seed is 4123659995), and each R is that
// number divided by 2^32.
// Guards against a generator of the library's own choice, or another scaling, that would
// make set 4711 a different set elsewhere or in a later version.
void TestKlassensatz::satzzufallIstDerNormierteMersenneTwister()
{
    Satzzufall standard(5489);
    double r = 0;
    for (int i = 0; i < 10000; ++i)
        r = standard.next();
    QCOMPARE(r, 4123659995.0 / 4294967296.0);

    Satzzufall satz(4711);
    std::mt19937 erwartet(4711);
    for (int i = 0; i < 1000; ++i) {
        const double x = satz.next();
        QCOMPARE(x, static_cast<double>(erwartet()) / 4294967296.0);
        QVERIFY(x >= 0 && x < 1);
    }
    // Drawing a sheet never starts the sequence anew.
    satz.reseed();
    QCOMPARE(satz.next(), static_cast<double>(erwartet()) / 4294967296.0);
}

// Guards against a set that depends on anything but its number, kind and count: the
// teacher could not make the same set again, and a larger set would not begin with the
// smaller one.
void TestKlassensatz::gleicheNummerGibtDenGleichenSatz_data()
{
    QTest::addColumn<Blatt>("blatt");
    QTest::newRow("Blatt 1") << Blatt::Blatt1;
    QTest::newRow("Blatt 2") << Blatt::Blatt2;
}

void TestKlassensatz::gleicheNummerGibtDenGleichenSatz()
{
    QFETCH(Blatt, blatt);
    const Klassensatz satz = klassensatz(4711, blatt, 25);
    QCOMPARE(satz.nummer, 4711);
    QCOMPARE(satz.blatt, blatt);
    QCOMPARE(satz.blaetter.size(), std::size_t(25));
    QVERIFY(klassensatz(4711, blatt, 25).blaetter == satz.blaetter);

    // The first sheet is the worksheet rules' draw from the set's generator alone.
    Satzzufall zufall(4711);
    QVERIFY(satz.blaetter.front() == neueBlattzahlen(blatt, zufall));

    const Klassensatz groesser = klassensatz(4711, blatt, 40);
    QVERIFY(std::equal(satz.blaetter.begin(), satz.blaetter.end(), groesser.blaetter.begin()));
    const Klassensatz kleiner = klassensatz(4711, blatt, 3);
    QVERIFY(std::equal(kleiner.blaetter.begin(), kleiner.blaetter.end(), satz.blaetter.begin()));

    QVERIFY(klassensatz(4712, blatt, 25).blaetter != satz.blaetter);
}

// Guards against a change of the worksheet rules' draws or of the set's generator that
// would quietly make every set already handed out another one.
void TestKlassensatz::satzNummer4711BleibtWieEr()
{
    const Klassensatz eins = klassensatz(4711, Blatt::Blatt1, 2);
    const Klassensatz zwei = klassensatz(4711, Blatt::Blatt2, 2);
    const auto faecher = [](const Blattzahlen &z, int von, int bis) {
        std::vector<int> f;
        for (int i = von; i <= bis; ++i)
            f.push_back(z[static_cast<std::size_t>(i)]);
        return f;
    };
    QCOMPARE(faecher(eins.blaetter[0], 1, 13),
             (std::vector<int>{183, 290, 566, 344, 452, 319, 619, 546, 935, 858, 7, 16, 23}));
    QCOMPARE(faecher(zwei.blaetter[1], 1, 13),
             (std::vector<int>{441, 313, 198, 819, 614, 858, 559, 925, 311, 740, 2138, 1323, 2349}));
}

// Guards against two children getting the same sheet, so that one copies the other.
void TestKlassensatz::alleBlaetterEinesSatzesSindVerschieden()
{
    for (const Blatt blatt : {Blatt::Blatt1, Blatt::Blatt2}) {
        for (const int nummer : {1000, 4711, 9999}) {
            const Klassensatz satz = klassensatz(nummer, blatt, meisteBlaetter);
            QCOMPARE(satz.blaetter.size(), std::size_t(meisteBlaetter));
            const std::set<Blattzahlen> verschieden(satz.blaetter.begin(), satz.blaetter.end());
            QCOMPARE(verschieden.size(), satz.blaetter.size());
        }
    }
}

// Guards against a repeated sheet being kept, or the draw after it being lost.
void TestKlassensatz::wiederholtesBlattWirdNeuGezogen()
{
    for (const Blatt blatt : {Blatt::Blatt1, Blatt::Blatt2}) {
        const bool mitBlatt1 = blatt == Blatt::Blatt1;
        ScriptedRandom zufall;
        BlattWerte a;
        BlattWerte b;
        b.betraege = {456, 890, 123, 678, 345};
        a.skript(zufall, mitBlatt1);
        a.skript(zufall, mitBlatt1);
        b.skript(zufall, mitBlatt1);
        const std::vector<Blattzahlen> blaetter = verschiedeneBlaetter(blatt, 2, zufall);
        QCOMPARE(zufall.left(), std::size_t(0));
        QCOMPARE(blaetter.size(), std::size_t(2));
        QCOMPARE(blaetter[0], blattwerte(blatt));
        QCOMPARE(blaetter[1][1], 456);
        QVERIFY(blaetter[0] != blaetter[1]);
    }
}

// Guards against a set of none, or of more sheets than the dialog allows.
void TestKlassensatz::anzahlBleibtInDenGrenzen_data()
{
    QTest::addColumn<int>("gewuenscht");
    QTest::addColumn<int>("anzahl");
    QTest::newRow("0 wird 1") << 0 << 1;
    QTest::newRow("1 bleibt 1") << 1 << 1;
    QTest::newRow("40 bleibt 40") << 40 << 40;
    QTest::newRow("41 wird 40") << 41 << 40;
}

void TestKlassensatz::anzahlBleibtInDenGrenzen()
{
    QFETCH(int, gewuenscht);
    QFETCH(int, anzahl);
    QCOMPARE(klassensatz(4711, Blatt::Blatt1, gewuenscht).blaetter.size(), std::size_t(anzahl));
}

// Guards against a number of three or five digits, which the dialog would not take back.
void TestKlassensatz::satznummerIstVierstellig()
{
    ScriptedRandom zufall{0.0, 0.99999999, 0.5};
    QCOMPARE(neueSatznummer(zufall), 1000);
    QCOMPARE(neueSatznummer(zufall), 9999);
    QCOMPARE(neueSatznummer(zufall), 5500);
    QCOMPARE(zufall.reseeds(), 0);
}

// Guards against pages a teacher cannot sort back: which set, which sheet, which of how
// many, and whether it carries the answers.
void TestKlassensatz::markeNenntSatzBlattNummerUndLoesungen_data()
{
    QTest::addColumn<Blatt>("blatt");
    QTest::addColumn<int>("nr");
    QTest::addColumn<bool>("loesungen");
    QTest::addColumn<QString>("marke");
    QTest::newRow("Aufgaben zu Blatt 1")
        << Blatt::Blatt1 << 3 << false << "Satz 4711 · Blatt 1 · Nr. 3 von 25";
    QTest::newRow("Lösungen zu Blatt 1")
        << Blatt::Blatt1 << 3 << true << "Satz 4711 · Blatt 1 · Nr. 3 von 25 · Lösungen";
    QTest::newRow("Aufgaben zu Blatt 2")
        << Blatt::Blatt2 << 25 << false << "Satz 4711 · Blatt 2 · Nr. 25 von 25";
}

void TestKlassensatz::markeNenntSatzBlattNummerUndLoesungen()
{
    QFETCH(Blatt, blatt);
    QFETCH(int, nr);
    QFETCH(bool, loesungen);
    QFETCH(QString, marke);
    const Klassensatz satz = klassensatz(4711, blatt, 25);
    QCOMPARE(QString::fromStdString(satzmarke(satz, nr, loesungen ? Ansicht::Loesungen : Ansicht::Aufgaben)),
             marke);
}

// Guards against answer pages in another order than the tasks, or a task page and its
// answer page with different numbers.
void TestKlassensatz::seitenSindErstAufgabenDannLoesungen_data()
{
    QTest::addColumn<Blatt>("blatt");
    QTest::newRow("Blatt 1") << Blatt::Blatt1;
    QTest::newRow("Blatt 2") << Blatt::Blatt2;
}

void TestKlassensatz::seitenSindErstAufgabenDannLoesungen()
{
    QFETCH(Blatt, blatt);
    const Klassensatz satz = klassensatz(4711, blatt, 3);
    const PrintPages seiten = satzseiten(satz);
    QCOMPARE(seiten.count, 6);
    for (int i = 0; i < 3; ++i) {
        const Blattzahlen &zahlen = satz.blaetter[static_cast<std::size_t>(i)];
        const PrintPage aufgaben = seiten.page(i);
        const PrintPage loesungen = seiten.page(3 + i);
        QCOMPARE(aufgaben.sheet.lines, druckblatt(blatt, zahlen, Ansicht::Aufgaben).lines);
        QCOMPARE(loesungen.sheet.lines, druckblatt(blatt, zahlen, Ansicht::Loesungen).lines);
        QCOMPARE(aufgaben.sheet.fontName, std::string("ARIAL"));
        QCOMPARE(aufgaben.sheet.points, 20.0);
        QCOMPARE(aufgaben.mark, satzmarke(satz, i + 1, Ansicht::Aufgaben));
        QCOMPARE(loesungen.mark, satzmarke(satz, i + 1, Ansicht::Loesungen));
    }
}

void TestKlassensatz::pdfNameNenntSatzUndBlatt()
{
    QCOMPARE(satzPdfName(klassensatz(4711, Blatt::Blatt1, 1)), std::string("Klassensatz-4711-Blatt-1.pdf"));
    QCOMPARE(satzPdfName(klassensatz(1000, Blatt::Blatt2, 1)), std::string("Klassensatz-1000-Blatt-2.pdf"));
}

// Read back from the PDF: 2n pages of A4, each the sheet of its number with its mark, every
// word at least 5 mm inside the paper, the answers over the very tasks of their sheet.
// Guards against a page lost or doubled, answers of another sheet, and a mark cut off by
// the printer's edge.
void TestKlassensatz::pdfHatJedeSeiteMitMarkeImPapier_data()
{
    QTest::addColumn<Blatt>("blatt");
    QTest::addColumn<QPageSize::PageSizeId>("papier");
    QTest::newRow("Blatt 1 auf A4") << Blatt::Blatt1 << QPageSize::A4;
    QTest::newRow("Blatt 2 auf A4") << Blatt::Blatt2 << QPageSize::A4;
    QTest::newRow("Blatt 2 auf Letter") << Blatt::Blatt2 << QPageSize::Letter;
}

void TestKlassensatz::pdfHatJedeSeiteMitMarkeImPapier()
{
    if (!pdftotextDa())
        QSKIP("pdftotext (poppler-utils) is not installed; run scripts/install-deps");
    QFETCH(Blatt, blatt);
    QFETCH(QPageSize::PageSizeId, papier);
    const int n = 3;
    const Klassensatz satz = klassensatz(4711, blatt, n);
    const QString pfad = schreiben(m_dir, pdfOf(satzseiten(satz), {QPageSize(papier), {}}),
                                   QStringLiteral("satz-%1.pdf").arg(QTest::currentDataTag()));

    const std::vector<QStringList> seiten = seitenWoerter(pfad);
    QCOMPARE(seiten.size(), std::size_t(2 * n));
    const std::vector<PdfSeite> kaesten = pdfSeiten(pdftotext(pfad, QStringLiteral("-bbox")));
    QCOMPARE(kaesten.size(), std::size_t(2 * n));
    for (int i = 0; i < 2 * n; ++i) {
        const Ansicht ansicht = i < n ? Ansicht::Aufgaben : Ansicht::Loesungen;
        const int nr = i % n + 1;
        const Blattzahlen &zahlen = satz.blaetter[static_cast<std::size_t>(nr - 1)];
        const QStringList erwartet = woerter(druckblatt(blatt, zahlen, ansicht).lines)
                                  << QString::fromStdString(satzmarke(satz, nr, ansicht));
        QCOMPARE(seiten[static_cast<std::size_t>(i)], erwartet);
        const QString fehler = blattFehler({kaesten[static_cast<std::size_t>(i)]},
                                           QPageSize(papier).size(QPageSize::Point), QMarginsF(5, 5, 5, 5));
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("page %1: %2").arg(i + 1).arg(fehler)));
    }
    // A task page and its answer page share every number: the answer page holds the task
    // page's numbers in their order, with the answers between them.
    for (int i = 0; i < n; ++i) {
        QStringList aufgaben = seiten[static_cast<std::size_t>(i)];
        QStringList loesungen = seiten[static_cast<std::size_t>(n + i)];
        aufgaben.removeLast();
        loesungen.removeLast();
        QVERIFY2(stehtDarin(zahlen(aufgaben), zahlen(loesungen)), qPrintable(QString::number(i + 1)));
        QVERIFY(zahlen(loesungen).size() > zahlen(aufgaben).size());
    }
    // The sheets differ page by page.
    QVERIFY(seiten[0] != seiten[1] && seiten[1] != seiten[2]);
}

// Guards against a mark as large and dark as the tasks, which children would take for one,
// or one drawn over the sheet's last line.
void TestKlassensatz::markeIstKleinUndGrau()
{
    if (!pdftotextDa() || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftotext or pdftoppm (poppler-utils) is not installed; run scripts/install-deps");
    for (const Blatt blatt : {Blatt::Blatt1, Blatt::Blatt2}) {
        const Klassensatz satz = klassensatz(4711, blatt, 1);
        const QString pfad = schreiben(m_dir, pdfOf(satzseiten(satz), {QPageSize(QPageSize::A4), {}}),
                                       QStringLiteral("marke.pdf"));
        const std::vector<PdfSeite> seiten = pdfSeiten(pdftotext(pfad, QStringLiteral("-bbox")));
        QCOMPARE(seiten.size(), std::size_t(2));
        for (const PdfSeite &s : seiten) {
            const qsizetype erstes = s.texte.indexOf(QStringLiteral("Satz"));
            QVERIFY(erstes > 0);
            const QRectF satzwort = s.woerter[static_cast<std::size_t>(erstes)];
            // 10 pt: a word box of about 10 to 12 pt, beside the sheet's 20 pt.
            QVERIFY2(satzwort.height() > 8 && satzwort.height() < 13,
                     qPrintable(QString::number(satzwort.height())));
            double sheetBottom = 0;
            for (qsizetype k = 0; k < erstes; ++k)
                sheetBottom = std::max(sheetBottom, s.woerter[static_cast<std::size_t>(k)].bottom());
            QVERIFY(satzwort.top() > sheetBottom);
            // Only the mark's words follow.
            QVERIFY(s.texte.mid(erstes).join(QLatin1Char(' ')).startsWith(QStringLiteral("Satz 4711")));

            // Grey where its letters are drawn: a page of 72 dpi, the word's box.
            QProcess ppm;
            const QString bildpfad = m_dir.filePath(QStringLiteral("marke"));
            const int seite = static_cast<int>(&s - seiten.data()) + 1;
            ppm.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("144"),
                       QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"),
                       QString::number(seite), QStringLiteral("-singlefile"), pfad, bildpfad});
            QVERIFY(ppm.waitForFinished(20000) && ppm.exitCode() == 0);
            const QImage bild(bildpfad + QStringLiteral(".png"));
            QVERIFY(!bild.isNull());
            int dunkelste = 255;
            for (int y = qRound(satzwort.top() * 2); y < qRound(satzwort.bottom() * 2); ++y)
                for (int x = qRound(satzwort.left() * 2); x < qRound(satzwort.right() * 2); ++x)
                    dunkelste = std::min(dunkelste, qGray(bild.pixel(x, y)));
            QVERIFY2(dunkelste > 90 && dunkelste < 180, qPrintable(QString::number(dunkelste)));
        }
    }
}

// Sheet 2 ends a little above the paper's edge: for its mark it is scaled down, but only
// just; sheet 1 leaves room and keeps its size.
// Guards against a mark pushed off the page, or a sheet shrunk further than it must be.
void TestKlassensatz::satzOhneRaumWirdNurSoWeitVerkleinertWieNoetig()
{
    if (!pdftotextDa())
        QSKIP("pdftotext (poppler-utils) is not installed; run scripts/install-deps");
    for (const Blatt blatt : {Blatt::Blatt1, Blatt::Blatt2}) {
        const Klassensatz satz = klassensatz(4711, blatt, 1);
        const PageSetup a4{QPageSize(QPageSize::A4), {}};
        const auto seite = [&](const QByteArray &pdf) {
            return pdfSeiten(pdftotext(schreiben(m_dir, pdf, QStringLiteral("vergleich.pdf")),
                                       QStringLiteral("-bbox")))
                .front();
        };
        const PdfSeite allein = seite(pdfOf(druckblatt(blatt, satz.blaetter.front()), a4));
        const PdfSeite imSatz = seite(pdfOf(satzseiten(satz), a4));
        const double verhaeltnis = zeilenabstand(imSatz) / zeilenabstand(allein);
        if (blatt == Blatt::Blatt1) {
            QVERIFY2(std::abs(verhaeltnis - 1) < 0.005, qPrintable(QString::number(verhaeltnis)));
        } else {
            QVERIFY2(verhaeltnis < 0.995 && verhaeltnis > 0.95, qPrintable(QString::number(verhaeltnis)));
            // The mark ends 5 mm and a little above the edge.
            const double unten = imSatz.woerter.back().bottom();
            QVERIFY2(imSatz.groesse.height() - unten < 7 * punkteProMm,
                     qPrintable(QString::number((imSatz.groesse.height() - unten) / punkteProMm)));
        }
    }
}

// Guards against the set's layout changing a single sheet printed or saved alone.
void TestKlassensatz::einzelblattBleibtWieEsWar()
{
    if (!pdftotextDa())
        QSKIP("pdftotext (poppler-utils) is not installed; run scripts/install-deps");
    const PrintDocument d = druckblatt(Blatt::Blatt2, blattwerte(Blatt::Blatt2));
    const QString pfad =
        schreiben(m_dir, pdfOf(d, {QPageSize(QPageSize::A4), {}}), QStringLiteral("eins.pdf"));
    const std::vector<PdfSeite> seiten = pdfSeiten(pdftotext(pfad, QStringLiteral("-bbox")));
    QCOMPARE(seiten.size(), std::size_t(1));
    QVERIFY(!seiten.front().texte.contains(QStringLiteral("Satz")));
    QCOMPARE(woerter(pdftotext(pfad, QStringLiteral("-raw"))), woerter(d.lines));
}

// Guards against a cancelled set still coming out as a PDF of its first pages.
void TestKlassensatz::abbrechenDesLayoutsGibtKeinPdf()
{
    const Klassensatz satz = klassensatz(4711, Blatt::Blatt1, 5);
    std::vector<int> gemeldet;
    const QByteArray pdf = pdfOf(satzseiten(satz), {QPageSize(QPageSize::A4), {}}, [&](int fertig) {
        gemeldet.push_back(fertig);
        return fertig < 4;
    });
    QVERIFY(pdf.isEmpty());
    QCOMPARE(gemeldet, (std::vector<int>{1, 2, 3, 4}));
    std::vector<int> alle;
    QVERIFY(!pdfOf(satzseiten(satz), {QPageSize(QPageSize::A4), {}}, [&](int fertig) {
                 alle.push_back(fertig);
                 return true;
             }).isEmpty());
    QCOMPARE(alle.size(), std::size_t(10));
}

QTEST_MAIN(TestKlassensatz)
#include "tst_klassensatz.moc"
