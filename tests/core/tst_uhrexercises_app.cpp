// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/uhr.h"
#include "core/modul1.h"
#include "core/modus.h"
#include "exercises/form3.h"
#include "exercises/form8.h"
#include "exercises/stufenspalte.h"
#include "tests/support/test_anwendung.h"
#include "ui/label.h"
#include "ui/picture_area.h"
#include "ui/scroll_bar.h"

#include <QPushButton>
#include <QTest>

namespace {
const std::string richtigText = "Die Aufgabe ist richtig gelöst!";

QString ausleseVon(Form1 &f)
{
    return f.Bezeichnung1->text() + "." + f.Bezeichnung2->text() + " " + f.Bezeichnung3->text() + "."
         + f.Bezeichnung4->text();
}
}  // namespace

class TestUhrexercisesApp : public QObject {
    Q_OBJECT
private slots:
    // Guards against the main window's auto-run turning the clock of "Uhr stellen" or
    // "Uhr lesen" behind the child's back, which would make right answers wrong.
    void autolaufBewegtDieUebungsuhrNicht_data();
    void autolaufBewegtDieUebungsuhrNicht();

    // Guards against a main clock that shows, or tells in its tooltip and to a screen
    // reader, something else than the exercise's last clock after "Abbruch"; and against an
    // exercise clock that gives its time away in a tooltip or description.
    void abbruchZeigtDieZeitImHauptfenster_data();
    void abbruchZeigtDieZeitImHauptfenster();

    // Guards against a level that one clock screen keeps from the other, and numerals that
    // reach the main window's face.
    void stufeGiltFuerBeideUebungenNichtFuerDieHauptuhr();
};

void TestUhrexercisesApp::autolaufBewegtDieUebungsuhrNicht_data()
{
    QTest::addColumn<bool>("stellen");
    QTest::addColumn<bool>("stundenlauf");
    QTest::newRow("Uhr stellen, Stunden laufen") << true << true;
    QTest::newRow("Uhr stellen, Minuten laufen") << true << false;
    QTest::newRow("Uhr lesen, Stunden laufen") << false << true;
    QTest::newRow("Uhr lesen, Minuten laufen") << false << false;
}

void TestUhrexercisesApp::autolaufBewegtDieUebungsuhrNicht()
{
    QFETCH(bool, stellen);
    QFETCH(bool, stundenlauf);
    TestAnwendung t;
    t.form1().show();
    QTest::mouseClick(stundenlauf ? t.form1().Befehl6 : t.form1().Befehl8, Qt::LeftButton);
    QVERIFY(t.form1().zeit1Laeuft());

    // Uhr stellen: target 7.00, met by the opening clock. Uhr lesen: a clock at 4.10.
    t.zufall.pushBelow(stellen ? 7 : 15, 24);
    t.zufall.pushBelow(stellen ? 0 : 20, 60);
    QTest::mouseClick(stellen ? t.form1().Befehl10 : t.form1().Befehl11, Qt::LeftButton);
    const int stunde = t.m.stunde;
    const int minute = t.m.minute;
    QTest::qWait(450);
    QCOMPARE(t.m.stunde, stunde);
    QCOMPARE(t.m.minute, minute);

    t.zufall.pushBelow(1, 24);
    t.zufall.pushBelow(1, 60);
    if (stellen) {
        QTest::mouseClick(t.app.form8().Befehl20, Qt::LeftButton);
    } else {
        t.app.form3().HBildlauf1->setValue(4);
        t.app.form3().HBildlauf2->setValue(10);
        QTest::mouseClick(t.app.form3().Befehl2, Qt::LeftButton);
    }
    QCOMPARE(t.meldungen.last().text, richtigText);

    // Back home the auto-run goes on where it was left on.
    QTest::mouseClick(stellen ? t.app.form8().Befehl19 : t.app.form3().Befehl1, Qt::LeftButton);
    QVERIFY(t.form1().zeit1Laeuft());
}

void TestUhrexercisesApp::abbruchZeigtDieZeitImHauptfenster_data()
{
    // clang-format off
    QTest::addColumn<bool>("stellen");
    QTest::addColumn<QString>("auslese");
    QTest::addColumn<QString>("satz");
    // Uhr stellen: seven o'clock, two hours and five minutes forward.
    QTest::newRow("Uhr stellen") << true << "09.05 21.05"
                                 << "Es ist fünf nach neun. Das ist neun Uhr fünf oder einundzwanzig Uhr fünf.";
    // Uhr lesen: stunde 20, minute 10 left in the shared hands.
    QTest::newRow("Uhr lesen mit Nachmittagsstunde")
        << false << "11.20 23.20" << "Es ist zwanzig nach elf. Das ist elf Uhr zwanzig oder dreiundzwanzig Uhr zwanzig.";
    // clang-format on
}

void TestUhrexercisesApp::abbruchZeigtDieZeitImHauptfenster()
{
    QFETCH(bool, stellen);
    QFETCH(QString, auslese);
    QFETCH(QString, satz);
    TestAnwendung t;
    t.form1().show();
    t.form1().move(140, 60);
    QTest::qWait(20);
    const QPoint hauptfenster = t.form1().geometry().topLeft();
    QWidget *screen = nullptr;
    PictureArea *uhr = nullptr;
    if (stellen) {
        t.zufall.pushBelow(1, 24);
        t.zufall.pushBelow(1, 60);
        QTest::mouseClick(t.form1().Befehl10, Qt::LeftButton);
        QCOMPARE(t.m.modus, modus::uhrStellen);
        Form8 &f = t.app.form8();
        screen = &f;
        uhr = f.Bild1;
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(f.Befehl3, Qt::LeftButton);
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(f.Befehl5, Qt::LeftButton);
    } else {
        t.zufall.pushBelow(20, 24);
        t.zufall.pushBelow(10, 60);
        QTest::mouseClick(t.form1().Befehl11, Qt::LeftButton);
        QCOMPARE(t.m.modus, modus::uhrLesen);
        screen = &t.app.form3();
        uhr = t.app.form3().Bild1;
    }
    QCOMPARE(uhr->toolTip(), QString());
    QCOMPARE(uhr->accessibleDescription(), QString());
    QVERIFY(screen->isVisible());
    QVERIFY(!t.form1().isVisible());
    QCOMPARE(screen->geometry().topLeft(), hauptfenster);

    QTest::mouseClick(stellen ? t.app.form8().Befehl19 : t.app.form3().Befehl1, Qt::LeftButton);
    QCOMPARE(t.m.modus, modus::keiner);
    QVERIFY(!screen->isVisible());
    QVERIFY(t.form1().isVisible());
    QCOMPARE(ausleseVon(t.form1()), auslese);
    QCOMPARE(t.form1().Bild1->toolTip(), satz);
    QCOMPARE(t.form1().Bild1->accessibleDescription(), satz);
    QCOMPARE(t.sprecher.count(), 0u);
}

void TestUhrexercisesApp::stufeGiltFuerBeideUebungenNichtFuerDieHauptuhr()
{
    TestAnwendung t;
    t.form1().show();
    t.zufall.pushBelow(20, 24);
    t.zufall.pushBelow(10, 60);
    QTest::mouseClick(t.form1().Befehl11, Qt::LeftButton);
    Form3 &lesen = t.app.form3();
    t.zufall.pushBelow(15, 24);
    t.zufall.pushBelow(1, 2);
    QTest::mouseClick(lesen.stufen->knopf(Uhrstufe::halbe), Qt::LeftButton);
    QVERIFY(lesen.uhr().ziffern());
    QTest::mouseClick(lesen.Befehl1, Qt::LeftButton);

    // The main clock at the last time of "Uhr ablesen", on its own face as always.
    QVERIFY(t.form1().isVisible());
    PictureArea bild(nullptr, 240, 240, 4455, 4455);
    Uhr(bild).zifferblattzeichnen({t.m.stunde, t.m.minute});
    QCOMPARE(t.form1().Bild1->image(), bild.image());

    t.zufall.pushBelow(9, 24);
    t.zufall.pushBelow(0, 2);
    QTest::mouseClick(t.form1().Befehl10, Qt::LeftButton);
    Form8 &stellen = t.app.form8();
    QVERIFY(stellen.isVisible());
    QVERIFY(stellen.stufen->knopf(Uhrstufe::halbe)->isChecked());
    QVERIFY(stellen.uhr().ziffern());
    QCOMPARE(stellen.Bezeichnung14->text(), QStringLiteral("09 . 00  Uhr"));
    QCOMPARE(t.zufall.left(), 0u);
}

QTEST_MAIN(TestUhrexercisesApp)
#include "tst_uhrexercises_app.moc"
