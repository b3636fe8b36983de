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
    // clang-format off
    QTest::addColumn<QPoint>("client");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QRect>("bereich");
    QTest::addColumn<QPoint>("erwartet");
    const QSize fenster(434, 553);
    const QRect gross(0, 0, 1280, 1024);
    // The frame below: 1 pixel at the sides and the bottom, a 20-pixel title bar.
    QTest::newRow("passt, wo es ist") << QPoint(300, 200) << fenster << gross << QPoint(300, 200);
    QTest::newRow("passt an allen Rändern anliegend") << QPoint(1, 20) << QSize(1278, 1003) << gross << QPoint(1, 20);
    QTest::newRow("eins über den rechten Rand") << QPoint(846, 200) << fenster << gross << QPoint(845, 200);
    QTest::newRow("unter dem unteren Rand") << QPoint(300, 621) << fenster << gross << QPoint(300, 470);
    QTest::newRow("über die Ecke unten rechts hinaus") << QPoint(1200, 1000) << fenster << gross << QPoint(845, 470);
    QTest::newRow("Titelleiste über dem oberen Rand") << QPoint(300, 5) << fenster << gross << QPoint(300, 20);
    QTest::newRow("über den linken Rand hinaus") << QPoint(-100, 200) << fenster << gross << QPoint(1, 200);
    QTest::newRow("höher als der Bildschirm behält die Titelleiste")
        << QPoint(300, 200) << QSize(434, 582) << QRect(0, 0, 800, 600) << QPoint(300, 20);
    QTest::newRow("breiter als der Bildschirm behält den linken Rand")
        << QPoint(200, 50) << QSize(900, 400) << QRect(0, 0, 800, 600) << QPoint(1, 50);
    QTest::newRow("Bereich unter einer Leiste auf einem zweiten Bildschirm")
        << QPoint(3000, 900) << fenster << QRect(1280, 30, 1920, 1050) << QPoint(2765, 526);
    // clang-format on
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
    QTest::newRow("1920x1080 bei 1.5: der höchste Bildschirm mittig")
        << QSize(434, 402) << 582 << rahmen << QRect(0, 0, 1280, 720) << QPoint(423, 78);
    QTest::newRow("1024x600 bei 0.8: der höchste Bildschirm mittig")
        << QSize(347, 322) << 466 << rahmen << QRect(0, 0, 1024, 600) << QPoint(338, 76);
    QTest::newRow("Rahmen noch unbekannt")
        << QSize(434, 402) << 582 << QMargins() << QRect(0, 0, 1280, 1024) << QPoint(423, 221);
    QTest::newRow("Bereich unter einer Leiste auf einem zweiten Bildschirm")
        << QSize(434, 402) << 582 << rahmen << QRect(1280, 30, 1920, 1050) << QPoint(2023, 273);
    QTest::newRow("höchster Bildschirm passt ohne Rahmen: oben")
        << QSize(434, 402) << 582 << rahmen << QRect(0, 0, 1024, 600) << QPoint(295, 20);
    QTest::newRow("1366x768 bei 1.5, höchster Bildschirm zu hoch: das Hauptfenster mittig")
        << QSize(434, 402) << 582 << rahmen << QRect(0, 0, 910, 512) << QPoint(238, 55);
    QTest::newRow("höchster Bildschirm passt genau")
        << QSize(434, 402) << 582 << rahmen << QRect(0, 0, 1024, 603) << QPoint(295, 20);
    QTest::newRow("Hauptfenster höher als der Bildschirm behält die Titelleiste")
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
