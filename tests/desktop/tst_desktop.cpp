// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// Runs on a real X server with a window manager (scripts/with-desktop): frames,
// placement and activation are what a child's desktop does with our windows.
#include "tests/desktop/desktop.h"
#include "tests/support/named_child.h"
#include "tests/support/test_anwendung.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace desktop;

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    // Guards against screens that open a title bar higher or lower than the main window,
    // a main window that creeps on every return, or one that comes back inactive.
    void bildschirmeOeffnenAmPlatzDesHauptfensters_data();
    void bildschirmeOeffnenAmPlatzDesHauptfensters();
};

void TestDesktop::bildschirmeOeffnenAmPlatzDesHauptfensters_data()
{
    QTest::addColumn<int>("befehl");
    QTest::newRow("Uhr lesen") << 11;
    QTest::newRow("Uhr stellen") << 10;
    QTest::newRow("Zeitpunkte") << 13;
    QTest::newRow("Zeitspannen") << 14;
    QTest::newRow("Zeitgroessen") << 12;
    QTest::newRow("Uhrmemory") << 16;
    QTest::newRow("Blatt") << 15;
}

void TestDesktop::bildschirmeOeffnenAmPlatzDesHauptfensters()
{
    QFETCH(int, befehl);
    TestAnwendung a;
    a.zufall.continueEndlessly();
    Form1 &f = a.form1();
    f.show();
    QVERIFY(ruhig(f));
    // The child has moved the main window somewhere.
    QVERIFY(verschieben(f, geraeteplatz(f) + QPoint(37, 23)));
    const QPoint platz = f.mapToGlobal(QPoint(0, 0));

    QPushButton *knopf = &namedChild<QPushButton>(f, QStringLiteral("Befehl%1").arg(befehl));
    for (int besuch = 1; besuch <= 2; ++besuch) {
        QTest::mouseClick(knopf, Qt::LeftButton);
        QWidget *bildschirm = sichtbaresFenster();
        QVERIFY(bildschirm && bildschirm != &f);
        QVERIFY(ruhig(*bildschirm));
        QTRY_COMPARE_WITH_TIMEOUT(bildschirm->mapToGlobal(QPoint(0, 0)), platz, geduld);
        QTRY_VERIFY_WITH_TIMEOUT(bildschirm->isActiveWindow(), geduld);

        bildschirm->close();
        QCOMPARE(sichtbaresFenster(), &f);
        QVERIFY(ruhig(f));
        QTRY_COMPARE_WITH_TIMEOUT(f.mapToGlobal(QPoint(0, 0)), platz, geduld);
        QTRY_VERIFY_WITH_TIMEOUT(f.isActiveWindow(), geduld);
    }
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
