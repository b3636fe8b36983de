// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/zeitspannen.h"
#include "tests/exercises/zeitrechnung_pruefung.h"
#include "tests/support/scripted_random.h"
#include "ui/random_source.h"

#include <QTest>

// Checks the generated time-span tasks in two ways. Scripted draws pin down exact start, end and
// span values for chosen cases, including carries and midnight. Real random numbers then feed many
// tasks per level through the shared rule check, which recomputes the end from the displayed start
// and the span.
class TstZeitspannen : public QObject {
    Q_OBJECT

private:
    ScriptedRandom zufall;

private slots:
    // QTest runs this before every data row, so draws left over from a failed row cannot leak into
    // the next.
    void init() { zufall = ScriptedRandom{}; }

    // Guards against a wrong draw order or range, a lost minute carry, a missing
    // midnight wrap, or a start or end time written without leading zeros.
    void aufgabeZeigtAnfangUndEndeErwartetSpanne_data()
    {
        // clang-format off
        QTest::addColumn<Stufe>("stufe");
        QTest::addColumn<QString>("ziehungen");
        QTest::addColumn<QString>("anfang");
        QTest::addColumn<QString>("ende");
        QTest::addColumn<int>("lsgstd");
        QTest::addColumn<int>("lsgmin");
        const Stufe leicht = Stufe::leicht;
        const Stufe mittel = Stufe::mittel;
        const Stufe schwer = Stufe::schwer;
        // Hour 8, minute 55, then the span minus its minimum of 5: 15 + 5 = 20 minutes.
        QTest::newRow("leicht: 08.55 bis 09.15 sind 0 h 20 min") << leicht << "8/23 55/60 15/55" << "08.55" << "09.15" << 0 << 20;
        QTest::newRow("leicht: 22.50 bis 23.05 sind 0 h 15 min") << leicht << "22/23 50/60 10/55" << "22.50" << "23.05" << 0 << 15;
        // The third draw is the span's hours. Starting at 12 they may reach 22 - 12 = 10, hence a
        // range of 11.
        QTest::newRow("mittel: 12.45 bis 15.10 sind 2 h 25 min") << mittel << "12/20 45/60 2/11 20/55" << "12.45" << "15.10" << 2 << 25;
        QTest::newRow("mittel: die meisten Stunden und ein Übertrag enden um 23.58") << mittel << "19/20 59/60 3/4 54/55" << "19.59" << "23.58" << 3 << 59;
        // Hard starts begin at 4, so 17 means 21. With 30 minutes, 21.40 needs at least 2 hours to
        // pass midnight, leaving 2 to 23, a range of 22; drawing 3 gives 5.
        QTest::newRow("schwer: 21.40 bis 03.10 sind 5 h 30 min") << schwer << "17/20 40/60 25/55 3/22" << "21.40" << "03.10" << 5 << 30;
        QTest::newRow("schwer: 23.50 bis 00.05 sind 0 h 15 min") << schwer << "19/20 50/60 10/55 0/24" << "23.50" << "00.05" << 0 << 15;
        QTest::newRow("schwer: 23.50 bis 23.49 sind 23 h 59 min") << schwer << "19/20 50/60 54/55 23/24" << "23.50" << "23.49" << 23 << 59;
        QTest::newRow("leicht: 00.00 bis 00.05 sind 0 h 5 min") << leicht << "0/23 0/60 0/55" << "00.00" << "00.05" << 0 << 5;
        // clang-format on
    }
    void aufgabeZeigtAnfangUndEndeErwartetSpanne()
    {
        QFETCH(Stufe, stufe);
        QFETCH(QString, ziehungen);
        QFETCH(QString, ende);
        skriptieren(zufall, ziehungen);
        const Zeitspannenaufgabe a = zeitspannenaufgabe(stufe, zufall);
        // A task that takes fewer draws than scripted leaves some behind and fails here.
        QCOMPARE(zufall.left(), std::size_t{0});
        QTEST(QString::fromStdString(anfangzeigen(a)), "anfang");
        QCOMPARE(QString::fromStdString(endezeigen(a)), ende);
        QTEST(a.spanne.stunden, "lsgstd");
        QTEST(a.spanne.minuten, "lsgmin");
    }

    // Guards against tasks that leave the level's bounds or do not add up, over
    // many tasks with the program's own random numbers.
    void jedeAufgabeGehtAufDerUhrAuf_data()
    {
        QTest::addColumn<Stufe>("stufe");
        QTest::newRow("leicht") << Stufe::leicht;
        QTest::newRow("mittel") << Stufe::mittel;
        QTest::newRow("schwer") << Stufe::schwer;
    }
    void jedeAufgabeGehtAufDerUhrAuf()
    {
        QFETCH(Stufe, stufe);
        SystemRandom echt;
        for (int i = 0; i < 5000; ++i) {
            const Zeitspannenaufgabe a = zeitspannenaufgabe(stufe, echt);
            // Parsing the displayed texts also tests their format: a malformed end becomes -1 and
            // fails the range check.
            pruefeZeitrechnung(stufe, minutenAus(QString::fromStdString(anfangzeigen(a))), a.spanne.stunden,
                               a.spanne.minuten, minutenAus(QString::fromStdString(endezeigen(a))));
            // A failed check inside the helper returns only from the helper, so the loop must stop
            // itself.
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_GUILESS_MAIN(TstZeitspannen)
#include "tst_zeitspannen.moc"
