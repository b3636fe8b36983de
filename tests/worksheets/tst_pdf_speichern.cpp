// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "platform/whole_file.h"
#include "tests/support/recording_save_dialogs.h"
#include "tests/support/scripted_random.h"
#include "tests/worksheets/blatt_skript.h"
#include "tests/worksheets/pdf_text.h"
#include "ui/printer.h"
#include "worksheets/blatt.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Drives alsPdfSpeichern through its three outcomes with a recorded dialog in place of a real one
// and a real write to disk. A test queues a path in m_dialoge, or none, makes the call, then
// checks the result, the question that was asked and what the folder holds afterwards. The table
// of sheets and views feeds the saving test, which also reads the finished PDF back through
// pdftotext. init() runs before each row, so no row sees the files or answers of another.
Q_DECLARE_METATYPE(Ansicht)

namespace {
// Hidden names count too, so that a leftover temporary file with a leading dot would also fail the
// comparisons.
QStringList eintraege(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}
}  // namespace

class TestPdfSpeichern : public QObject {
    Q_OBJECT
private slots:
    void init();
    void blattWirdAlsSeiteGespeichert_data();
    void blattWirdAlsSeiteGespeichert();
    void abbrechenSpeichertNichts();
    void fehlerNenntDateiUndGrund();

private:
    // Optional so that init() can build a fresh folder in place; a QTemporaryDir cannot be copied.
    std::optional<QTemporaryDir> m_dir;
    RecordingSaveDialogs m_dialoge;
};

void TestPdfSpeichern::init()
{
    // emplace() first destroys the previous QTemporaryDir, which deletes its folder, so the checks
    // on the folder's entries start from an empty one.
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    // One test object serves the whole run; without this the count of questions would grow past 1
    // from the second row on.
    m_dialoge = {};
}

// A teacher without a printer prints the file elsewhere: it must be the sheet of the
// screen, tasks or answers, on one A4 page inside the margins.
void TestPdfSpeichern::blattWirdAlsSeiteGespeichert_data()
{
    // clang-format off
    QTest::addColumn<Blatt>("blatt");
    QTest::addColumn<Ansicht>("ansicht");
    // Used twice: as the name the dialog must suggest and as the file the answer picks.
    QTest::addColumn<QString>("name");
    QTest::newRow("Blatt 1") << Blatt::Blatt1 << Ansicht::Aufgaben << "Arbeitsblatt-1.pdf";
    QTest::newRow("Blatt 2") << Blatt::Blatt2 << Ansicht::Aufgaben << "Arbeitsblatt-2.pdf";
    QTest::newRow("Lösungen zu Blatt 1") << Blatt::Blatt1 << Ansicht::Loesungen << "Arbeitsblatt-1-Loesungen.pdf";
    QTest::newRow("Lösungen zu Blatt 2") << Blatt::Blatt2 << Ansicht::Loesungen << "Arbeitsblatt-2-Loesungen.pdf";
    // clang-format on
}

void TestPdfSpeichern::blattWirdAlsSeiteGespeichert()
{
    // Skipping here and not in init() keeps the cancel and failure tests running, as they need no
    // PDF reader.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed; run scripts/install-deps");
    QFETCH(Blatt, blatt);
    QFETCH(Ansicht, ansicht);
    QFETCH(QString, name);
    const Blattzahlen zahlen = blattwerte(blatt);
    const QString pfad = m_dir->filePath(name);
    // The answer has to be queued before the call, which asks and writes in one go.
    m_dialoge.answer(pfad.toStdString());
    const PdfGespeichert ergebnis =
        alsPdfSpeichern(blatt, zahlen, ansicht, m_dialoge, m_dir->path().toStdString(), writeWholeFile);

    QCOMPARE(m_dialoge.count(), std::size_t(1));
    const SaveQuestion &frage = m_dialoge.asked().front();
    QCOMPARE(frage.title, std::string("Als PDF speichern"));
    QCOMPARE(QString::fromStdString(frage.folder), m_dir->path());
    QCOMPARE(QString::fromStdString(frage.fileName), name);
    QCOMPARE(frage.kindName, std::string("PDF-Dokumente"));
    QCOMPARE(frage.suffix, std::string("pdf"));

    QCOMPARE(ergebnis.ausgang, PdfGespeichert::Ausgang::Gespeichert);
    QCOMPARE(QString::fromStdString(ergebnis.pfad), pfad);
    // Exactly one entry: the PDF under the chosen name, with nothing left beside it from writing.
    QCOMPARE(eintraege(m_dir->path()), QStringList{name});
    // With -raw, pdftotext gives the text in the order it was drawn, which is what can be compared
    // with the order of druckblatt's lines.
    QCOMPARE(woerter(pdftotext(pfad, QStringLiteral("-raw"))),
             woerter(druckblatt(blatt, zahlen, ansicht).lines));
    // With -bbox, pdftotext reports the page size and word boxes in points, hence the A4 size in
    // points. The returned text is empty when the page fits and otherwise becomes the failure
    // message.
    const QString fehler =
        blattFehler(pdfSeiten(pdftotext(pfad, QStringLiteral("-bbox"))),
                    QPageSize(QPageSize::A4).size(QPageSize::Point), QMarginsF(5, 5, 5, 5));
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
}

void TestPdfSpeichern::abbrechenSpeichertNichts()
{
    // No answer was queued since init(), and that stands for a cancelled dialog. The question must
    // still have been asked once.
    const PdfGespeichert ergebnis =
        alsPdfSpeichern(Blatt::Blatt2, blattwerte(Blatt::Blatt2), Ansicht::Loesungen, m_dialoge,
                        m_dir->path().toStdString(), writeWholeFile);
    QCOMPARE(m_dialoge.count(), std::size_t(1));
    QCOMPARE(ergebnis.ausgang, PdfGespeichert::Ausgang::Abgebrochen);
    QVERIFY(ergebnis.meldung.empty());
    QVERIFY(eintraege(m_dir->path()).isEmpty());
}

// The teacher must learn which file failed and why, in words of the program's language.
void TestPdfSpeichern::fehlerNenntDateiUndGrund()
{
    // filePath() just joins names, so the folder USB-Stick does not exist and writing fails.
    // Unlike a read-only folder, this also fails for a user with full rights.
    const QString pfad = m_dir->filePath(QStringLiteral("USB-Stick/Arbeitsblatt-1.pdf"));
    m_dialoge.answer(pfad.toStdString());
    const PdfGespeichert ergebnis =
        alsPdfSpeichern(Blatt::Blatt1, blattwerte(Blatt::Blatt1), Ansicht::Aufgaben, m_dialoge,
                        m_dir->path().toStdString(), writeWholeFile);
    QCOMPARE(ergebnis.ausgang, PdfGespeichert::Ausgang::Fehlgeschlagen);
    // The message must carry the path that was answered, not the folder the dialog started in.
    QCOMPARE(QString::fromStdString(ergebnis.meldung),
             QStringLiteral("Die Datei wurde nicht gespeichert:\n\r") + pfad
                 + QStringLiteral("\n\rDer Ordner fehlt."));
    // A failed save must neither create the missing folder nor leave a file behind.
    QVERIFY(eintraege(m_dir->path()).isEmpty());
}

QTEST_MAIN(TestPdfSpeichern)
#include "tst_pdf_speichern.moc"
