// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The installed program as a terminal and a desktop start it: help, version and errors
// without a display, and the German line without one.
#include "tests/programm/uhr_prozess.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

int zeilen(const QString &text)
{
    return text.count(QLatin1Char('\n'));
}
}  // namespace

class TestProgramm : public QObject {
    Q_OBJECT
private slots:
    // Guards against help or version that need a display, open a window or end badly.
    void hilfeUndVersionOhneAnzeige_data();
    void hilfeUndVersionOhneAnzeige();

    // Guards against an English, missing or long error, a status other than 2, or a
    // mistake that only shows once a window opens.
    void fehlerOhneAnzeige_data();
    void fehlerOhneAnzeige();

    // Guards against Qt's English abort (and a core dump) on a machine without a desktop.
    void ohneAnzeigeEineDeutscheZeile_data();
    void ohneAnzeigeEineDeutscheZeile();
};

void TestProgramm::hilfeUndVersionOhneAnzeige_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("anfang");
    QTest::newRow("--version") << "--version" << QStringLiteral("uhr " UHR_VERSION "\n");
    QTest::newRow("-v") << "-v" << QStringLiteral("uhr " UHR_VERSION "\n");
    QTest::newRow("--help") << "--help" << QStringLiteral("Aufruf: uhr [--zoom FAKTOR]\n");
    QTest::newRow("-h") << "-h" << QStringLiteral("Aufruf: uhr [--zoom FAKTOR]\n");
}

void TestProgramm::hilfeUndVersionOhneAnzeige()
{
    QFETCH(QString, option);
    QFETCH(QString, anfang);
    const Lauf lauf = ausfuehren({option}, ohneAnzeige());
    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.art, QProcess::NormalExit);
    QCOMPARE(lauf.status, 0);
    QCOMPARE(lauf.fehler, QString());
    QVERIFY2(lauf.aus.startsWith(anfang), qPrintable(lauf.aus));
    if (option.contains(QLatin1Char('h'))) {
        QVERIFY(lauf.aus.contains(QStringLiteral("--zoom FAKTOR   alle Fenster FAKTOR-mal so groß zeigen")));
        QVERIFY(zeilen(lauf.aus) <= 10);
    } else {
        QCOMPARE(zeilen(lauf.aus), 1);
    }
}

void TestProgramm::fehlerOhneAnzeige_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("fehler");
    QTest::newRow("unbekannte Option") << QStringList{"--farbe"}
                                       << "uhr: Unbekannte Option „--farbe“. „uhr --help“ zeigt die Optionen.\n";
    QTest::newRow("zoom ohne Faktor") << QStringList{"--zoom"} << "uhr: Nach „--zoom“ fehlt der Faktor (1 bis 4).\n";
    const QString zoomFehler = QStringLiteral("uhr: Der Faktor für --zoom muss eine Zahl von 1 bis 4 sein, nicht „%1“.\n");
    for (const char *wert : {"0.5", "0", "5", "abc", "1.5x", "-1", "inf"})
        QTest::addRow("zoom %s", wert) << QStringList{"--zoom", wert} << zoomFehler.arg(QLatin1String(wert));
}

void TestProgramm::fehlerOhneAnzeige()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, fehler);
    const Lauf lauf = ausfuehren(argumente, ohneAnzeige());
    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.art, QProcess::NormalExit);
    QCOMPARE(lauf.status, 2);
    QCOMPARE(lauf.aus, QString());
    QCOMPARE(lauf.fehler, fehler);
}

void TestProgramm::ohneAnzeigeEineDeutscheZeile_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("anzeige");
    QTest::newRow("keine Anzeige gesetzt") << QStringList{} << QString();
    QTest::newRow("Anzeige nicht erreichbar") << QStringList{} << QStringLiteral(":987");
    QTest::newRow("mit zoom") << QStringList{"--zoom", "2"} << QString();
}

void TestProgramm::ohneAnzeigeEineDeutscheZeile()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, anzeige);
    QTemporaryDir laufzeit;
    QProcessEnvironment env = ohneAnzeige();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
    if (!anzeige.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), anzeige);
    const Lauf lauf = ausfuehren(argumente, env);
    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.art, QProcess::NormalExit);
    QCOMPARE(lauf.status, 1);
    QCOMPARE(lauf.aus, QString());
    QCOMPARE(lauf.fehler,
             QStringLiteral("uhr: Uhr braucht eine grafische Arbeitsoberfläche, es ist aber keine Anzeige erreichbar.\n"));
}

QTEST_GUILESS_MAIN(TestProgramm)
#include "tst_programm.moc"
