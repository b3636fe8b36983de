// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "tests/support/scripted_random.h"
#include "tests/worksheets/blatt_skript.h"
#include "tests/worksheets/pdf_text.h"
#include "ui/printer.h"
#include "ui/text_surface.h"
#include "worksheets/blatt.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Swallows whatever blattzeigen draws. The tests need only the numbers it returns, which
// druckblatt turns into the printed document, so no window has to exist.
class Nirgends : public TextOutput {
public:
    void clear() override {}
    void emptyLine() override {}
    void textLine(int, const std::string &) override {}
};

// The sheet with the numbers of BlattWerte, as the screen left it.
PrintDocument blatt(Blatt welches)
{
    ScriptedRandom z;
    // The script has to be loaded before blattzeigen draws from z; the flag picks the numbers of
    // sheet 1 or sheet 2.
    BlattWerte().skript(z, welches == Blatt::Blatt1);
    Nirgends schirm;
    return druckblatt(welches, blattzeigen(welches, z, schirm));
}

// Points are 1/72 inch, the unit in which pdftotext reports its boxes, so page and words compare
// without conversion.
QSizeF punkte(QPageSize::PageSizeId papier)
{
    return QPageSize(papier).size(QPageSize::Point);
}

// The line spacing of the document's font at its own size, in points.
double vollerZeilenabstand(const PrintDocument &d)
{
    QFont f(QString::fromStdString(d.fontName));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(d.points);
    // Serves only as the device to measure on. Nothing is painted, and the null device keeps a
    // file from appearing.
    QPdfWriter geraet(QStringLiteral("/dev/null"));
    // Metrics come in device dots, hence the conversion: at 1200 dots per inch, a spacing of 400
    // gives 400 * 72 / 1200 = 24 pt.
    return QFontMetricsF(f, &geraet).lineSpacing() * 72.0 / geraet.resolution();
}
}  // namespace

class TestDruckPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void blattBleibtImPapierAufEinerSeite_data();
    void blattBleibtImPapierAufEinerSeite();
    void pdfDateiIstDieSeiteDesDruckers();

private:
    QString schreiben(const QByteArray &pdf, const QString &name);
    QTemporaryDir m_dir;
};

void TestDruckPdf::initTestCase()
{
    // A skip in initTestCase skips every test of the class, since both read their PDFs back
    // through pdftotext.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed; run scripts/install-deps");
    QVERIFY(m_dir.isValid());
}

// Returns the full path, or an empty string if the file does not open or takes fewer bytes than
// given. The file closes on return, so its content is flushed before pdftotext opens it.
QString TestDruckPdf::schreiben(const QByteArray &pdf, const QString &name)
{
    const QString pfad = m_dir.filePath(name);
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        return {};
    return pfad;
}

// Printers cannot print at the paper's edge, and a line on a second sheet of paper
// spoils the worksheet; the print is the sheet of the screen, at 20 pt where it fits.
void TestDruckPdf::blattBleibtImPapierAufEinerSeite_data()
{
    QTest::addColumn<Blatt>("welches");
    QTest::addColumn<QPageSize::PageSizeId>("papier");
    QTest::addColumn<QMarginsF>("druckerrand");  // mm, as a printer reports it
    QTest::addColumn<bool>("passt");             // fits at full size
    const QMarginsF keiner;
    // Order is left, top, right, bottom: A4 keeps 297 - 10 - 20 = 267 mm of height.
    const QMarginsF breit(10, 10, 10, 20);
    const Blatt eins = Blatt::Blatt1;
    const Blatt zwei = Blatt::Blatt2;
    QTest::newRow("Blatt 1 auf A4, kein Rand gemeldet") << eins << QPageSize::A4 << keiner << true;
    QTest::newRow("Blatt 2 auf A4, kein Rand gemeldet") << zwei << QPageSize::A4 << keiner << true;
    QTest::newRow("Blatt 1 auf Letter, kein Rand gemeldet") << eins << QPageSize::Letter << keiner << true;
    // Letter is 792 pt high against 842 for A4, so sheet 2 has to shrink here though it fits on
    // A4.
    QTest::newRow("Blatt 2 auf Letter, kein Rand gemeldet") << zwei << QPageSize::Letter << keiner << false;
    QTest::newRow("Blatt 1 auf A4, breiter Rand") << eins << QPageSize::A4 << breit << false;
    QTest::newRow("Blatt 2 auf A4, breiter Rand") << zwei << QPageSize::A4 << breit << false;
    QTest::newRow("Blatt 2 auf Letter, breiter Rand") << zwei << QPageSize::Letter << breit << false;
    // 4 mm lies below the 5 mm minimum the test applies, so this row expects the same as no margin
    // reported.
    QTest::newRow("Blatt 2 auf A4, 4 mm gemeldet") << zwei << QPageSize::A4 << QMarginsF(4, 4, 4, 4) << true;
}

void TestDruckPdf::blattBleibtImPapierAufEinerSeite()
{
    QFETCH(Blatt, welches);
    QFETCH(QPageSize::PageSizeId, papier);
    QFETCH(QMarginsF, druckerrand);
    QFETCH(bool, passt);
    const PrintDocument d = blatt(welches);
    const PageSetup seite{QPageSize(papier), druckerrand};

    const QString pfad = schreiben(pdfOf(d, seite), QStringLiteral("blatt.pdf"));
    QVERIFY(!pfad.isEmpty());
    QCOMPARE(woerter(pdftotext(pfad, QStringLiteral("-raw"))), woerter(d.lines));
    const std::vector<PdfSeite> seiten = pdfSeiten(pdftotext(pfad, QStringLiteral("-bbox")));
    // Each side gets at least 5 mm: 0 and 4 both become 5, while a reported 10 or 20 stays.
    const QMarginsF rand(std::max(5.0, druckerrand.left()), std::max(5.0, druckerrand.top()),
                         std::max(5.0, druckerrand.right()), std::max(5.0, druckerrand.bottom()));
    const QString fehler = blattFehler(seiten, punkte(papier), rand);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));

    // Full size where the sheet fits; otherwise shrunk just until it meets the margins.
    const PdfSeite &s = seiten.front();
    const double voll = vollerZeilenabstand(d);
    const double abstand = zeilenabstand(s);
    if (passt) {
        // With a full spacing of 24 pt, anything between 23.76 and 24.24 counts as full size.
        QVERIFY2(std::abs(abstand - voll) < 0.01 * voll,
                 qPrintable(QStringLiteral("%1 pt, %2 at full size").arg(abstand).arg(voll)));
    } else {
        QVERIFY2(abstand < 0.995 * voll, qPrintable(QString::number(abstand)));
        double rechts = 0;
        double unten = 0;
        for (const QRectF &w : s.woerter) {
            rechts = std::max(rechts, w.right());
            unten = std::max(unten, w.bottom());
        }
        // The page less its margins, in points. Letter with the wide margins leaves about 612 -
        // 56.7 = 555.3 by 792 - 85 = 707.
        const QSizeF platz = QRectF(QPointF(), s.groesse).marginsRemoved(rand * punkteProMm).size();
        // Measured from the margin, not from the leftmost word, so the sheet's own indent counts
        // as used space.
        const double breite = rechts - rand.left() * punkteProMm;
        const double hoehe = unten - rand.top() * punkteProMm;
        // One direction at 97 % is enough, because the tighter one limits the scale and the other
        // may keep room. Reaching neither means the sheet was shrunk more than needed.
        QVERIFY2(breite > 0.97 * platz.width() || hoehe > 0.97 * platz.height(),
                 qPrintable(QStringLiteral("sheet %1 x %2 pt in %3 x %4")
                                .arg(breite)
                                .arg(hoehe)
                                .arg(platz.width())
                                .arg(platz.height())));
    }

    // Each print of a sheet is the same page.
    const QString zweiter = schreiben(pdfOf(d, seite), QStringLiteral("zweiter.pdf"));
    // Everything before <doc> is the head of pdftotext's output; cutting it leaves the pages and
    // word boxes to compare.
    QCOMPARE(pdftotext(zweiter, QStringLiteral("-bbox")).section(QStringLiteral("<doc>"), 1),
             pdftotext(pfad, QStringLiteral("-bbox")).section(QStringLiteral("<doc>"), 1));
}

// A PDF file of the sheet must be the page the printer would get.
void TestDruckPdf::pdfDateiIstDieSeiteDesDruckers()
{
    const PrintDocument d = blatt(Blatt::Blatt2);
    const QString datei = m_dir.filePath(QStringLiteral("datei.pdf"));
    PdfFilePrinter drucker(datei, QPageSize::Letter);
    // The spy has to be connected before print, or the signal would be missed. No event loop runs
    // in between, so finished must come before print returns.
    QSignalSpy fertig(&drucker, &Printer::finished);
    drucker.print(d);
    QCOMPARE(fertig.count(), 1);
    QCOMPARE(fertig.at(0).at(0).value<PrintResult>(), PrintResult::Printed);
    const QString seite =
        schreiben(pdfOf(d, {QPageSize(QPageSize::Letter), {}}), QStringLiteral("seite.pdf"));
    const QString text = pdftotext(datei, QStringLiteral("-bbox")).section(QStringLiteral("<doc>"), 1);
    // Without <doc> in the output, section yields an empty string, and two empty texts would
    // compare equal below.
    QVERIFY(text.contains(QStringLiteral("<word")));
    QCOMPARE(text, pdftotext(seite, QStringLiteral("-bbox")).section(QStringLiteral("<doc>"), 1));

    // A folder that cannot be written is no print.
    PdfFilePrinter nirgends(m_dir.filePath(QStringLiteral("fehlt/datei.pdf")), QPageSize::A4);
    QSignalSpy nichts(&nirgends, &Printer::finished);
    nirgends.print(d);
    // The folder "fehlt" is never created, so the file cannot be opened. The failure must still be
    // reported, exactly once, or a caller waiting for finished would hang.
    QCOMPARE(nichts.count(), 1);
    QCOMPARE(nichts.at(0).at(0).value<PrintResult>(), PrintResult::Failed);
}

QTEST_MAIN(TestDruckPdf)
#include "tst_druck_pdf.moc"
