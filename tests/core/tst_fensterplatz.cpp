// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren

// Where a window goes: on its place where it fits, otherwise moved just enough into the
// screen's available area, with its title bar always reachable.
#include "core/fensterplatz.h"

#include <QTest>

class TestFensterplatz : public QObject {
    Q_OBJECT
private slots:
    // Guards against windows pushed off the screen, moved further than needed, or moved
    // although they fit, and against a title bar lost above a small screen.
    void clientImBereich_data();
    void clientImBereich();

    // Guards against a first place from which the tallest screen, "Uhr lesen", has to be
    // moved away although the screen holds it, and against a main window started off the
    // screen where it cannot hold it.
    void startplatz_data();
    void startplatz();
};

void TestFensterplatz::clientImBereich_data()
{
    QTest::addColumn<QPoint>("client");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QRect>("bereich");
    QTest::addColumn<QPoint>("erwartet");
    const QSize fenster(434, 553);
    const QRect gross(0, 0, 1280, 1024);
    // The frame below: 1 pixel at the sides and the bottom, a 20-pixel title bar.
    QTest::newRow("fits where it is") << QPoint(300, 200) << fenster << gross << QPoint(300, 200);
    QTest::newRow("fits touching every edge") << QPoint(1, 20) << QSize(1278, 1003) << gross << QPoint(1, 20);
    QTest::newRow("over the right edge by one") << QPoint(846, 200) << fenster << gross << QPoint(845, 200);
    QTest::newRow("below the bottom edge") << QPoint(300, 621) << fenster << gross << QPoint(300, 470);
    QTest::newRow("off the bottom-right corner") << QPoint(1200, 1000) << fenster << gross << QPoint(845, 470);
    QTest::newRow("title bar above the top edge") << QPoint(300, 5) << fenster << gross << QPoint(300, 20);
    QTest::newRow("off the left edge") << QPoint(-100, 200) << fenster << gross << QPoint(1, 200);
    QTest::newRow("taller than the screen keeps its title bar")
        << QPoint(300, 200) << QSize(434, 582) << QRect(0, 0, 800, 600) << QPoint(300, 20);
    QTest::newRow("wider than the screen keeps its left edge")
        << QPoint(200, 50) << QSize(900, 400) << QRect(0, 0, 800, 600) << QPoint(1, 50);
    QTest::newRow("area below a panel on a second screen")
        << QPoint(3000, 900) << fenster << QRect(1280, 30, 1920, 1050) << QPoint(2765, 526);
}

void TestFensterplatz::clientImBereich()
{
    QFETCH(QPoint, client);
    QFETCH(QSize, groesse);
    QFETCH(QRect, bereich);
    QFETCH(QPoint, erwartet);
    QCOMPARE(::clientImBereich(client, groesse, QMargins(1, 20, 1, 1), bereich), erwartet);
}

void TestFensterplatz::startplatz_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<int>("hoechste");
    QTest::addColumn<QMargins>("rahmen");
    QTest::addColumn<QRect>("bereich");
    QTest::addColumn<QPoint>("erwartet");
    const QMargins rahmen(1, 20, 1, 1);
    // The main window and "Uhr lesen": 434 x 402 and 582 pixels high at 1.
    QTest::newRow("1920x1080 at 1.5: the tallest screen centred")
        << QSize(434, 402) << 582 << rahmen << QRect(0, 0, 1280, 720) << QPoint(423, 78);
    QTest::newRow("1024x600 at 0.8: the tallest screen centred")
        << QSize(347, 322) << 466 << rahmen << QRect(0, 0, 1024, 600) << QPoint(338, 76);
    QTest::newRow("frame not yet known")
        << QSize(434, 402) << 582 << QMargins() << QRect(0, 0, 1280, 1024) << QPoint(423, 221);
    QTest::newRow("area below a panel on a second screen")
        << QSize(434, 402) << 582 << rahmen << QRect(1280, 30, 1920, 1050) << QPoint(2023, 273);
    QTest::newRow("tallest screen fits without its frame: at the top")
        << QSize(434, 402) << 582 << rahmen << QRect(0, 0, 1024, 600) << QPoint(295, 20);
    QTest::newRow("1366x768 at 1.5, tallest screen too tall: the main window centred")
        << QSize(434, 402) << 582 << rahmen << QRect(0, 0, 910, 512) << QPoint(238, 55);
    QTest::newRow("tallest screen fits exactly")
        << QSize(434, 402) << 582 << rahmen << QRect(0, 0, 1024, 603) << QPoint(295, 20);
    QTest::newRow("main window taller than the screen keeps its title bar")
        << QSize(434, 402) << 582 << rahmen << QRect(0, 0, 533, 400) << QPoint(50, 20);
}

void TestFensterplatz::startplatz()
{
    QFETCH(QSize, groesse);
    QFETCH(int, hoechste);
    QFETCH(QMargins, rahmen);
    QFETCH(QRect, bereich);
    QFETCH(QPoint, erwartet);
    QCOMPARE(::startplatz(groesse, hoechste, rahmen, bereich), erwartet);
}

QTEST_MAIN(TestFensterplatz)
#include "tst_fensterplatz.moc"
