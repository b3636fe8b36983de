// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/modul1.h"
#include "core/modus.h"
#include "exercises/zeitspannen.h"
#include "tests/exercises/zeitrechnung_pruefung.h"
#include "tests/support/scripted_random.h"
#include "ui/random_source.h"

#include <QTest>

class TstZeitspannen : public QObject {
    Q_OBJECT

private:
    Modul1 m;
    ScriptedRandom zufall;

private slots:
    void init()
    {
        m = Modul1{};
        zufall = ScriptedRandom{};
    }

    // Guards against a wrong draw order or range, a lost minute carry, a missing
    // midnight wrap, or a start or end time written without leading zeros.
    void aufgabeZeigtAnfangUndEndeErwartetSpanne_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QString>("ziehungen");
        QTest::addColumn<QString>("anfang");
        QTest::addColumn<QString>("ende");
        QTest::addColumn<int>("lsgstd");
        QTest::addColumn<int>("lsgmin");
        const int leicht = modus::spannenLeicht;
        const int mittel = modus::spannenMittel;
        const int schwer = modus::spannenSchwer;
        QTest::newRow("leicht: 08.55 to 09.15 is 0 h 20 min") << leicht << "8/23 55/60 15/55" << "08.55" << "09.15" << 0 << 20;
        QTest::newRow("leicht: 22.50 to 23.05 is 0 h 15 min") << leicht << "22/23 50/60 10/55" << "22.50" << "23.05" << 0 << 15;
        QTest::newRow("mittel: 12.45 to 15.10 is 2 h 25 min") << mittel << "12/20 45/60 2/11 20/55" << "12.45" << "15.10" << 2 << 25;
        QTest::newRow("mittel: most hours and a carry end at 23.58") << mittel << "19/20 59/60 3/4 54/55" << "19.59" << "23.58" << 3 << 59;
        QTest::newRow("schwer: 21.40 to 03.10 is 5 h 30 min") << schwer << "17/20 40/60 25/55 3/22" << "21.40" << "03.10" << 5 << 30;
        QTest::newRow("schwer: 23.50 to 00.05 is 0 h 15 min") << schwer << "19/20 50/60 10/55 0/24" << "23.50" << "00.05" << 0 << 15;
        QTest::newRow("schwer: 23.50 to 23.49 is 23 h 59 min") << schwer << "19/20 50/60 54/55 23/24" << "23.50" << "23.49" << 23 << 59;
        QTest::newRow("modus 41 counts as leicht") << modus::punkteLeicht << "0/23 0/60 0/55" << "00.00" << "00.05" << 0 << 5;
    }
    void aufgabeZeigtAnfangUndEndeErwartetSpanne()
    {
        QFETCH(int, stufe);
        QFETCH(QString, ziehungen);
        QFETCH(QString, ende);
        m.modus = stufe;
        skriptieren(zufall, ziehungen);
        const Zeitspannenanzeige a = zeitspannenaufgabe(m, zufall);
        QCOMPARE(zufall.left(), std::size_t{0});
        QTEST(QString::fromStdString(a.anfang), "anfang");
        QCOMPARE(QString::fromStdString(a.ende), ende);
        QTEST(m.lsgstd, "lsgstd");
        QTEST(m.lsgmin, "lsgmin");
        // The task leaves the end time in aufgstd:aufgmin.
        QCOMPARE(m.aufgstd * 60 + m.aufgmin, minutenAus(ende));
    }

    // Guards against tasks that leave the level's bounds or do not add up, over
    // many tasks with the program's own random numbers.
    void jedeAufgabeGehtAufDerUhrAuf_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::newRow("leicht") << modus::spannenLeicht;
        QTest::newRow("mittel") << modus::spannenMittel;
        QTest::newRow("schwer") << modus::spannenSchwer;
    }
    void jedeAufgabeGehtAufDerUhrAuf()
    {
        QFETCH(int, stufe);
        const Stufe s = stufe == modus::spannenLeicht ? Stufe::leicht
                        : stufe == modus::spannenMittel ? Stufe::mittel
                                                        : Stufe::schwer;
        SystemRandom echt;
        m.modus = stufe;
        for (int i = 0; i < 5000; ++i) {
            const Zeitspannenanzeige a = zeitspannenaufgabe(m, echt);
            pruefeZeitrechnung(s, minutenAus(QString::fromStdString(a.anfang)), m.lsgstd, m.lsgmin,
                               minutenAus(QString::fromStdString(a.ende)));
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_GUILESS_MAIN(TstZeitspannen)
#include "tst_zeitspannen.moc"
