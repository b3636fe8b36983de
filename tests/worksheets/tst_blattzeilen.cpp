// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "tests/support/scripted_random.h"
#include "tests/worksheets/blatt_skript.h"
#include "ui/printer.h"
#include "ui/text_surface.h"
#include "worksheets/blatt.h"

#include <QtTest>
#include <vector>

namespace {
// A run of n blanks, so that the gaps in the expected lines can be read as numbers. n must not be
// negative, since the cast would turn it into a huge length.
std::string b(int n)
{
    return std::string(static_cast<std::size_t>(n), ' ');
}

// The same for hyphens, used for the rule under the heading and for the arrow shaft; again n must
// not be negative.
std::string striche(int n)
{
    return std::string(static_cast<std::size_t>(n), '-');
}

// "" stands for an empty line, every other text for a text line at `spalte`.
std::vector<TextLine> zeilen(int spalte, std::initializer_list<std::string> texte)
{
    // The column is kept beside the text, not as leading blanks in it, so the same texts serve for
    // screen and paper with another `spalte`.
    std::vector<TextLine> z;
    for (const std::string &t : texte)
        z.push_back(t.empty() ? TextLine::empty() : TextLine::at(spalte, t));
    return z;
}

// The arrow is 36 characters wide: two blanks, 31 hyphens, the head and two blanks. It is the same
// on screen and paper.
const std::string pfeil = "  " + striche(31) + ">  ";

// The expected sheet 1. Screen and paper share every word and inner gap; only the left column and
// the length of the rule differ, so these two are the parameters.
std::vector<TextLine> blatt1(int spalte, int bindestriche)
{
    // The common tail of the five lines about the rest of the day, with all answer fields still
    // blank.
    const std::string rest = " min  +  ___ h ___ min    oder    _____ min";
    // clang-format off
    return zeilen(spalte, {
        "",
        "V E K - U H R" + b(19) + "(Beachte:  1 min = 60 s)",
        striche(bindestriche),
        "",
        "345 s = __min___s" + b(18) + "2 min 15 s = ____s",
        "678 s = __min___s" + b(18) + "5 min 40 s = ____s",
        "123 s = __min___s" + b(18) + "7 min 59 s = ____s",
        "890 s = __min___s" + b(18) + "9 min 10 s = ____s",
        "456 s = __min___s" + b(18) + "3 min 27 s = ____s",
        "",
        "Am Bahnhof fährt alle 7 Minuten ein Bus ab:",
        "18.25 -> __.__  __.__  __.__  __.__  __.__  __.__",
        "",
        "Am Rathaus fährt regelmäßig ein Bus ab:",
        "14.45  14.54 -> __.__  __.__  __.__  __.__  __.__",
        "",
        "Am Marktplatz fuhr regelmäßig ein Bus ab:",
        "__.__  __.__  __.__  __.__  __.__ <- 19.11  19.16",
        "",
        "Wie viel fehlt zur vollen Minute (Stunde)?",
        "28 s + ___ s = 1 min" + b(10) + "31 min + ___ min = 1 h",
        "26 s + ___ s = 1 min" + b(10) + "24 min + ___ min = 1 h",
        "47 s + ___ s = 1 min" + b(10) + "36 min + ___ min = 1 h",
        "41 s + ___ s = 1 min" + b(10) + "56 min + ___ min = 1 h",
        "34 s + ___ s = 1 min" + b(10) + "10 min + ___ min = 1 h",
        "",
        "Wie lang dauert es, bis der volle Tag vorüber ist?",
        "Wandle die Ergebnisse dann noch in Minuten um!",
        "07 h 28" + rest,
        "00 h 26" + rest,
        "12 h 47" + rest,
        "08 h 41" + rest,
        "10 h 34" + rest,
    });
    // clang-format on
}

// The measures in which sheet 2 differs between screen and paper. A table is needed because the
// shifts are uneven: the first indent goes from 38 to 36, the other eight lose three blanks each.
struct Blatt2Form {
    // `ueberschrift` is the gap after the title, `bindestriche` the length of the rule, and
    // `nachMin` the gap between the two tasks in a row.
    int spalte, ueberschrift, bindestriche, nachMin;
    // Blanks before the duration above each of the nine arrows, from top to bottom.
    std::array<int, 9> vorne;
};

// The expected sheet 2. `ersteLeerzeile` is true for the screen, which begins with an empty line,
// and false for the paper, which begins with the title.
std::vector<TextLine> blatt2(const Blatt2Form &f, bool ersteLeerzeile)
{
    // The blank answer takes 9 characters. After the 10 of "345 min = " and a gap of 11, the
    // right-hand task starts 30 characters in on the screen; with a gap of 5 it is 24 on paper.
    const std::string nach = "__h___min" + b(f.nachMin);
    // The nine arrow tasks come in threes: first the end is missing, then the duration, then the
    // start. Each indent belongs to the line above its arrow.
    const auto &v = f.vorne;
    // clang-format off
    std::vector<TextLine> z = zeilen(f.spalte, {
        "V E K - U H R" + b(f.ueberschrift) + "(Beachte:  1 h = 60 min)",
        striche(f.bindestriche),
        "",
        "345 min = " + nach + "2 h 15 min = ____min",
        "678 min = " + nach + "5 h 40 min = ____min",
        "123 min = " + nach + "7 h 59 min = ____min",
        "890 min = " + nach + "9 h 10 min = ____min",
        "456 min = " + nach + "3 h 27 min = ____min",
        "",
        b(v[0]) + "35 min",
        "00.25 Uhr" + pfeil + "_____Uhr",
        "",
        b(v[1]) + "3 h 20 min",
        "05.30 Uhr" + pfeil + "_____Uhr",
        "",
        b(v[2]) + "15 h 45 min",
        "00.45 Uhr" + pfeil + "_____Uhr",
        "",
        b(v[3]) + "min",
        "12.50 Uhr" + pfeil + "13.10 Uhr",
        "",
        b(v[4]) + "h      min",
        "23.10 Uhr" + pfeil + "02.05 Uhr",
        "",
        b(v[5]) + "h      min",
        "07.59 Uhr" + pfeil + "00.09 Uhr",
        "",
        b(v[6]) + "12 min",
        "_____Uhr" + pfeil + "14.30 Uhr",
        "",
        b(v[7]) + "9 h 59 min",
        "_____Uhr" + pfeil + "09.12 Uhr",
        "",
        b(v[8]) + "10 h 10 min",
        "_____Uhr" + pfeil + "10.44 Uhr",
    });
    // clang-format on
    if (ersteLeerzeile)
        z.insert(z.begin(), TextLine::empty());
    return z;
}

// Writes down what the sheet puts on the screen.
class Mitschrift : public TextOutput {
public:
    void clear() override
    {
        // Forgets earlier lines and counts the call, so a test can tell both that the surface was
        // cleared and how often.
        zeilen.clear();
        ++geloescht;
    }
    void emptyLine() override { zeilen.push_back(TextLine::empty()); }
    void textLine(int column, const std::string &text) override
    {
        zeilen.push_back(TextLine::at(column, text));
    }
    // Inside this class the name means the recorded lines and hides the helper function `zeilen`.
    std::vector<TextLine> zeilen;
    int geloescht = 0;
};

// Turns the lines into one string, such as "30|345 s = ..." or "<leer>", so that a failed
// comparison shows readable text and a wrong column counts as a difference too.
QString alsText(const std::vector<TextLine> &z)
{
    QString s;
    for (const TextLine &l : z)
        s += (l.isEmpty() ? QStringLiteral("<leer>")
                          : QString::number(l.column) + QLatin1Char('|') + QString::fromStdString(l.text))
           + QLatin1Char('\n');
    return s;
}
}  // namespace

// Lets the list serve as a column type in the test tables. The macro has to stand at global scope,
// hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(std::vector<TextLine>)

class TestBlattzeilen : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row.
    void blattStehtWortFuerWortAufSchirmUndPapier_data();
    void blattStehtWortFuerWortAufSchirmUndPapier();
    void druckenZiehtNichtsUndLaesstDieZahlenStehen();
    void frageUndDateinameNachBlattUndAnsicht_data();
    void frageUndDateinameNachBlattUndAnsicht();
    void pdfStattDruckNurWoDasBlattNirgendsWartet_data();
    void pdfStattDruckNurWoDasBlattNirgendsWartet();
};

// A miscounted blank, hyphen or piece shifts the child's tasks out of line.
void TestBlattzeilen::blattStehtWortFuerWortAufSchirmUndPapier_data()
{
    QTest::addColumn<Blatt>("blatt");
    QTest::addColumn<std::vector<TextLine>>("schirm");
    QTest::addColumn<std::vector<TextLine>>("papier");
    QTest::newRow("Blatt 1") << Blatt::Blatt1 << blatt1(30, 59) << blatt1(13, 67);
    // The screen row asks for the leading empty line, the paper row does not; all other
    // differences lie in the measures.
    QTest::newRow("Blatt 2") << Blatt::Blatt2
                             << blatt2({30, 19, 59, 11, {38, 33, 31, 44, 36, 36, 39, 33, 31}}, true)
                             << blatt2({15, 14, 63, 5, {36, 30, 28, 41, 33, 33, 36, 30, 28}}, false);
}

void TestBlattzeilen::blattStehtWortFuerWortAufSchirmUndPapier()
{
    QFETCH(Blatt, blatt);
    QFETCH(std::vector<TextLine>, schirm);
    QFETCH(std::vector<TextLine>, papier);
    ScriptedRandom z;
    // The script must match the sheet: the flag is true only for sheet 1, and the check for
    // leftover draws below fails if the wrong one is used.
    BlattWerte().skript(z, blatt == Blatt::Blatt1);
    Mitschrift flaeche;
    // An old line is already there. If the sheet did not clear the surface before writing, this
    // line would stand first and spoil the comparison.
    flaeche.zeilen.push_back(TextLine::at(1, "alt"));
    const Blattzahlen zahlen = blattzeigen(blatt, z, flaeche);
    // The generator is reseeded exactly once per sheet shown.
    QCOMPARE(z.reseeds(), 1);
    QCOMPARE(z.left(), std::size_t(0));
    QCOMPARE(flaeche.geloescht, 1);
    QCOMPARE(alsText(flaeche.zeilen), alsText(schirm));

    // Printing gets the returned numbers and no random source, so the paper can only repeat what
    // the screen showed. Without a third argument the answer fields stay blank.
    const PrintDocument d = druckblatt(blatt, zahlen);
    QCOMPARE(d.fontName, std::string("ARIAL"));
    QCOMPARE(d.points, 20.0);
    QCOMPARE(alsText(d.lines), alsText(papier));
}

// Printing must show the numbers of the screen, not new ones.
void TestBlattzeilen::druckenZiehtNichtsUndLaesstDieZahlenStehen()
{
    ScriptedRandom z;
    BlattWerte().skript(z, false);
    Mitschrift flaeche;
    const Blattzahlen zahlen = blattzeigen(Blatt::Blatt2, z, flaeche);
    const PrintDocument erster = druckblatt(Blatt::Blatt2, zahlen);
    // A second print from the same numbers must match the first line by line.
    const PrintDocument zweiter = druckblatt(Blatt::Blatt2, zahlen);
    QCOMPARE(alsText(erster.lines), alsText(zweiter.lines));
}

// Needed before the table below uses the type as a column.
Q_DECLARE_METATYPE(Ansicht)

// The teacher must know which of the two is about to be printed, and find both files.
void TestBlattzeilen::frageUndDateinameNachBlattUndAnsicht_data()
{
    // clang-format off
    QTest::addColumn<Blatt>("blatt");
    QTest::addColumn<Ansicht>("ansicht");
    QTest::addColumn<QString>("frage");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("titel");
    // The order \n\r and the eight blanks are part of the expected question, since the whole
    // string is compared.
    const QString schrift = QStringLiteral("\n\r        (Arial in Schriftgröße 20)");
    const QString blatt = QStringLiteral("      Das Arbeitsblatt drucken?") + schrift;
    const QString loesungen = QStringLiteral("      Die Lösungen drucken?") + schrift;
    // The question and the title depend only on the view, the file name on the sheet as well; so
    // all four combinations get a name of their own.
    QTest::newRow("Blatt 1") << Blatt::Blatt1 << Ansicht::Aufgaben << blatt << "Arbeitsblatt-1.pdf" << "Arbeitsblatt";
    QTest::newRow("Blatt 2") << Blatt::Blatt2 << Ansicht::Aufgaben << blatt << "Arbeitsblatt-2.pdf" << "Arbeitsblatt";
    QTest::newRow("Lösungen zu Blatt 1") << Blatt::Blatt1 << Ansicht::Loesungen << loesungen
                                         << "Arbeitsblatt-1-Loesungen.pdf" << "Arbeitsblatt mit Lösungen";
    QTest::newRow("Lösungen zu Blatt 2") << Blatt::Blatt2 << Ansicht::Loesungen << loesungen
                                         << "Arbeitsblatt-2-Loesungen.pdf" << "Arbeitsblatt mit Lösungen";
    // clang-format on
}

void TestBlattzeilen::frageUndDateinameNachBlattUndAnsicht()
{
    QFETCH(Blatt, blatt);
    QFETCH(Ansicht, ansicht);
    QFETCH(QString, frage);
    QFETCH(QString, datei);
    QFETCH(QString, titel);
    QCOMPARE(QString::fromStdString(druckfrage(ansicht)), frage);
    QCOMPARE(QString::fromStdString(pdfName(blatt, ansicht)), datei);
    // Numbers that are all zero will do here, because only the title is compared.
    QCOMPARE(QString::fromStdString(druckblatt(blatt, Blattzahlen{}, ansicht).title), titel);
}

// A sheet that waits in a stopped queue comes out later; saving it too would make two.
void TestBlattzeilen::pdfStattDruckNurWoDasBlattNirgendsWartet_data()
{
    QTest::addColumn<PrintResult>("ergebnis");
    QTest::addColumn<bool>("anbieten");
    QTest::newRow("gedruckt") << PrintResult::Printed << false;
    // No file is offered for a stopped printer, although nothing is on paper yet: the job is still
    // waiting.
    QTest::newRow("Drucker angehalten") << PrintResult::PrinterStopped << false;
    QTest::newRow("kein Drucker") << PrintResult::NoPrinter << true;
    QTest::newRow("keine Antwort") << PrintResult::NoAnswer << true;
    QTest::newRow("nimmt keine Aufträge an") << PrintResult::NotAccepting << true;
    QTest::newRow("verlangt Anmeldung") << PrintResult::LoginNeeded << true;
    QTest::newRow("Drucker lehnt ab") << PrintResult::Failed << true;
    // Nothing was printed here either, but the choice was deliberate, so no file is offered.
    QTest::newRow("kein Drucker gewählt") << PrintResult::Cancelled << false;
}

void TestBlattzeilen::pdfStattDruckNurWoDasBlattNirgendsWartet()
{
    QFETCH(PrintResult, ergebnis);
    QFETCH(bool, anbieten);
    QCOMPARE(pdfStattDruck(ergebnis), anbieten);
    // Where it is offered, the child was told the sheet was not printed: the tasks or the
    // answers.
    if (anbieten) {
        // The opening sentence has to fit the view, singular for the worksheet and plural for the
        // answers. The results without an offer are left out, as their messages do not start this
        // way.
        QVERIFY(
            druckmeldung(ergebnis, Ansicht::Aufgaben)->starts_with("Das Arbeitsblatt wurde nicht gedruckt."));
        QVERIFY(
            druckmeldung(ergebnis, Ansicht::Loesungen)->starts_with("Die Lösungen wurden nicht gedruckt."));
        // The message for a class set takes no view, so one wording covers it.
        QVERIFY(satzdruckmeldung(ergebnis)->starts_with("Der Klassensatz wurde nicht gedruckt."));
    }
    // The teacher who chose no printer knows that nothing was printed.
    if (ergebnis == PrintResult::Cancelled) {
        // No message at all is expected, which is std::nullopt and not an empty text.
        QCOMPARE(druckmeldung(ergebnis, Ansicht::Aufgaben), std::nullopt);
        QCOMPARE(satzdruckmeldung(ergebnis), std::nullopt);
    }
}

// Runs the slots without creating an application object. The include below brings in the moc
// output, which a Q_OBJECT class defined in a .cpp file needs.
QTEST_APPLESS_MAIN(TestBlattzeilen)
#include "tst_blattzeilen.moc"
