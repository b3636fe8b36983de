// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// What the command line asks for, read without any window: the zoom, help and version,
// and a German one-line error with status 2 for everything the program does not know.
#include "app/kommandozeile.h"

#include <QCoreApplication>
#include <QTest>

// Feeds argument lists to kommandozeileLesen and checks the Aufruf that comes back, with no
// process started and no window opened. QtTest pairs each test function with the _data function of
// the same name, runs it once per row, and QFETCH picks the row's values up by column name. Two
// tests cover calls that let the program start, one for the zoom and one for the level; the third
// covers calls that end at once with a text and a status. Uhrstufe has to be a metatype before
// addColumn and QFETCH can carry it through a table.
Q_DECLARE_METATYPE(Uhrstufe)

class TestKommandozeile : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this once before the first row, so the name and version are set before a
    // --version row is read.
    void initTestCase();

    // Guards against a start that is refused, a zoom read wrongly, or Qt's own options
    // (-platform, -style) taken for mistakes.
    void startet_data();
    void startet();

    // Guards against a level a teacher's shortcut asks for that "Uhr lesen" and "Uhr stellen"
    // do not start with, or a start without --stufe that is not on every minute.
    void stufeWirdGelesen_data();
    void stufeWirdGelesen();

    // Guards against an English, missing or multi-line error, a status other than 2, and
    // help or version that start the program or end with an error status.
    void endetSofort_data();
    void endetSofort();
};

void TestKommandozeile::initTestCase()
{
    // These setters are static and work without an application object, which this test does not
    // have. The --version rows expect exactly this pair, "uhr 7.3"; a change here must be made
    // there too.
    QCoreApplication::setApplicationName(QStringLiteral("uhr"));
    QCoreApplication::setApplicationVersion(QStringLiteral("7.3"));
}

void TestKommandozeile::startet_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<double>("zoom");
    QTest::newRow("ohne Option") << QStringList{} << 1.0;
    QTest::newRow("zoom 1.5") << QStringList{"--zoom", "1.5"} << 1.5;
    QTest::newRow("zoom mit Gleichheitszeichen") << QStringList{"--zoom=2"} << 2.0;
    // A decimal comma counts as a point: "1,5" gives 1.5.
    QTest::newRow("zoom mit Komma") << QStringList{"--zoom", "1,5"} << 1.5;
    QTest::newRow("zoom mit einem Strich") << QStringList{"-zoom", "3"} << 3.0;
    QTest::newRow("zoom 1") << QStringList{"--zoom", "1"} << 1.0;
    QTest::newRow("zoom 0.8 fuer kleine Bildschirme") << QStringList{"--zoom", "0.8"} << 0.8;
    QTest::newRow("zoom unter 1 mit Komma") << QStringList{"--zoom=0,75"} << 0.75;
    // Both limits belong to the range: 0.5 and 4 start the program, while endetSofort_data has
    // 0.49 and 4.01 refused.
    QTest::newRow("kleinster zoom") << QStringList{"--zoom", "0.5"} << 0.5;
    QTest::newRow("groesster zoom") << QStringList{"--zoom", "4"} << 4.0;
    // A repeated option overrides the earlier one: 2 is read first, then 1.25 replaces it.
    QTest::newRow("letzter zoom gilt") << QStringList{"--zoom", "2", "--zoom", "1.25"} << 1.25;
    // As large as the screen holds, at most 4 (the start measures the screen).
    QTest::newRow("zoom max") << QStringList{"--zoom", "max"} << 4.0;
    QTest::newRow("zoom max mit Gleichheitszeichen") << QStringList{"--zoom=max"} << 4.0;
    QTest::newRow("zoom Max gross geschrieben") << QStringList{"--zoom", "Max"} << 4.0;
    QTest::newRow("zoom max nach Zahl") << QStringList{"--zoom", "2", "--zoom", "max"} << 4.0;
    // The value of a Qt option must be skipped along with it; otherwise "offscreen" would be
    // refused as an unexpected argument. The zoom stays at its default, 1.
    QTest::newRow("Qt platform") << QStringList{"-platform", "offscreen"} << 1.0;
    QTest::newRow("Qt style mit zoom") << QStringList{"-style", "fusion", "--zoom", "2"} << 2.0;
    QTest::newRow("Qt style mit Gleichheitszeichen") << QStringList{"-style=fusion"} << 1.0;
    // Unlike -platform, -style and -session, this Qt option stands alone, with no value after it.
    QTest::newRow("Qt reverse") << QStringList{"-reverse"} << 1.0;
    QTest::newRow("Qt session der Sitzungsverwaltung") << QStringList{"-session", "1a2b"} << 1.0;
}

void TestKommandozeile::startet()
{
    QFETCH(QStringList, argumente);
    QFETCH(double, zoom);
    // The list begins with the program name, as a real argument list does, so the row's own
    // arguments start at index 1.
    const Aufruf a = kommandozeileLesen(QStringList{"uhr"} + argumente);
    // Checked before the zoom, so that a refused row fails with the parser's own error text
    // instead of a bare difference in numbers.
    QVERIFY2(!a.sofortEnde, qPrintable(a.fehler));
    QCOMPARE(a.zoom, zoom);
    QVERIFY(a.ausgabe.isEmpty());
    QVERIFY(a.fehler.isEmpty());
}

void TestKommandozeile::stufeWirdGelesen_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<Uhrstufe>("stufe");
    QTest::newRow("ohne Option jede Minute") << QStringList{} << Uhrstufe::jedeMinute;
    QTest::newRow("volle") << QStringList{"--stufe", "volle"} << Uhrstufe::volle;
    QTest::newRow("halbe mit Gleichheitszeichen") << QStringList{"--stufe=halbe"} << Uhrstufe::halbe;
    QTest::newRow("viertel") << QStringList{"--stufe", "viertel"} << Uhrstufe::viertel;
    // The capital letter makes no difference, as with "Max" for the zoom.
    QTest::newRow("Viertel wie auf dem Knopf") << QStringList{"--stufe", "Viertel"} << Uhrstufe::viertel;
    QTest::newRow("5") << QStringList{"--stufe", "5"} << Uhrstufe::fuenfMinuten;
    QTest::newRow("1") << QStringList{"--stufe", "1"} << Uhrstufe::jedeMinute;
    QTest::newRow("mit einem Strich") << QStringList{"-stufe", "halbe"} << Uhrstufe::halbe;
    QTest::newRow("mit zoom") << QStringList{"--zoom", "1.5", "--stufe", "volle"} << Uhrstufe::volle;
    QTest::newRow("letzte Stufe gilt")
        << QStringList{"--stufe", "volle", "--stufe", "5"} << Uhrstufe::fuenfMinuten;
}

void TestKommandozeile::stufeWirdGelesen()
{
    QFETCH(QStringList, argumente);
    QFETCH(Uhrstufe, stufe);
    const Aufruf a = kommandozeileLesen(QStringList{"uhr"} + argumente);
    // Must come before the comparison: a refused call could still carry a level that happens to
    // match.
    QVERIFY2(!a.sofortEnde, qPrintable(a.fehler));
    QCOMPARE(a.stufe, stufe);
}

void TestKommandozeile::endetSofort_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("ausgabe");  // its beginning
    QTest::addColumn<QString>("fehler");
    // A row for help or version: status 0, no error, and only the start of the output, so the rest
    // of the help text can change freely.
    const auto ausgabe = [](const char *name, const QStringList &argumente, const QString &anfang) {
        QTest::newRow(name) << argumente << 0 << anfang << QString();
    };
    // A row for a refused call: status 2, no output, and the whole error line with its "uhr: "
    // prefix.
    const auto fehler = [](const char *name, const QStringList &argumente, const QString &zeile) {
        QTest::newRow(name) << argumente << 2 << QString() << QStringLiteral("uhr: ") + zeile;
    };
    // Starts with a space because it is appended to a finished sentence. Errors about a missing or
    // wrong value go without it, as they name the permitted values themselves.
    const QString hinweis = QStringLiteral(" „uhr --help“ zeigt die Optionen.");
    const auto zoomFehler = [&](const char *name, const char *wert) {
        fehler(name, {"--zoom", wert},
               QStringLiteral("Der Faktor für --zoom muss eine Zahl von 0.5 bis 4 oder „max“ sein, nicht „%1“.")
                   .arg(QString::fromUtf8(wert)));
    };

    ausgabe("--version", {"--version"}, "uhr 7.3\n");
    ausgabe("-v", {"-v"}, "uhr 7.3\n");
    ausgabe("--help", {"--help"}, "Aufruf: uhr [--zoom FAKTOR] [--stufe STUFE]\n");
    ausgabe("-h", {"-h"}, "Aufruf: uhr [--zoom FAKTOR] [--stufe STUFE]\n");
    // Help wins over the mistake after it: the 9 is out of range, yet the status is 0.
    ausgabe("help vor falschem zoom", {"--help", "--zoom", "9"}, "Aufruf: uhr");

    fehler("unbekannte lange Option", {"--farbe"}, "Unbekannte Option „--farbe“." + hinweis);
    // The message names the option only up to the equals sign, without "rot".
    fehler("unbekannte Option mit Wert", {"--farbe=rot"}, "Unbekannte Option „--farbe“." + hinweis);
    fehler("unbekannte kurze Option", {"-x"}, "Unbekannte Option „-x“." + hinweis);
    fehler("unbekannte Option nach zoom", {"--zoom", "2", "--vollbild"}, "Unbekannte Option „--vollbild“." + hinweis);
    fehler("Argument ohne Strich", {"uhrzeit"}, "Unerwartetes Argument „uhrzeit“." + hinweis);
    // After a bare "--" even a known option name is a plain argument.
    fehler("Argument nach Doppelstrich", {"--", "--zoom"}, "Unerwartetes Argument „--zoom“." + hinweis);
    fehler("help mit Wert", {"--help=ja"}, "„--help“ nimmt keinen Wert." + hinweis);
    fehler("zoom ohne Faktor", {"--zoom"}, "Nach „--zoom“ fehlt der Faktor (0.5 bis 4 oder max).");
    fehler("Qt platform ohne Wert", {"-platform"}, "Nach „-platform“ fehlt der Wert.");
    // An empty value is not a missing one: "--zoom=" gets the range message with empty quotes,
    // "--zoom" alone the message that the factor is missing.
    fehler("zoom leer", {"--zoom="}, "Der Faktor für --zoom muss eine Zahl von 0.5 bis 4 oder „max“ sein, nicht „“.");
    zoomFehler("zoom Wort", "gross");
    zoomFehler("zoom mit Einheit", "1.5x");
    zoomFehler("zoom Prozent", "150%");
    zoomFehler("zoom zu klein", "0.49");
    zoomFehler("zoom ein Zehntel", "0.1");
    zoomFehler("zoom null", "0");
    zoomFehler("zoom negativ", "-2");
    zoomFehler("zoom zu gross", "4.01");
    zoomFehler("zoom 150", "150");
    // Number parsers may accept "inf" and "nan", and nan compares false with both limits, so a
    // test for "too small or too large" alone would let it through.
    zoomFehler("zoom unendlich", "inf");
    zoomFehler("zoom keine Zahl", "nan");
    zoomFehler("zoom riesig", "1e400");
    // The word max must match as a whole; a longer word that begins with it is refused.
    zoomFehler("zoom maximal", "maximal");
    zoomFehler("zoom max mit Zahl", "max4");
    zoomFehler("zoom Maximum", "Maximum");
    const auto stufenFehler = [&](const char *name, const char *wert) {
        fehler(name, {"--stufe", wert},
               QStringLiteral("Die Stufe für --stufe muss volle, halbe, viertel, 5 oder 1 sein, nicht „%1“.")
                   .arg(QString::fromUtf8(wert)));
    };
    fehler("stufe ohne Wert", {"--stufe"}, "Nach „--stufe“ fehlt die Stufe (volle, halbe, viertel, 5 oder 1).");
    fehler("stufe leer", {"--stufe="}, "Die Stufe für --stufe muss volle, halbe, viertel, 5 oder 1 sein, nicht „“.");
    // A valid level does not end the reading; the arguments after it are still checked.
    fehler("unbekannte Option nach stufe", {"--stufe=volle", "--vollbild"}, "Unbekannte Option „--vollbild“." + hinweis);
    stufenFehler("stufe 2", "2");
    stufenFehler("stufe 15", "15");
    stufenFehler("stufe 0", "0");
    stufenFehler("stufe ganze", "ganze");
    stufenFehler("stufe Viertelstunden", "Viertelstunden");
    stufenFehler("stufe 5 min", "5 min");
    // The comma rule of the zoom does not carry over: "1" is a level, "1,0" is not.
    stufenFehler("stufe Zahl mit Komma", "1,0");
    // clang-format on
}

void TestKommandozeile::endetSofort()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, status);
    QFETCH(QString, ausgabe);
    QFETCH(QString, fehler);
    const Aufruf a = kommandozeileLesen(QStringList{"uhr"} + argumente);
    QVERIFY(a.sofortEnde);
    QCOMPARE(a.status, status);
    QCOMPARE(a.fehler, fehler);
    QVERIFY(!a.fehler.contains(QLatin1Char('\n')));
    // An empty expectation matches any output here, so the next check demands that both are empty
    // or neither is.
    QVERIFY2(a.ausgabe.startsWith(ausgabe), qPrintable(a.ausgabe));
    QCOMPARE(a.ausgabe.isEmpty(), ausgabe.isEmpty());
    QVERIFY(a.ausgabe.isEmpty() || a.ausgabe.endsWith(QLatin1Char('\n')));
}

// Creates no application object, so the parser is shown to work before one exists.
QTEST_APPLESS_MAIN(TestKommandozeile)
#include "tst_kommandozeile.moc"
