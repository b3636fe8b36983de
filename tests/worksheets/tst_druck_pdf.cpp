#include "core/modul1.h"
#include "core/modus.h"
#include "tests/support/scripted_random.h"
#include "tests/worksheets/blatt_skript.h"
#include "tests/worksheets/pdf_text.h"
#include "ui/printer.h"
#include "worksheets/blatt.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
class Nirgends : public TextOutput {
public:
    void clear() override {}
    void emptyLine() override {}
    void textLine(int, const std::string &) override {}
};

QString ausfuehren(const QString &programm, const QStringList &argumente)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}


struct Gedruckt {
    QString text;
    QString rahmen;  // pdftotext -bbox
};
}  // namespace

class TestDruckPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void gedrucktesBlattPasstAufsPapierUndTraegtDieZeilen_data();
    void gedrucktesBlattPasstAufsPapierUndTraegtDieZeilen();

private:
    Gedruckt drucken(Modul1 &m, QPageSize::PageSizeId papier, const QString &name);
    QTemporaryDir m_dir;
};

void TestDruckPdf::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed; run scripts/install-deps");
    QVERIFY(m_dir.isValid());
}

Gedruckt TestDruckPdf::drucken(Modul1 &m, QPageSize::PageSizeId papier, const QString &name)
{
    const QString pfad = m_dir.filePath(name);
    PdfFilePrinter drucker(pfad, papier);
    if (blattdrucken(m, drucker) != PrintResult::Printed)
        return {};
    return {ausfuehren(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pfad, QStringLiteral("-")}),
            ausfuehren(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pfad, QStringLiteral("-")})};
}

// A cut-off line or lost text on paper is a spoilt worksheet; two prints must agree.
void TestDruckPdf::gedrucktesBlattPasstAufsPapierUndTraegtDieZeilen_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<QPageSize::PageSizeId>("papier");
    QTest::newRow("sheet 1 on A4") << modus::blatt1 << QPageSize::A4;
    QTest::newRow("sheet 2 on A4") << modus::blatt2 << QPageSize::A4;
    QTest::newRow("sheet 1 on Letter") << modus::blatt1 << QPageSize::Letter;
    QTest::newRow("sheet 2 on Letter") << modus::blatt2 << QPageSize::Letter;
}

void TestDruckPdf::gedrucktesBlattPasstAufsPapierUndTraegtDieZeilen()
{
    QFETCH(int, modus);
    QFETCH(QPageSize::PageSizeId, papier);
    Modul1 m;
    m.modus = modus;
    ScriptedRandom z;
    BlattWerte().skript(z, modus != modus::blatt2);
    Nirgends schirm;
    blattzeigen(m, z, schirm);

    const Gedruckt erster = drucken(m, papier, QStringLiteral("erster.pdf"));
    const Gedruckt zweiter = drucken(m, papier, QStringLiteral("zweiter.pdf"));
    QVERIFY(!erster.text.isEmpty());
    QCOMPARE(woerter(erster.text), woerter(druckblatt(m).lines));
    QCOMPARE(zweiter.text, erster.text);
    // The head carries the creation time; the pages must agree to the word.
    const auto seiten = [](const QString &rahmen) { return rahmen.mid(rahmen.indexOf(QStringLiteral("<doc>"))); };
    QVERIFY(erster.rahmen.contains(QStringLiteral("<doc>")));
    QCOMPARE(seiten(zweiter.rahmen), seiten(erster.rahmen));

    const QRegularExpression seite(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    const QRegularExpression wort(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""));
    const auto s = seite.match(erster.rahmen);
    QVERIFY(s.hasMatch());
    const double breite = s.captured(1).toDouble();
    const double hoehe = s.captured(2).toDouble();
    double rechts = 0;
    int anzahl = 0;
    for (auto it = wort.globalMatch(erster.rahmen); it.hasNext();) {
        const auto w = it.next();
        rechts = std::max(rechts, w.captured(3).toDouble());
        QVERIFY(w.captured(4).toDouble() <= hoehe);
        ++anzahl;
    }
    QVERIFY(anzahl > 100);
    QVERIFY2(rechts <= breite, qPrintable(QStringLiteral("line ends at %1 pt, page is %2 pt")
                                              .arg(rechts).arg(breite)));
    // 20 pt as asked: the sheet is not shrunk where it fits.
    QVERIFY2(rechts > 0.85 * breite, qPrintable(QString::number(rechts)));
}

QTEST_MAIN(TestDruckPdf)
#include "tst_druck_pdf.moc"
