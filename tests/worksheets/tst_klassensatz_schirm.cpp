// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/modul1.h"
#include "platform/whole_file.h"
#include "tests/support/herzschlag.h"
#include "tests/support/recording_class_set_dialogs.h"
#include "tests/support/recording_printer.h"
#include "tests/support/recording_save_dialogs.h"
#include "tests/support/test_kontext.h"
#include "tests/worksheets/blatt_skript.h"
#include "tests/worksheets/pdf_text.h"
#include "ui/label.h"
#include "ui/save_dialogs.h"
#include "worksheets/form7.h"
#include "worksheets/klassensatz.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

bool pdftotextDa()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QStringList eintraege(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class TestKlassensatzSchirm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dialogSchlaegtGezeigtesBlattUndNeueNummerVor();
    void satznummerKommtNichtVomZufallDesProgramms();
    void alsPdfSpeichernSchreibtDenSatzInEineDatei();
    void abbrechenSpeichertNichts_data();
    void abbrechenSpeichertNichts();
    void fehlerBeimSchreibenNenntDateiUndGrund();
    void kurzerSatzZeigtKeinenFortschritt();
    void fortschrittAbbrechenSchreibtNichts();
    void druckenSchicktDenSatzAlsEinenAuftrag_data();
    void druckenSchicktDenSatzAlsEinenAuftrag();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestKontext> t;
    std::unique_ptr<ScriptedRandom> satznummern;
    std::unique_ptr<RecordingPrinter> drucker;
    std::unique_ptr<RecordingSaveDialogs> dialoge;
    std::unique_ptr<RecordingClassSetDialogs> satzdialoge;
    std::unique_ptr<Form7> f;

    // The screen with a sheet, as the program opens it.
    void oeffnen()
    {
        BlattWerte().skript(t->zufall, true);
        f->vomHauptfenster();
    }
    // "Klassensatz", answered "Als PDF speichern" with `anzahl` sheets of set 4711, saved
    // as `name` in the test's folder.
    QString speichern(int anzahl, const QString &name = QStringLiteral("satz.pdf"))
    {
        satznummern->pushBelow(4711 - 1000, 9000);
        satzdialoge->press(ClassSetAnswer::Action::Save, [anzahl](ClassSetAnswer &a) { a.count = anzahl; });
        const QString pfad = m_dir->filePath(name);
        dialoge->answer(pfad.toStdString());
        f->Befehl7->click();
        return pfad;
    }
};

void TestKlassensatzSchirm::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    t = std::make_unique<TestKontext>();
    satznummern = std::make_unique<ScriptedRandom>();
    drucker = std::make_unique<RecordingPrinter>();
    dialoge = std::make_unique<RecordingSaveDialogs>();
    satzdialoge = std::make_unique<RecordingClassSetDialogs>();
    f = std::make_unique<Form7>(t->kontext(), *drucker, *dialoge, writeWholeFile, satzdialoge.get(),
                                satznummern.get());
}

void TestKlassensatzSchirm::cleanup()
{
    f.reset();
}

// Guards against a dialog that opens on the other sheet, an old number (the same set
// again by mistake), or limits and texts other than the teacher reads.
void TestKlassensatzSchirm::dialogSchlaegtGezeigtesBlattUndNeueNummerVor()
{
    oeffnen();
    for (const int nummer : {4711, 1000, 9999})
        satznummern->pushBelow(nummer - 1000, 9000);
    f->Befehl7->click();
    BlattWerte().skript(t->zufall, false);
    f->Befehl4->click();
    f->Befehl7->click();
    f->Befehl7->click();
    QCOMPARE(satzdialoge->count(), std::size_t(3));
    const ClassSetQuestion &erste = satzdialoge->asked()[0];
    QCOMPARE(erste.title, std::string("VEK-Uhr: Klassensatz"));
    QCOMPARE(erste.countLabel, std::string("Wie viele verschiedene Blätter?"));
    QCOMPARE(erste.minCount, 1);
    QCOMPARE(erste.maxCount, 40);
    QCOMPARE(erste.count, 25);
    QCOMPARE(erste.kinds, (std::vector<std::string>{"Blatt 1", "Blatt 2"}));
    QCOMPARE(erste.kind, std::size_t(0));
    QCOMPARE(erste.numberLabel, std::string("Satznummer"));
    QCOMPARE(erste.minNumber, 1000);
    QCOMPARE(erste.maxNumber, 9999);
    QCOMPARE(erste.number, 4711);
    QCOMPARE(erste.saveButton, std::string("Als PDF speichern"));
    QCOMPARE(erste.printButton, std::string("Drucken"));
    QCOMPARE(erste.cancelButton, std::string("Abbrechen"));
    QCOMPARE(satzdialoge->asked()[1].kind, std::size_t(1));
    QCOMPARE(satzdialoge->asked()[1].number, 1000);
    QCOMPARE(satzdialoge->asked()[2].number, 9999);
    // Cancelled: nothing asked after it, nothing printed.
    QCOMPARE(dialoge->count(), std::size_t(0));
    QCOMPARE(drucker->count(), std::size_t(0));
    QCOMPARE(t->meldungen.count(), std::size_t(0));
}

// Guards against the set's number being drawn from the program's generator: every task,
// card and sheet after it would change, and the set would hang on the clock.
void TestKlassensatzSchirm::satznummerKommtNichtVomZufallDesProgramms()
{
    oeffnen();
    const auto bildschirm = f->flaeche->lines();
    const Blattzahlen zahlen = t->m.zahl;
    const int gezogen = t->zufall.drawn();
    satznummern->pushBelow(0, 9000);
    f->Befehl7->click();
    QCOMPARE(satznummern->drawn(), 1);
    QCOMPARE(satznummern->reseeds(), 0);
    QCOMPARE(t->zufall.drawn(), gezogen);
    QCOMPARE(t->zufall.reseeds(), 1);
    QCOMPARE(t->m.zahl, zahlen);
    QCOMPARE(f->flaeche->lines(), bildschirm);
}

// "Als PDF speichern" proposes the set's name and writes 2n pages, the tasks and then the
// answers, while the window goes on answering.
// Guards against a set saved page by page, under the single sheet's name, another set
// than the number asked for, or a window that freezes while forty sheets are made.
void TestKlassensatzSchirm::alsPdfSpeichernSchreibtDenSatzInEineDatei()
{
    if (!pdftotextDa())
        QSKIP("pdftotext (poppler-utils) is not installed; run scripts/install-deps");
    oeffnen();
    Herzschlag herz;
    const QString pfad = speichern(40);
    QCOMPARE(dialoge->count(), std::size_t(1));
    const SaveQuestion &frage = dialoge->asked().front();
    QCOMPARE(frage.title, std::string("Als PDF speichern"));
    QCOMPARE(frage.fileName, std::string("Klassensatz-4711-Blatt-1.pdf"));
    QCOMPARE(frage.folder, documentsFolder());
    QCOMPARE(frage.suffix, std::string("pdf"));
    QVERIFY(!f->Befehl7->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(f->Befehl7->isEnabled(), 30000);
    QVERIFY2(herz.laengste() < 100, qPrintable(QString::number(herz.laengste())));
    QCOMPARE(t->meldungen.count(), std::size_t(0));
    QCOMPARE(eintraege(m_dir->path()), QStringList{QStringLiteral("satz.pdf")});

    const Klassensatz satz = klassensatz(4711, Blatt::Blatt1, 40);
    const std::vector<QStringList> seiten = seitenWoerter(pfad);
    QCOMPARE(seiten.size(), std::size_t(80));
    for (const int i : {0, 39, 40, 79}) {
        const Ansicht ansicht = i < 40 ? Ansicht::Aufgaben : Ansicht::Loesungen;
        const int nr = i % 40 + 1;
        QCOMPARE(
            seiten[static_cast<std::size_t>(i)],
            woerter(druckblatt(Blatt::Blatt1, satz.blaetter[static_cast<std::size_t>(nr - 1)], ansicht).lines)
                << QString::fromStdString(satzmarke(satz, nr, ansicht)));
    }
}

// Guards against a file written, or a box shown, after the teacher said no in either dialog.
void TestKlassensatzSchirm::abbrechenSpeichertNichts_data()
{
    QTest::addColumn<bool>("imSatzdialog");
    QTest::newRow("Abbrechen im Dialog Klassensatz") << true;
    QTest::newRow("Abbrechen im Speicherdialog") << false;
}

void TestKlassensatzSchirm::abbrechenSpeichertNichts()
{
    QFETCH(bool, imSatzdialog);
    oeffnen();
    satznummern->pushBelow(3711, 9000);
    if (!imSatzdialog)
        satzdialoge->press(ClassSetAnswer::Action::Save);
    f->Befehl7->click();
    QCOMPARE(dialoge->count(), std::size_t(imSatzdialog ? 0 : 1));
    QVERIFY(f->Befehl7->isEnabled());
    QTest::qWait(300);
    QVERIFY(eintraege(m_dir->path()).isEmpty());
    QCOMPARE(t->meldungen.count(), std::size_t(0));
}

// Guards against a set that silently did not reach a stick or a full folder.
void TestKlassensatzSchirm::fehlerBeimSchreibenNenntDateiUndGrund()
{
    oeffnen();
    const QString pfad = speichern(2, QStringLiteral("USB-Stick/satz.pdf"));
    QTRY_COMPARE_WITH_TIMEOUT(t->meldungen.count(), std::size_t(1), 20000);
    const MessageBox &m = t->meldungen.last();
    QCOMPARE(m.title, std::string("VEK-Uhr: Klassensatz"));
    QCOMPARE(m.icon, MessageBox::Icon::Stop);
    QCOMPARE(m.buttons, MessageBox::Buttons::Ok);
    QCOMPARE(QString::fromStdString(m.text), QStringLiteral("Die Datei wurde nicht gespeichert:\n\r") + pfad
                                                 + QStringLiteral("\n\rDer Ordner fehlt."));
    QVERIFY(f->Befehl7->isEnabled());
    QVERIFY(eintraege(m_dir->path()).isEmpty());
}

// Guards against a progress bar that flickers up for a set made at once.
void TestKlassensatzSchirm::kurzerSatzZeigtKeinenFortschritt()
{
    oeffnen();
    const QString pfad = speichern(1);
    bool gezeigt = false;
    QElapsedTimer uhr;
    uhr.start();
    while (!f->Befehl7->isEnabled() && uhr.elapsed() < 20000) {
        gezeigt = gezeigt || f->fortschritt->isVisible() || f->Befehl8->isVisible();
        QTest::qWait(5);
    }
    // Too slow a machine to tell: a set of one sheet that took longer may show it.
    if (uhr.elapsed() < 400)
        QVERIFY(!gezeigt);
    QVERIFY(QFile::exists(pfad));
}

// A set that takes a while shows how far it is, with "Abbrechen"; cancelled, nothing is
// written, now or later, and the screen can make the next set.
// Guards against a cancel that still writes the file, or leaves "Klassensatz" disabled.
void TestKlassensatzSchirm::fortschrittAbbrechenSchreibtNichts()
{
    oeffnen();
    f->fortschrittNach(0);
    const QString pfad = speichern(40);
    QTRY_VERIFY_WITH_TIMEOUT(f->fortschritt->isVisible(), 10000);
    QVERIFY(f->Befehl8->isVisible());
    QVERIFY(f->Befehl8->isEnabled());
    QVERIFY(!f->Befehl7->isEnabled());
    // It stands in the column, below the buttons, left of the sheet.
    QVERIFY(f->fortschritt->geometry().top() > f->Befehl7->geometry().bottom());
    QVERIFY(f->fortschritt->geometry().right() < f->flaeche->textPosition(1).x());
    f->Befehl8->click();
    QVERIFY(!f->fortschritt->isVisible());
    QVERIFY(!f->Befehl8->isVisible());
    QVERIFY(f->Befehl7->isEnabled());
    QTest::qWait(1500);
    QVERIFY(!QFile::exists(pfad));
    QVERIFY(eintraege(m_dir->path()).isEmpty());
    QCOMPARE(t->meldungen.count(), std::size_t(0));

    // The next set is made and written.
    f->fortschrittNach(500);
    const QString zweiter = speichern(2, QStringLiteral("zweiter.pdf"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(zweiter), 20000);
    QTRY_VERIFY(f->Befehl7->isEnabled());
}

// "Drucken" in the dialog hands the whole set to the printer as one job: 2n pages, tasks
// then answers, each with its mark. Until the printer answers, neither "Drucken" nor
// "Klassensatz" takes a second print; where the set did not get there, the teacher is
// told so and may save that very set as PDF.
// Guards against a set printed sheet by sheet, two prints at once, and a failed set
// reported as a single sheet or offered as another set.
void TestKlassensatzSchirm::druckenSchicktDenSatzAlsEinenAuftrag_data()
{
    QTest::addColumn<PrintResult>("ergebnis");
    QTest::addColumn<QString>("meldung");  // empty: none
    QTest::newRow("gedruckt") << PrintResult::Printed << "";
    QTest::newRow("kein Drucker gewählt") << PrintResult::Cancelled << "";
    QTest::newRow("kein Drucker")
        << PrintResult::NoPrinter
        << "Der Klassensatz wurde nicht gedruckt.\n\rEs ist kein Drucker eingerichtet.";
    QTest::newRow("Drucker angehalten")
        << PrintResult::PrinterStopped
        << "Der Klassensatz wurde an den Drucker geschickt.\n\r"
           "Der Drucker ist angehalten; die Blätter warten, bis er wieder läuft.";
}

void TestKlassensatzSchirm::druckenSchicktDenSatzAlsEinenAuftrag()
{
    QFETCH(PrintResult, ergebnis);
    QFETCH(QString, meldung);
    oeffnen();
    drucker->answerLater = true;
    drucker->result = ergebnis;
    satznummern->pushBelow(4711 - 1000, 9000);
    satzdialoge->press(ClassSetAnswer::Action::Print, [](ClassSetAnswer &a) { a.count = 3; });
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    f->Befehl7->setFocus();
    f->Befehl7->click();
    QCOMPARE(drucker->waiting(), std::size_t(1));
    QVERIFY(!f->Befehl3->isEnabled());
    QVERIFY(!f->Befehl7->isEnabled());
    QVERIFY(f->wartehinweis->isVisible());
    // The sheets still change meanwhile.
    BlattWerte().skript(t->zufall, false);
    f->Befehl4->click();
    QVERIFY(!f->Befehl3->isEnabled());

    const bool angebot = meldung.contains(QStringLiteral("nicht gedruckt"));
    const QString pfad = m_dir->filePath(QStringLiteral("satz.pdf"));
    if (angebot) {
        t->meldungen.answer(MessageBox::Answer::SaveAsPdf);
        dialoge->answer(pfad.toStdString());
    }
    drucker->answer();
    QVERIFY(f->Befehl3->isEnabled());
    QVERIFY(!f->wartehinweis->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(f->Befehl7->isEnabled(), 20000);
    QCOMPARE(QApplication::focusWidget(), f->Befehl7);

    const Klassensatz satz = klassensatz(4711, Blatt::Blatt1, 3);
    const bool genommen = ergebnis == PrintResult::Printed || ergebnis == PrintResult::PrinterStopped;
    QCOMPARE(drucker->count(), std::size_t(genommen ? 1 : 0));
    if (genommen) {
        const std::vector<PrintPage> &seiten = drucker->jobs().front();
        QCOMPARE(seiten.size(), std::size_t(6));
        for (std::size_t i = 0; i < seiten.size(); ++i) {
            const Ansicht ansicht = i < 3 ? Ansicht::Aufgaben : Ansicht::Loesungen;
            const int nr = static_cast<int>(i % 3) + 1;
            QCOMPARE(
                seiten[i].sheet.lines,
                druckblatt(Blatt::Blatt1, satz.blaetter[static_cast<std::size_t>(nr - 1)], ansicht).lines);
            QCOMPARE(seiten[i].mark, satzmarke(satz, nr, ansicht));
        }
    }
    if (meldung.isEmpty()) {
        QCOMPARE(t->meldungen.count(), std::size_t(0));
        return;
    }
    QCOMPARE(t->meldungen.count(), std::size_t(1));
    const MessageBox &m = t->meldungen.last();
    QCOMPARE(m.title, std::string("VEK-Uhr: Klassensatz"));
    QCOMPARE(QString::fromStdString(m.text), meldung);
    QCOMPARE(m.buttons, angebot ? MessageBox::Buttons::SaveAsPdfOk : MessageBox::Buttons::Ok);
    QCOMPARE(dialoge->count(), std::size_t(angebot ? 1 : 0));
    if (!angebot)
        return;
    QCOMPARE(dialoge->asked().front().fileName, std::string("Klassensatz-4711-Blatt-1.pdf"));
    if (!pdftotextDa())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pfad), 20000);
    QCOMPARE(seitenWoerter(pfad).size(), std::size_t(6));
}

QTEST_MAIN(TestKlassensatzSchirm)
#include "tst_klassensatz_schirm.moc"
