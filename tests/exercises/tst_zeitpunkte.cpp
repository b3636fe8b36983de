// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/modul1.h"
#include "core/modus.h"
#include "exercises/zeitpunkte.h"
#include "tests/exercises/zeitrechnung_pruefung.h"
#include "tests/support/scripted_random.h"
#include "ui/random_source.h"

#include <QTest>

class TstZeitpunkte : public QObject {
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

    // Guards against a caption that names the wrong level or operation.
    void titelNenntStufeUndRechenart_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("rechenart");
        QTest::addColumn<QString>("titel");
        QTest::newRow("leicht plus") << modus::punkteLeicht << rechenartPlus << "Zeitpunkte (leicht+plus)";
        QTest::newRow("mittel minus") << modus::punkteMittel << rechenartMinus << "Zeitpunkte (mittel+minus)";
        QTest::newRow("schwer plus") << modus::punkteSchwer << rechenartPlus << "Zeitpunkte (schwer+plus)";
        QTest::newRow("schwer minus") << modus::punkteSchwer << rechenartMinus << "Zeitpunkte (schwer+minus)";
        QTest::newRow("unknown level adds no word") << modus::keiner << rechenartPlus << "Zeitpunkte (+plus)";
    }
    void titelNenntStufeUndRechenart()
    {
        QFETCH(int, stufe);
        QFETCH(int, rechenart);
        m.modus = stufe;
        m.rechenart = rechenart;
        QTEST(QString::fromStdString(zeitpunktetitel(m)), "titel");
    }

    // Guards against a wrong draw order or range, a lost minute carry, a missing
    // midnight wrap, the given time in the wrong box, or the wrong time expected.
    void aufgabeZeigtGegebeneZeitUndErwartetDieFehlende_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("rechenart");
        QTest::addColumn<QString>("ziehungen");
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("rechts");
        QTest::addColumn<QString>("spanne");
        QTest::addColumn<int>("lsgstd");
        QTest::addColumn<int>("lsgmin");
        QTest::addColumn<int>("aufgstd");
        QTest::addColumn<int>("aufgmin");
        const int plus = rechenartPlus;
        const int minus = rechenartMinus;
        const int leicht = modus::punkteLeicht;
        const int mittel = modus::punkteMittel;
        const int schwer = modus::punkteSchwer;
        QTest::newRow("leicht plus: 22.50 + 15 min = 23.05")
            << leicht << plus << "22/23 50/60 10/55" << "22.50" << "0.0" << " 15 min" << 0 << 15 << 23 << 5;
        QTest::newRow("leicht minus: ? + 15 min = 23.05 is 22.50")
            << leicht << minus << "22/23 50/60 10/55" << "0.0" << "23.05" << " 15 min" << 0 << 15 << 22 << 50;
        QTest::newRow("mittel plus: 12.45 + 2 h 25 min = 15.10")
            << mittel << plus << "12/20 45/60 2/11 20/55" << "12.45" << "0.0" << " 2 h 25 min" << 2 << 25 << 15 << 10;
        QTest::newRow("mittel minus: ? + 2 h 25 min = 15.10 is 12.45")
            << mittel << minus << "12/20 45/60 2/11 20/55" << "0.0" << "15.10" << " 2 h 25 min" << 2 << 25 << 12 << 45;
        QTest::newRow("mittel plus: most hours and a carry still end at 23.58")
            << mittel << plus << "19/20 59/60 3/4 54/55" << "19.59" << "0.0" << " 3 h 59 min" << 3 << 59 << 23 << 58;
        QTest::newRow("schwer plus: 21.40 + 5 h 30 min = 03.10")
            << schwer << plus << "17/20 40/60 25/55 3/22" << "21.40" << "0.0" << " 5 h 30 min" << 5 << 30 << 3 << 10;
        QTest::newRow("schwer minus: ? + 5 h 30 min = 03.10 is 21.40")
            << schwer << minus << "17/20 40/60 25/55 3/22" << "0.0" << "03.10" << " 5 h 30 min" << 5 << 30 << 21 << 40;
        QTest::newRow("schwer plus: 23.50 + 0 h 15 min = 00.05")
            << schwer << plus << "19/20 50/60 10/55 0/24" << "23.50" << "0.0" << " 0 h 15 min" << 0 << 15 << 0 << 5;
        QTest::newRow("schwer minus: ? + 0 h 15 min = 00.05 is 23.50")
            << schwer << minus << "19/20 50/60 10/55 0/24" << "0.0" << "00.05" << " 0 h 15 min" << 0 << 15 << 23 << 50;
        QTest::newRow("schwer plus: no carry needs 24 - s hours, 04.00 + 20 h 5 min = 00.05")
            << schwer << plus << "0/20 0/60 0/55 0/4" << "04.00" << "0.0" << " 20 h 5 min" << 20 << 5 << 0 << 5;
        QTest::newRow("modus 51 counts as leicht")
            << modus::spannenLeicht << plus << "0/23 0/60 0/55" << "00.00" << "0.0" << " 5 min" << 0 << 5 << 0 << 5;
    }
    void aufgabeZeigtGegebeneZeitUndErwartetDieFehlende()
    {
        QFETCH(int, stufe);
        QFETCH(int, rechenart);
        QFETCH(QString, ziehungen);
        m.modus = stufe;
        m.rechenart = rechenart;
        skriptieren(zufall, ziehungen);
        const Zeitpunktanzeige a = zeitpunktaufgabe(m, zufall);
        QCOMPARE(zufall.left(), std::size_t{0});
        QTEST(QString::fromStdString(a.stdLinks + "." + a.minLinks), "links");
        QTEST(QString::fromStdString(a.stdRechts + "." + a.minRechts), "rechts");
        QTEST(QString::fromStdString(a.spanne), "spanne");
        QTEST(m.lsgstd, "lsgstd");
        QTEST(m.lsgmin, "lsgmin");
        QTEST(m.aufgstd, "aufgstd");
        QTEST(m.aufgmin, "aufgmin");
    }

    // Guards against tasks that leave the level's bounds or do not add up, over
    // many tasks with the program's own random numbers.
    void jedeAufgabeGehtAufDerUhrAuf_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("rechenart");
        for (const int r : {rechenartPlus, rechenartMinus}) {
            const char *art = r == rechenartPlus ? "plus" : "minus";
            QTest::addRow("leicht %s", art) << modus::punkteLeicht << r;
            QTest::addRow("mittel %s", art) << modus::punkteMittel << r;
            QTest::addRow("schwer %s", art) << modus::punkteSchwer << r;
        }
    }
    void jedeAufgabeGehtAufDerUhrAuf()
    {
        QFETCH(int, stufe);
        QFETCH(int, rechenart);
        const Stufe s = stufe == modus::punkteLeicht ? Stufe::leicht
                        : stufe == modus::punkteMittel ? Stufe::mittel
                                                       : Stufe::schwer;
        SystemRandom echt;
        m.modus = stufe;
        m.rechenart = rechenart;
        for (int i = 0; i < 5000; ++i) {
            const Zeitpunktanzeige a = zeitpunktaufgabe(m, echt);
            const QString links = QString::fromStdString(a.stdLinks + "." + a.minLinks);
            const QString rechts = QString::fromStdString(a.stdRechts + "." + a.minRechts);
            const int antwort = m.aufgstd * 60 + m.aufgmin;
            QVERIFY(m.aufgmin >= 0 && m.aufgmin <= 59);
            if (rechenart == rechenartPlus) {
                QCOMPARE(rechts, QStringLiteral("0.0"));
                pruefeZeitrechnung(s, minutenAus(links), m.lsgstd, m.lsgmin, antwort);
            } else {
                QCOMPARE(links, QStringLiteral("0.0"));
                pruefeZeitrechnung(s, antwort, m.lsgstd, m.lsgmin, minutenAus(rechts));
            }
            if (QTest::currentTestFailed())
                return;
            const QString spanne = s == Stufe::leicht
                                     ? QStringLiteral(" %1 min").arg(m.lsgmin)
                                     : QStringLiteral(" %1 h %2 min").arg(m.lsgstd).arg(m.lsgmin);
            QCOMPARE(QString::fromStdString(a.spanne), spanne);
        }
    }
};

QTEST_GUILESS_MAIN(TstZeitpunkte)
#include "tst_zeitpunkte.moc"
