// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/zeitgroessen.h"
#include "tests/exercises/zeitrechnung_pruefung.h"
#include "tests/support/scripted_random.h"
#include "ui/random_source.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>

// Checks the tasks zeitgroessenaufgabe makes for its three kinds: fractions of an hour, minutes to
// split into hours and minutes, and the time left until 24 Uhr. Four tests script the random draws
// and compare text, answer and order of fractions with known values; two long runs draw from
// SystemRandom and check rules that must hold for whatever comes. The order goes in through the
// member reihe and comes back as a.reihe, so a run over several tasks has to store it back. Qt
// Test calls init() before each row, so draws and marks do not leak between rows.
class TstZeitgroessen : public QObject {
    Q_OBJECT

private:
    ScriptedRandom zufall;
    // The marks of the fractions already used, one place per fraction. Tests set marks here before
    // they ask for a task.
    Bruchteilreihe reihe;

    // Starts from the marks in reihe as they stand. The marks after the draw are to be read from
    // the returned task.
    Zeitgroessenaufgabe aufgabe(Groessenart art) { return zeitgroessenaufgabe(art, reihe, zufall); }
    static int benutzte(const Bruchteilreihe &r)
    {
        // std::count returns a signed type that may be wider, and QCOMPARE wants an int on both
        // sides.
        return static_cast<int>(std::count(r.benutzt.begin(), r.benutzt.end(), true));
    }

private slots:
    void init()
    {
        zufall = ScriptedRandom{};
        reihe = reihenfolgeneu();
    }

    // Guards against a misspelt fraction, a missing " einer Stunde" or a wrong value.
    void bruchteilZeigtTextUndErwartetMinuten_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minuten");
        // A row's position is the number k to be drawn: 0 is the half, 1 to 2 the thirds, 3 to 5
        // the quarters, 6 to 9 the fifths, 10 to 14 the sixths, 15 to 23 the tenths and 24 to 34
        // the twelfths. Inserting a row shifts the expectations after it.
        const struct {
            const char *text;
            int minuten;
        } zeilen[] = {
            {"eine halbe Stunde", 30},
            {"ein Drittel einer Stunde", 20},
            {"zwei Drittel einer Stunde", 40},
            {"ein Viertel einer Stunde", 15},
            {"zwei Viertel einer Stunde", 30},
            {"drei Viertel einer Stunde", 45},
            {"ein Fünftel einer Stunde", 12},
            {"zwei Fünftel einer Stunde", 24},
            {"drei Fünftel einer Stunde", 36},
            {"vier Fünftel einer Stunde", 48},
            {"ein Sechstel einer Stunde", 10},
            {"zwei Sechstel einer Stunde", 20},
            {"drei Sechstel einer Stunde", 30},
            {"vier Sechstel einer Stunde", 40},
            {"fünf Sechstel einer Stunde", 50},
            {"ein Zehntel einer Stunde", 6},
            {"zwei Zehntel einer Stunde", 12},
            {"drei Zehntel einer Stunde", 18},
            {"vier Zehntel einer Stunde", 24},
            {"fünf Zehntel einer Stunde", 30},
            {"sechs Zehntel einer Stunde", 36},
            {"sieben Zehntel einer Stunde", 42},
            {"acht Zehntel einer Stunde", 48},
            {"neun Zehntel einer Stunde", 54},
            {"ein Zwölftel einer Stunde", 5},
            {"zwei Zwölftel einer Stunde", 10},
            {"drei Zwölftel einer Stunde", 15},
            {"vier Zwölftel einer Stunde", 20},
            {"fünf Zwölftel einer Stunde", 25},
            {"sechs Zwölftel einer Stunde", 30},
            {"sieben Zwölftel einer Stunde", 35},
            {"acht Zwölftel einer Stunde", 40},
            {"neun Zwölftel einer Stunde", 45},
            {"zehn Zwölftel einer Stunde", 50},
            {"elf Zwölftel einer Stunde", 55},
        };
        int k = 0;
        for (const auto &z : zeilen) {
            QTest::addRow("%02d %s", k, z.text) << k << QString::fromUtf8(z.text) << z.minuten;
            ++k;
        }
    }
    void bruchteilZeigtTextUndErwartetMinuten()
    {
        QFETCH(int, k);
        QFETCH(QString, text);
        QFETCH(int, minuten);
        zufall.pushBelow(k, 35);
        const Zeitgroessenaufgabe a = aufgabe(Groessenart::Bruchteile);
        QCOMPARE(QString::fromStdString(a.text), text);
        // The largest fraction, elf Zwölftel, is 55 minutes, so the hour stays 0.
        QCOMPARE(a.antwort.stunden, 0);
        QCOMPARE(a.antwort.minuten, minuten);
        // Place k must hold the mark, and the count below shows that no other place got one.
        QCOMPARE(a.reihe.text()[static_cast<std::size_t>(k)], '1');
        QCOMPARE(benutzte(a.reihe), 1);
        QVERIFY(!a.neueReihenfolge);
    }

    // Guards against wrong hour/minute splitting, a wrong midnight complement, a
    // missing blank, or the order of fractions changed by another kind.
    void aufgabeErwartetAntwort_data()
    {
        // clang-format off
        QTest::addColumn<Groessenart>("art");
        // Draws are written as value/bound, in the order the task asks for them: "7/24 4/59" is 7
        // from a draw below 24, then 4 from a draw below 59.
        QTest::addColumn<QString>("ziehungen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("aufgstd");
        QTest::addColumn<int>("aufgmin");
        const Groessenart stdMin = Groessenart::StdMin;
        const Groessenart ergaenzen = Groessenart::Ergaenzen;
        // The draw is added to 100, so 0 and 899 give the two ends of the range, 100 and 999. 999
        // is 16 * 60 + 39.
        QTest::newRow("Std + Min: 100 Minuten sind 1 h 40 min") << stdMin << "0/900" << " 100 Minuten" << 1 << 40;
        QTest::newRow("Std + Min: 999 Minuten sind 16 h 39 min") << stdMin << "899/900" << " 999 Minuten" << 16 << 39;
        QTest::newRow("Std + Min: 345 Minuten sind 5 h 45 min") << stdMin << "245/900" << " 345 Minuten" << 5 << 45;
        // The minute is the second draw plus 1, which keeps it between 01 and 59. Draws 7 and 4
        // give 07.05, with 16 h 55 min left until 24 Uhr.
        QTest::newRow("Ergänzen: ab 00.01 sind es 23 h 59 min") << ergaenzen << "0/24 0/59" << "von 00.01 Uhr bis 24 Uhr" << 23 << 59;
        QTest::newRow("Ergänzen: ab 23.59 sind es 0 h 1 min") << ergaenzen << "23/24 58/59" << "von 23.59 Uhr bis 24 Uhr" << 0 << 1;
        QTest::newRow("Ergänzen: ab 07.05 sind es 16 h 55 min") << ergaenzen << "7/24 4/59" << "von 07.05 Uhr bis 24 Uhr" << 16 << 55;
        QTest::newRow("Bruchteile: ein Viertel sind 0 h 15 min") << Groessenart::Bruchteile << "3/35" << "ein Viertel einer Stunde" << 0 << 15;
        // clang-format on
    }
    void aufgabeErwartetAntwort()
    {
        QFETCH(Groessenart, art);
        QFETCH(QString, ziehungen);
        // A mark set beforehand shows whether a task clears the order. The Bruchteile row draws
        // place 3, not 7, and so ends with two marks.
        reihe.benutzt[7] = true;
        skriptieren(zufall, ziehungen);
        const Zeitgroessenaufgabe a = aufgabe(art);
        QTEST(QString::fromStdString(a.text), "text");
        QTEST(a.antwort.stunden, "aufgstd");
        QTEST(a.antwort.minuten, "aufgmin");
        QCOMPARE(zufall.left(), std::size_t{0});
        QVERIFY(!a.neueReihenfolge);
        // Only a fraction task marks a fraction used.
        QCOMPARE(benutzte(a.reihe), art == Groessenart::Bruchteile ? 2 : 1);
        QVERIFY(a.reihe.benutzt[7]);
    }

    // Guards against a fraction coming twice within one order.
    void benutzterBruchteilWirdNeuGezogen()
    {
        reihe.benutzt[5] = true;
        // Place 5 is taken, so both draws of 5 are turned down and 7 is accepted. Two refusals in
        // a row show that the draw is repeated more than once.
        skriptieren(zufall, "5/35 5/35 7/35");
        const Zeitgroessenaufgabe a = aufgabe(Groessenart::Bruchteile);
        QCOMPARE(QString::fromStdString(a.text), QString::fromUtf8("zwei Fünftel einer Stunde"));
        QCOMPARE(zufall.drawn(), 3);
        QCOMPARE(benutzte(a.reihe), 2);
    }

    // Guards against a lost restart, or a restart that keeps the old marks or loses the
    // new one.
    void nachAllenBruchteilenNeueReihenfolge()
    {
        // With no free place left, no draw could be accepted, so the marks must be cleared before
        // drawing. The scripted 4 is then free again.
        reihe.benutzt.fill(true);
        zufall.pushBelow(4, 35);
        const Zeitgroessenaufgabe a = aufgabe(Groessenart::Bruchteile);
        QCOMPARE(QString::fromStdString(a.text), QString::fromUtf8("zwei Viertel einer Stunde"));
        QVERIFY(a.neueReihenfolge);
        QCOMPARE(benutzte(a.reihe), 1);
        QCOMPARE(a.reihe.text()[4], '1');
    }

    // Guards against repeats or gaps in the order, and against the restart coming
    // too early, too late or after the new task.
    void jedeReihenfolgeEnthaeltJedenBruchteilEinmal()
    {
        SystemRandom echt;
        // The 20 rounds share one order, so the restart is passed 19 times.
        for (int runde = 0; runde < 20; ++runde) {
            // Collects texts and not minutes, since fractions can share a value: "eine halbe
            // Stunde" and "zwei Viertel einer Stunde" are both 30 minutes.
            QSet<QString> texte;
            for (int i = 0; i < 35; ++i) {
                const int vorher = benutzte(reihe);
                const Zeitgroessenaufgabe a = zeitgroessenaufgabe(Groessenart::Bruchteile, reihe, echt);
                texte.insert(QString::fromStdString(a.text));
                // The first round begins with the fresh order from init(), so its first task must
                // not report a restart.
                if (i == 0 && runde > 0) {
                    QVERIFY(a.neueReihenfolge);
                    QCOMPARE(vorher, 35);
                } else {
                    QVERIFY(!a.neueReihenfolge);
                }
                reihe = a.reihe;
                QCOMPARE(benutzte(reihe), i + 1);
            }
            QCOMPARE(texte.size(), 35);
        }
    }

    // Guards against answers that cannot be set with the sliders, an Ergänzen task at
    // a full hour, or answers that do not add up.
    void stdMinUndErgaenzenGehenImmerAuf()
    {
        SystemRandom echt;
        const QRegularExpression minuten(QStringLiteral("^ (\\d+) Minuten$"));
        const QRegularExpression ergaenzen(QStringLiteral("^von (\\d\\d\\.\\d\\d) Uhr bis 24 Uhr$"));
        for (int i = 0; i < 3000; ++i) {
            const Zeitgroessenaufgabe s = zeitgroessenaufgabe(Groessenart::StdMin, reihe, echt);
            const auto a = minuten.match(QString::fromStdString(s.text));
            QVERIFY(a.hasMatch());
            const int v = a.captured(1).toInt();
            QVERIFY(v >= 100 && v <= 999);
            QVERIFY(s.antwort.stunden >= 0 && s.antwort.stunden <= 23);
            QVERIFY(s.antwort.minuten >= 0 && s.antwort.minuten <= 59);
            // The range checks above are needed beside this sum: 1 h 70 min would make 130 minutes
            // just as 2 h 10 min does.
            QCOMPARE(s.antwort.stunden * 60 + s.antwort.minuten, v);

            const Zeitgroessenaufgabe e = zeitgroessenaufgabe(Groessenart::Ergaenzen, reihe, echt);
            const auto b = ergaenzen.match(QString::fromStdString(e.text));
            QVERIFY(b.hasMatch());
            const int von = minutenAus(b.captured(1));
            QVERIFY(von > 0 && von < 24 * 60);
            QVERIFY2(von % 60 != 0, "the minute is never 00");
            QVERIFY(e.antwort.stunden >= 0 && e.antwort.stunden <= 23);
            // A start that is not on the hour leaves at least 1 minute. For 07.05 the sum below is
            // 425 + 16 * 60 + 55 = 1440.
            QVERIFY(e.antwort.minuten >= 1 && e.antwort.minuten <= 59);
            QCOMPARE(von + e.antwort.stunden * 60 + e.antwort.minuten, 24 * 60);
            QVERIFY(!s.neueReihenfolge && !e.neueReihenfolge);
        }
    }
};

// Nothing here uses a widget, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TstZeitgroessen)
#include "tst_zeitgroessen.moc"
