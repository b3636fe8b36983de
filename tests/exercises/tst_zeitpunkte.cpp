// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/zeitpunkte.h"
#include "tests/exercises/zeitrechnung_pruefung.h"
#include "tests/support/scripted_random.h"
#include "ui/random_source.h"

#include <QTest>

// Checks zeitpunktaufgabe and zeitpunktetitel for three levels and two operations. A task is start
// + span = end on the clock: plus shows the start on the left and asks for the end, minus shows
// the end on the right and asks for the start. Fixed rows script the draws and compare the boxes,
// the span and the time sought; a long run with SystemRandom hands the sums to pruefeZeitrechnung.
// init() replaces the script before each row.
class TstZeitpunkte : public QObject {
    Q_OBJECT

private:
    ScriptedRandom zufall;

private slots:
    void init() { zufall = ScriptedRandom{}; }

    // Guards against a caption that names the wrong level or operation.
    void titelNenntStufeUndRechenart_data()
    {
        QTest::addColumn<Stufe>("stufe");
        QTest::addColumn<Rechenart>("rechenart");
        QTest::addColumn<QString>("titel");
        QTest::newRow("leicht plus") << Stufe::leicht << Rechenart::plus << "Zeitpunkte (leicht+plus)";
        QTest::newRow("mittel minus") << Stufe::mittel << Rechenart::minus << "Zeitpunkte (mittel+minus)";
        QTest::newRow("schwer plus") << Stufe::schwer << Rechenart::plus << "Zeitpunkte (schwer+plus)";
        QTest::newRow("schwer minus") << Stufe::schwer << Rechenart::minus << "Zeitpunkte (schwer+minus)";
    }
    void titelNenntStufeUndRechenart()
    {
        QFETCH(Stufe, stufe);
        QFETCH(Rechenart, rechenart);
        QTEST(QString::fromStdString(zeitpunktetitel(stufe, rechenart)), "titel");
    }

    // Guards against a wrong draw order or range, a lost minute carry, a missing
    // midnight wrap, the given time in the wrong box, or the wrong time expected.
    void aufgabeZeigtGegebeneZeitUndErwartetDieFehlende_data()
    {
        // clang-format off
        QTest::addColumn<Stufe>("stufe");
        QTest::addColumn<Rechenart>("rechenart");
        // Draws as value/bound. leicht asks for hour, minute and span minutes, mittel for hour,
        // minute, span hours and span minutes. schwer asks for the span minutes before the span
        // hours, because the bound for the hours depends on whether the minutes carry.
        QTest::addColumn<QString>("ziehungen");
        // The box of the time sought reads "0.0", a plain 0 each for hour and minute, while a
        // given time has two digits each, as in "03.10".
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("rechts");
        QTest::addColumn<QString>("spanne");
        QTest::addColumn<int>("lsgstd");
        QTest::addColumn<int>("lsgmin");
        QTest::addColumn<int>("aufgstd");
        QTest::addColumn<int>("aufgmin");
        const Rechenart plus = Rechenart::plus;
        const Rechenart minus = Rechenart::minus;
        const Stufe leicht = Stufe::leicht;
        const Stufe mittel = Stufe::mittel;
        const Stufe schwer = Stufe::schwer;
        // The span minutes are the draw plus 5, so 10 gives 15. Start hours up to 22 and spans up
        // to 59 min end at 23.58 at the latest, so this level does not pass midnight.
        QTest::newRow("leicht plus: 22.50 + 15 min = 23.05")
            << leicht << plus << "22/23 50/60 10/55" << "22.50" << "0.0" << " 15 min" << 0 << 15 << 23 << 5;
        QTest::newRow("leicht minus: ? + 15 min = 23.05 ist 22.50")
            << leicht << minus << "22/23 50/60 10/55" << "0.0" << "23.05" << " 15 min" << 0 << 15 << 22 << 50;
        QTest::newRow("mittel plus: 12.45 + 2 h 25 min = 15.10")
            << mittel << plus << "12/20 45/60 2/11 20/55" << "12.45" << "0.0" << " 2 h 25 min" << 2 << 25 << 15 << 10;
        QTest::newRow("mittel minus: ? + 2 h 25 min = 15.10 ist 12.45")
            << mittel << minus << "12/20 45/60 2/11 20/55" << "0.0" << "15.10" << " 2 h 25 min" << 2 << 25 << 12 << 45;
        // The bound for the span hours is 23 minus the start hour, here 4. So even the largest
        // draws with a carry end on the same day.
        QTest::newRow("mittel plus: die meisten Stunden und ein Übertrag enden um 23.58")
            << mittel << plus << "19/20 59/60 3/4 54/55" << "19.59" << "0.0" << " 3 h 59 min" << 3 << 59 << 23 << 58;
        // schwer adds 4 to the hour draw, so 17 gives 21. 40 + 30 minutes carry, which makes 24 -
        // 21 - 1 = 2 the smallest span hour that reaches midnight. The draw 3 is added to it,
        // giving 5, and the bound is 24 - 2 = 22.
        QTest::newRow("schwer plus: 21.40 + 5 h 30 min = 03.10")
            << schwer << plus << "17/20 40/60 25/55 3/22" << "21.40" << "0.0" << " 5 h 30 min" << 5 << 30 << 3 << 10;
        QTest::newRow("schwer minus: ? + 5 h 30 min = 03.10 ist 21.40")
            << schwer << minus << "17/20 40/60 25/55 3/22" << "0.0" << "03.10" << " 5 h 30 min" << 5 << 30 << 21 << 40;
        // The carry alone reaches midnight, so the smallest span hour is 24 - 23 - 1 = 0. The span
        // text still names the 0 h, unlike on leicht.
        QTest::newRow("schwer plus: 23.50 + 0 h 15 min = 00.05")
            << schwer << plus << "19/20 50/60 10/55 0/24" << "23.50" << "0.0" << " 0 h 15 min" << 0 << 15 << 0 << 5;
        QTest::newRow("schwer minus: ? + 0 h 15 min = 00.05 ist 23.50")
            << schwer << minus << "19/20 50/60 10/55 0/24" << "0.0" << "00.05" << " 0 h 15 min" << 0 << 15 << 23 << 50;
        // Without a carry, start hour 4 needs at least 24 - 4 = 20 span hours, and the bound is 24
        // - 20 = 4.
        QTest::newRow("schwer plus: ohne Übertrag 24 - s Stunden, 04.00 + 20 h 5 min = 00.05")
            << schwer << plus << "0/20 0/60 0/55 0/4" << "04.00" << "0.0" << " 20 h 5 min" << 20 << 5 << 0 << 5;
        QTest::newRow("leicht plus: 00.00 + 5 min = 00.05")
            << leicht << plus << "0/23 0/60 0/55" << "00.00" << "0.0" << " 5 min" << 0 << 5 << 0 << 5;
        // clang-format on
    }
    void aufgabeZeigtGegebeneZeitUndErwartetDieFehlende()
    {
        QFETCH(Stufe, stufe);
        QFETCH(Rechenart, rechenart);
        QFETCH(QString, ziehungen);
        skriptieren(zufall, ziehungen);
        const Zeitpunktaufgabe a = zeitpunktaufgabe(stufe, rechenart, zufall);
        QCOMPARE(zufall.left(), std::size_t{0});
        QTEST(QString::fromStdString(aufgstdlinks(a) + "." + aufgminlinks(a)), "links");
        QTEST(QString::fromStdString(aufgstdrechts(a) + "." + aufgminrechts(a)), "rechts");
        QTEST(QString::fromStdString(a.spannetext), "spanne");
        QTEST(a.spanne.stunden, "lsgstd");
        QTEST(a.spanne.minuten, "lsgmin");
        QTEST(a.gesucht.stunden, "aufgstd");
        QTEST(a.gesucht.minuten, "aufgmin");
    }

    // Guards against tasks that leave the level's bounds or do not add up, over
    // many tasks with the program's own random numbers.
    void jedeAufgabeGehtAufDerUhrAuf_data()
    {
        QTest::addColumn<Stufe>("stufe");
        QTest::addColumn<Rechenart>("rechenart");
        for (const Rechenart r : {Rechenart::plus, Rechenart::minus}) {
            const char *art = r == Rechenart::plus ? "plus" : "minus";
            QTest::addRow("leicht %s", art) << Stufe::leicht << r;
            QTest::addRow("mittel %s", art) << Stufe::mittel << r;
            QTest::addRow("schwer %s", art) << Stufe::schwer << r;
        }
    }
    void jedeAufgabeGehtAufDerUhrAuf()
    {
        QFETCH(Stufe, stufe);
        QFETCH(Rechenart, rechenart);
        SystemRandom echt;
        for (int i = 0; i < 5000; ++i) {
            const Zeitpunktaufgabe a = zeitpunktaufgabe(stufe, rechenart, echt);
            const QString links = QString::fromStdString(aufgstdlinks(a) + "." + aufgminlinks(a));
            const QString rechts = QString::fromStdString(aufgstdrechts(a) + "." + aufgminrechts(a));
            const int antwort = a.gesucht.stunden * 60 + a.gesucht.minuten;
            const int lsgstd = a.spanne.stunden;
            const int lsgmin = a.spanne.minuten;
            // Needed because antwort hides a wrong split: 1 h 70 min and 2 h 10 min both make 130.
            QVERIFY(a.gesucht.minuten >= 0 && a.gesucht.minuten <= 59);
            // pruefeZeitrechnung takes the start before the span and the end after it. With plus
            // the answer is the end, with minus it is the start.
            if (rechenart == Rechenart::plus) {
                QCOMPARE(rechts, QStringLiteral("0.0"));
                pruefeZeitrechnung(stufe, minutenAus(links), lsgstd, lsgmin, antwort);
            } else {
                QCOMPARE(links, QStringLiteral("0.0"));
                pruefeZeitrechnung(stufe, antwort, lsgstd, lsgmin, minutenAus(rechts));
            }
            // A failed check inside pruefeZeitrechnung leaves that helper but not this function,
            // so without the return the loop would run on and could report thousands of failures.
            if (QTest::currentTestFailed())
                return;
            const QString spanne = stufe == Stufe::leicht
                                     ? QStringLiteral(" %1 min").arg(lsgmin)
                                     : QStringLiteral(" %1 h %2 min").arg(lsgstd).arg(lsgmin);
            QCOMPARE(QString::fromStdString(a.spannetext), spanne);
        }
    }
};

// No widgets are involved, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TstZeitpunkte)
#include "tst_zeitpunkte.moc"
