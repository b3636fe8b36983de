// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// Clicks that reach the program together: a quick double click, or clicks the child made
// while the program was busy. The window system hands them over all at once, so each is
// posted here before the event loop runs, to the main window as the desktop addresses it.
#include "exercises/form3.h"
#include "memory/memo.h"
#include "tests/support/named_child.h"
#include "tests/support/sichtbare_fenster.h"
#include "tests/support/test_anwendung.h"
#include "worksheets/form7.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

// A left click on `knopf`, handed to its window as the window system hands it over once
// the event loop runs. (Events made beforehand would share their point with each other.)
void klickEinreihen(QPushButton &knopf)
{
    QWindow *ziel = knopf.window()->windowHandle();
    const QPoint stelle = knopf.mapTo(knopf.window(), knopf.rect().center());
    QMetaObject::invokeMethod(
        ziel, [ziel, stelle] { QTest::mousePress(ziel, Qt::LeftButton, {}, stelle); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        ziel, [ziel, stelle] { QTest::mouseRelease(ziel, Qt::LeftButton, {}, stelle); },
        Qt::QueuedConnection);
}

// How often a window was shown and hidden by the program.
class Zeigezaehler : public QObject {
public:
    explicit Zeigezaehler(QWidget &w) { w.installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous())
            ++gezeigt;
        if (event->type() == QEvent::Hide && !event->spontaneous())
            ++verborgen;
        return false;
    }
    int gezeigt = 0;
    int verborgen = 0;
};

// While `w` is being shown, the event loop runs once, as when the desktop is slow to show it.
class EreignisseBeimZeigen : public QObject {
public:
    explicit EreignisseBeimZeigen(QWidget &w) { w.installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous() && !m_gelaufen) {
            m_gelaufen = true;
            QCoreApplication::processEvents();
        }
        return false;
    }

private:
    bool m_gelaufen = false;
};

// The main window on the screen, ready for the child's clicks.
bool gezeigt(TestAnwendung &a)
{
    a.zufall.continueEndlessly();
    a.form1().show();
    return QTest::qWaitForWindowExposed(&a.form1());
}

Aktivitaet aktivitaetVon(int befehl)
{
    switch (befehl) {
    case 11:
        return Aktivitaet::UhrLesen;
    case 10:
        return Aktivitaet::UhrStellen;
    case 13:
        return Aktivitaet::Zeitpunkte;
    case 14:
        return Aktivitaet::Zeitspannen;
    case 12:
        return Aktivitaet::Zeitgroessen;
    case 16:
        return Aktivitaet::Uhrmemory;
    default:
        return Aktivitaet::Blatt;
    }
}

}  // namespace

class TestSchnelleKlicks : public QObject {
    Q_OBJECT
private slots:
    // Guards against later clicks of a burst that reach the hidden main window and switch
    // again: the screen hidden and shown at once, which the window manager answers by dropping
    // it, so that every window vanishes; or the memory game dealt anew under the child's hand.
    void mehrereKlicksOeffnenDenBildschirmEinmal_data();
    void mehrereKlicksOeffnenDenBildschirmEinmal();

    // Guards against a burst over several menu buttons that opens one screen after the other
    // and leaves the child on the last.
    void klicksAufVerschiedeneKnoepfeOeffnenNurDenErsten();

    // Guards against a menu click that lands while the way back to the main window is still
    // being taken: the screen just hidden shown again at once.
    void klickWaehrendDerRueckkehrBleibtOhneWirkung();

    // Guards against a menu click that hides and shows again a screen already on the screen.
    void schonGezeigterBildschirmBleibtWieErIst();
};

void TestSchnelleKlicks::mehrereKlicksOeffnenDenBildschirmEinmal_data()
{
    // clang-format off
    QTest::addColumn<int>("befehl");
    QTest::addColumn<int>("klicks");
    const std::pair<const char *, int> knoepfe[] = {{"Uhr lesen", 11},   {"Uhr stellen", 10}, {"Zeitpunkte", 13},
                                                    {"Zeitspannen", 14}, {"Zeitgroessen", 12}, {"Uhrmemory", 16},
                                                    {"Blatt", 15}};
    for (const auto &[name, befehl] : knoepfe)
        for (int klicks : {2, 3})
            QTest::addRow("%s, %d Klicks", name, klicks) << befehl << klicks;
    // clang-format on
}

void TestSchnelleKlicks::mehrereKlicksOeffnenDenBildschirmEinmal()
{
    QFETCH(int, befehl);
    QFETCH(int, klicks);
    TestAnwendung a;
    Form1 &f = a.form1();
    QVERIFY(gezeigt(a));
    QPushButton &knopf = namedChild<QPushButton>(f, QStringLiteral("Befehl%1").arg(befehl));
    QWidget &bildschirm = a.app.bildschirm(aktivitaetVon(befehl));

    // What one click does, and back to the main window.
    int vorher = a.zufall.reseeds();
    klickEinreihen(knopf);
    QTRY_VERIFY(bildschirm.isVisible());
    const int einKlick = a.zufall.reseeds() - vorher;
    bildschirm.close();
    QVERIFY(f.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    Zeigezaehler zaehler(bildschirm);
    vorher = a.zufall.reseeds();
    for (int i = 0; i < klicks; ++i)
        klickEinreihen(knopf);
    QTRY_VERIFY(bildschirm.isVisible());
    QTest::qWait(50);

    QCOMPARE(sichtbareFenster(), QList<QWidget *>({&bildschirm}));
    QCOMPARE(zaehler.gezeigt, 1);
    QCOMPARE(zaehler.verborgen, 0);
    QCOMPARE(a.zufall.reseeds() - vorher, einKlick);
}

void TestSchnelleKlicks::klicksAufVerschiedeneKnoepfeOeffnenNurDenErsten()
{
    TestAnwendung a;
    Form1 &f = a.form1();
    QVERIFY(gezeigt(a));
    Zeigezaehler uhrLesen(a.app.form3());
    Zeigezaehler memo(a.app.memospiel());
    Zeigezaehler blatt(a.app.form7());

    klickEinreihen(*f.Befehl11);
    klickEinreihen(*f.Befehl16);
    klickEinreihen(*f.Befehl15);
    QTRY_VERIFY(!f.isVisible());
    QTest::qWait(50);

    QCOMPARE(sichtbareFenster(), QList<QWidget *>({&a.app.form3()}));
    QCOMPARE(uhrLesen.gezeigt, 1);
    QCOMPARE(uhrLesen.verborgen, 0);
    QCOMPARE(memo.gezeigt, 0);
    QCOMPARE(blatt.gezeigt, 0);
}

void TestSchnelleKlicks::klickWaehrendDerRueckkehrBleibtOhneWirkung()
{
    TestAnwendung a;
    Form1 &f = a.form1();
    QVERIFY(gezeigt(a));
    f.Befehl11->click();
    Form3 &uhrLesen = a.app.form3();
    QVERIFY(uhrLesen.isVisible());

    // The click reaches the main window while it is being shown again.
    EreignisseBeimZeigen langsam(f);
    Zeigezaehler zaehler(uhrLesen);
    klickEinreihen(*f.Befehl11);
    uhrLesen.close();
    QTest::qWait(50);

    QCOMPARE(sichtbareFenster(), QList<QWidget *>({&f}));
    QCOMPARE(zaehler.verborgen, 1);
    QCOMPARE(zaehler.gezeigt, 0);
}

void TestSchnelleKlicks::schonGezeigterBildschirmBleibtWieErIst()
{
    TestAnwendung a;
    Form1 &f = a.form1();
    QVERIFY(gezeigt(a));
    memo &spiel = a.app.memospiel();
    spiel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spiel));
    Zeigezaehler zaehler(spiel);
    const auto karten = a.m.zahl;
    const int vorher = a.zufall.reseeds();

    klickEinreihen(*f.Befehl16);
    QTest::qWait(50);

    QCOMPARE(zaehler.verborgen, 0);
    QCOMPARE(zaehler.gezeigt, 0);
    QVERIFY(a.m.zahl == karten);
    QCOMPARE(a.zufall.reseeds(), vorher);
    QVERIFY(f.isVisible());
}

QTEST_MAIN(TestSchnelleKlicks)
#include "tst_schnelle_klicks.moc"
