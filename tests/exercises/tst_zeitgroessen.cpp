// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/modul1.h"
#include "core/modus.h"
#include "exercises/zeitgroessen.h"
#include "tests/exercises/zeitrechnung_pruefung.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/scripted_random.h"
#include "ui/random_source.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>

class TstZeitgroessen : public QObject {
    Q_OBJECT

private:
    Modul1 m;
    ScriptedRandom zufall;
    RecordingMessageBoxes meldungen;

    QString aufgabe() { return QString::fromStdString(zeitgroessenaufgabe(m, zufall, meldungen)); }
    static int benutzte(const std::string &record) { return static_cast<int>(std::count(record.begin(), record.end(), '1')); }

private slots:
    void init()
    {
        m = Modul1{};
        zufall = ScriptedRandom{};
        meldungen.clear();
        reihenfolgeneu(m);
    }

    // Guards against a misspelt fraction, a missing " einer Stunde" or a wrong value.
    void bruchteilZeigtTextUndErwartetMinuten_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minuten");
        const struct {
            const char *text;
            int minuten;
        } zeilen[] = {
            {"eine halbe Stunde", 30}, {"ein Drittel einer Stunde", 20},
            {"zwei Drittel einer Stunde", 40}, {"ein Viertel einer Stunde", 15},
            {"zwei Viertel einer Stunde", 30}, {"drei Viertel einer Stunde", 45},
            {"ein Fünftel einer Stunde", 12}, {"zwei Fünftel einer Stunde", 24},
            {"drei Fünftel einer Stunde", 36}, {"vier Fünftel einer Stunde", 48},
            {"ein Sechstel einer Stunde", 10}, {"zwei Sechstel einer Stunde", 20},
            {"drei Sechstel einer Stunde", 30}, {"vier Sechstel einer Stunde", 40},
            {"fünf Sechstel einer Stunde", 50}, {"ein Zehntel einer Stunde", 6},
            {"zwei Zehntel einer Stunde", 12}, {"drei Zehntel einer Stunde", 18},
            {"vier Zehntel einer Stunde", 24}, {"fünf Zehntel einer Stunde", 30},
            {"sechs Zehntel einer Stunde", 36}, {"sieben Zehntel einer Stunde", 42},
            {"acht Zehntel einer Stunde", 48}, {"neun Zehntel einer Stunde", 54},
            {"ein Zwölftel einer Stunde", 5}, {"zwei Zwölftel einer Stunde", 10},
            {"drei Zwölftel einer Stunde", 15}, {"vier Zwölftel einer Stunde", 20},
            {"fünf Zwölftel einer Stunde", 25}, {"sechs Zwölftel einer Stunde", 30},
            {"sieben Zwölftel einer Stunde", 35}, {"acht Zwölftel einer Stunde", 40},
            {"neun Zwölftel einer Stunde", 45}, {"zehn Zwölftel einer Stunde", 50},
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
        m.modus = modus::bruchteile;
        zufall.pushBelow(k, 35);
        QCOMPARE(aufgabe(), text);
        QCOMPARE(m.aufgstd, 0);
        QCOMPARE(m.aufgmin, minuten);
        QCOMPARE(m.zeittext[static_cast<std::size_t>(k)], '1');
        QCOMPARE(benutzte(m.zeittext), 1);
    }

    // Guards against wrong hour/minute splitting, a wrong midnight complement, a
    // missing blank, or a foreign modus not falling back to the fractions.
    void aufgabeErwartetAntwort_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("ziehungen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("aufgstd");
        QTest::addColumn<int>("aufgmin");
        QTest::newRow("Std + Min: 100 minutes are 1 h 40 min") << modus::stdMin << "0/900" << " 100 Minuten" << 1 << 40;
        QTest::newRow("Std + Min: 999 minutes are 16 h 39 min") << modus::stdMin << "899/900" << " 999 Minuten" << 16 << 39;
        QTest::newRow("Std + Min: 345 minutes are 5 h 45 min") << modus::stdMin << "245/900" << " 345 Minuten" << 5 << 45;
        QTest::newRow("Ergänzen: from 00.01 are 23 h 59 min") << modus::ergaenzen << "0/24 0/59" << "von 00.01 Uhr bis 24 Uhr" << 23 << 59;
        QTest::newRow("Ergänzen: from 23.59 are 0 h 1 min") << modus::ergaenzen << "23/24 58/59" << "von 23.59 Uhr bis 24 Uhr" << 0 << 1;
        QTest::newRow("Ergänzen: from 07.05 are 16 h 55 min") << modus::ergaenzen << "7/24 4/59" << "von 07.05 Uhr bis 24 Uhr" << 16 << 55;
        QTest::newRow("modus 51 counts as Bruchteile") << modus::spannenLeicht << "3/35" << "ein Viertel einer Stunde" << 0 << 15;
        QTest::newRow("modus 0 counts as Bruchteile") << modus::keiner << "0/35" << "eine halbe Stunde" << 0 << 30;
    }
    void aufgabeErwartetAntwort()
    {
        QFETCH(int, art);
        QFETCH(QString, ziehungen);
        m.modus = art;
        skriptieren(zufall, ziehungen);
        QTEST(aufgabe(), "text");
        QTEST(m.aufgstd, "aufgstd");
        QTEST(m.aufgmin, "aufgmin");
        QCOMPARE(zufall.left(), std::size_t{0});
    }

    // Guards against a fraction coming twice within one order.
    void benutzterBruchteilWirdNeuGezogen()
    {
        m.modus = modus::bruchteile;
        m.zeittext[5] = '1';
        skriptieren(zufall, "5/35 5/35 7/35");
        QCOMPARE(aufgabe(), QString::fromUtf8("zwei Fünftel einer Stunde"));
        QCOMPARE(zufall.drawn(), 3);
        QCOMPARE(benutzte(m.zeittext), 2);
    }

    // Guards against a missing or misworded restart message, or the new order
    // starting before the child has closed it.
    void nachAllenBruchteilenErstMeldungDannNeueReihenfolge()
    {
        m.modus = modus::bruchteile;
        m.zeittext.assign(35, '1');
        std::string beimZeigen;
        meldungen.onShow = [&](const MessageBox &) { beimZeigen = m.zeittext; };
        zufall.pushBelow(4, 35);
        QCOMPARE(aufgabe(), QString::fromUtf8("zwei Viertel einer Stunde"));
        meldungen.onShow = nullptr;

        QCOMPARE(meldungen.count(), std::size_t{1});
        const MessageBox &box = meldungen.last();
        QCOMPARE(box.title, std::string("VEK-Uhr:  Bruchteile"));
        QCOMPARE(box.text, std::string("  Es wurden alle Aufgaben gelöst!\n\rDie Reihenfolge beginnt von vorne!"));
        QCOMPARE(box.buttons, MessageBox::Buttons::Ok);
        QCOMPARE(box.icon, MessageBox::Icon::None);
        QCOMPARE(benutzte(beimZeigen), 35);
        QCOMPARE(benutzte(m.zeittext), 1);
        QCOMPARE(m.zeittext[4], '1');
    }

    // Guards against an endless draw when the record holds some other text.
    void fremderDatensatzStartetReihenfolge()
    {
        m.modus = modus::bruchteile;
        m.zeittext = "07.05";
        zufall.pushBelow(0, 35);
        QCOMPARE(aufgabe(), QString::fromUtf8("eine halbe Stunde"));
        QCOMPARE(meldungen.count(), std::size_t{0});
        QCOMPARE(m.zeittext.size(), std::size_t{35});
        QCOMPARE(benutzte(m.zeittext), 1);
    }

    // Guards against repeats or gaps in the order, and against the restart coming
    // too early, too late or after the new task.
    void jedeReihenfolgeEnthaeltJedenBruchteilEinmal()
    {
        SystemRandom echt;
        m.modus = modus::bruchteile;
        for (int runde = 0; runde < 20; ++runde) {
            QSet<QString> texte;
            for (int i = 0; i < 35; ++i) {
                std::size_t vorher = meldungen.count();
                std::string record;
                meldungen.onShow = [&](const MessageBox &) { record = m.zeittext; };
                texte.insert(QString::fromStdString(zeitgroessenaufgabe(m, echt, meldungen)));
                if (i == 0 && runde > 0) {
                    QCOMPARE(meldungen.count(), vorher + 1);
                    QCOMPARE(benutzte(record), 35);
                } else {
                    QCOMPARE(meldungen.count(), vorher);
                }
                QCOMPARE(benutzte(m.zeittext), i + 1);
            }
            QCOMPARE(texte.size(), 35);
        }
        meldungen.onShow = nullptr;
    }

    // Guards against answers that cannot be set with the sliders, an Ergänzen task at
    // a full hour, or answers that do not add up.
    void stdMinUndErgaenzenGehenImmerAuf()
    {
        SystemRandom echt;
        const QRegularExpression minuten(QStringLiteral("^ (\\d+) Minuten$"));
        const QRegularExpression ergaenzen(QStringLiteral("^von (\\d\\d\\.\\d\\d) Uhr bis 24 Uhr$"));
        for (int i = 0; i < 3000; ++i) {
            m.modus = modus::stdMin;
            const auto a = minuten.match(QString::fromStdString(zeitgroessenaufgabe(m, echt, meldungen)));
            QVERIFY(a.hasMatch());
            const int v = a.captured(1).toInt();
            QVERIFY(v >= 100 && v <= 999);
            QVERIFY(m.aufgstd >= 0 && m.aufgstd <= 23);
            QVERIFY(m.aufgmin >= 0 && m.aufgmin <= 59);
            QCOMPARE(m.aufgstd * 60 + m.aufgmin, v);

            m.modus = modus::ergaenzen;
            const auto b = ergaenzen.match(QString::fromStdString(zeitgroessenaufgabe(m, echt, meldungen)));
            QVERIFY(b.hasMatch());
            const int von = minutenAus(b.captured(1));
            QVERIFY(von > 0 && von < 24 * 60);
            QVERIFY2(von % 60 != 0, "the minute is never 00");
            QVERIFY(m.aufgstd >= 0 && m.aufgstd <= 23);
            QVERIFY(m.aufgmin >= 1 && m.aufgmin <= 59);
            QCOMPARE(von + m.aufgstd * 60 + m.aufgmin, 24 * 60);
        }
        QCOMPARE(meldungen.count(), std::size_t{0});
    }
};

QTEST_GUILESS_MAIN(TstZeitgroessen)
#include "tst_zeitgroessen.moc"
