// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// "Drucken" where the libcups.so.2 the system finds first cannot serve: no library at all, or
// one without the functions the program calls. CTest runs this with LD_LIBRARY_PATH on such
// a file (tests/programm/CMakeLists.txt).
#include "platform/cups_printer.h"
#include "platform/whole_file.h"
#include "tests/programm/uhr_prozess.h"
#include "tests/support/recording_save_dialogs.h"
#include "tests/support/test_kontext.h"
#include "worksheets/form7.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestOhneLibcups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against a crash through a function libcups could not give, a print that waits
    // for a print server it cannot reach, or a message that does not say why nothing came out.
    void druckSagtKeinDrucker();
};

void TestOhneLibcups::initTestCase()
{
    const QString ort = qEnvironmentVariable("LD_LIBRARY_PATH").section(QLatin1Char(':'), 0, 0);
    QVERIFY2(QFile::exists(ort + QStringLiteral("/libcups.so.2")),
             "run through ctest, with LD_LIBRARY_PATH on a libcups.so.2 that cannot serve");
}

void TestOhneLibcups::druckSagtKeinDrucker()
{
    // A print server that takes the connection and never answers: libcups itself would wait
    // for it to the limit and then say that the printer does not answer.
    QTemporaryDir ort;
    const QString socket = ort.filePath(QStringLiteral("cups.sock"));
    Horchposten dienst(socket);
    QVERIFY(dienst.bereit());

    TestKontext t;
    SystemRandom zufall;
    SystemPrinter drucker(socket.toUtf8());
    RecordingSaveDialogs dialoge;
    Form7 f{Kontext{t.m, zufall, t.meldungen, t.navigation, t.sprecher}, drucker, dialoge, writeWholeFile};
    f.vomHauptfenster();
    QSignalSpy fertig(&drucker, &Printer::finished);
    QElapsedTimer uhr;
    uhr.start();
    t.meldungen.answer(MessageBox::Answer::Yes);
    f.Befehl3->click();
    QVERIFY(drucker.pending() ? fertig.wait(10000) : fertig.count() == 1);
    QVERIFY2(uhr.elapsed() < 1000, qPrintable(QStringLiteral("told after %1 ms").arg(uhr.elapsed())));
    QCOMPARE(t.meldungen.count(), std::size_t{2});
    QVERIFY2(QString::fromStdString(t.meldungen.last().text)
                 .endsWith(QLatin1String("Es ist kein Drucker eingerichtet.")),
             t.meldungen.last().text.c_str());
    QVERIFY(!dienst.angeklopft());
    // The program goes on and can print again.
    QVERIFY(f.Befehl3->isEnabled());
}

QTEST_MAIN(TestOhneLibcups)
#include "tst_ohne_libcups.moc"
