// Runs on a real X server with a window manager (scripts/with-desktop): frames,
// placement and activation are what a child's desktop does with our windows.
#include "tests/support/test_anwendung.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {
QWidget *sichtbaresFenster()
{
    QWidget *gefunden = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            if (gefunden)
                return nullptr;
            gefunden = w;
        }
    }
    return gefunden;
}
}  // namespace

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
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // The child has moved the main window somewhere.
    f.move(f.pos() + QPoint(37, 23));
    QTest::qWait(200);
    const QPoint platz = f.mapToGlobal(QPoint(0, 0));

    QPushButton *knoepfe[] = {f.Befehl10, f.Befehl11, f.Befehl12, f.Befehl13, f.Befehl14, f.Befehl15, f.Befehl16};
    QPushButton *knopf = knoepfe[befehl - 10];
    for (int besuch = 1; besuch <= 2; ++besuch) {
        QTest::mouseClick(knopf, Qt::LeftButton);
        QWidget *bildschirm = sichtbaresFenster();
        QVERIFY(bildschirm && bildschirm != &f);
        QVERIFY(QTest::qWaitForWindowExposed(bildschirm));
        QTRY_COMPARE(bildschirm->mapToGlobal(QPoint(0, 0)), platz);
        QTRY_VERIFY(bildschirm->isActiveWindow());

        bildschirm->close();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(sichtbaresFenster(), &f);
        QTRY_COMPARE(f.mapToGlobal(QPoint(0, 0)), platz);
        QTRY_VERIFY(f.isActiveWindow());
    }
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
