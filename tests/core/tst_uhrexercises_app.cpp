// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/modus.h"
#include "exercises/form3.h"
#include "exercises/form8.h"
#include "tests/support/test_anwendung.h"
#include "ui/label.h"
#include "ui/scroll_bar.h"

#include <QPushButton>
#include <QTest>

namespace {
const std::string richtigText = "Die Aufgabe ist richtig gelöst!";

QString ausleseVon(Form1 &f)
{
    return f.Bezeichnung1->text() + "." + f.Bezeichnung2->text() + " " + f.Bezeichnung3->text()
           + "." + f.Bezeichnung4->text();
}
}  // namespace

class TestUhrexercisesApp : public QObject {
    Q_OBJECT
private slots:
    // Guards against the main window's auto-run turning the clock of "Uhr stellen" or
    // "Uhr lesen" behind the child's back, which would make right answers wrong.
    void autolaufBewegtDieUebungsuhrNicht_data();
    void autolaufBewegtDieUebungsuhrNicht();

    // Guards against a main clock that shows something else than the exercise's last clock
    // after "Abbruch".
    void abbruchZeigtDieZeitImHauptfenster_data();
    void abbruchZeigtDieZeitImHauptfenster();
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
    QTest::addColumn<bool>("stellen");
    QTest::addColumn<QString>("auslese");
    // Uhr stellen: seven o'clock, two hours and five minutes forward.
    QTest::newRow("Uhr stellen") << true << "09.05 21.05";
    // Uhr lesen: stunde 20, minute 10 left in the shared hands.
    QTest::newRow("Uhr lesen mit Nachmittagsstunde") << false << "11.20 23.20";
}

void TestUhrexercisesApp::abbruchZeigtDieZeitImHauptfenster()
{
    QFETCH(bool, stellen);
    QFETCH(QString, auslese);
    TestAnwendung t;
    t.form1().show();
    t.form1().move(140, 60);
    QTest::qWait(20);
    const QPoint hauptfenster = t.form1().geometry().topLeft();
    QWidget *screen = nullptr;
    if (stellen) {
        t.zufall.pushBelow(1, 24);
        t.zufall.pushBelow(1, 60);
        QTest::mouseClick(t.form1().Befehl10, Qt::LeftButton);
        QCOMPARE(t.m.modus, modus::uhrStellen);
        Form8 &f = t.app.form8();
        screen = &f;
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
    }
    QVERIFY(screen->isVisible());
    QVERIFY(!t.form1().isVisible());
    QCOMPARE(screen->geometry().topLeft(), hauptfenster);

    QTest::mouseClick(stellen ? t.app.form8().Befehl19 : t.app.form3().Befehl1, Qt::LeftButton);
    QCOMPARE(t.m.modus, modus::keiner);
    QVERIFY(!screen->isVisible());
    QVERIFY(t.form1().isVisible());
    QCOMPARE(ausleseVon(t.form1()), auslese);
}

QTEST_MAIN(TestUhrexercisesApp)
#include "tst_uhrexercises_app.moc"
