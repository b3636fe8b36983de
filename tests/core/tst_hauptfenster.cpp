// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/zeitworte.h"
#include "core/modus.h"
#include "core/zahltext.h"
#include "exercises/form3.h"
#include "exercises/form8.h"
#include "tests/support/named_child.h"
#include "tests/support/sichtbare_fenster.h"
#include "tests/support/test_anwendung.h"
#include "tests/support/zeigerstand.h"
#include "tests/support/zeigerziehen.h"
#include "ui/label.h"
#include "ui/picture_area.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {
QString ablesung(Form1 &f)
{
    return f.Bezeichnung1->text() + "." + f.Bezeichnung2->text() + " " + f.Bezeichnung3->text() + "."
         + f.Bezeichnung4->text();
}

enum Knopf { StdPlus, StdMinus, MinPlus, MinMinus };

// Every new tooltip of a widget, in order.
class Tooltips : public QObject {
public:
    explicit Tooltips(QWidget &w)
        : m_w(w)
    {
        w.installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTipChange)
            texte << m_w.toolTip();
        return false;
    }
    QStringList texte;

private:
    QWidget &m_w;
};

// A move of the mouse over `w` with no button held.
void schweben(QWidget *w, QPoint p)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(w, &e);
}

// What the main window shows of its clock and tells the other screens.
struct Uhrbild {
    int stunde, minute, zeigerstd, zeigermin;
    QString ablesung, tooltip, beschreibung;
    bool operator==(const Uhrbild &) const = default;
};

char *toString(const Uhrbild &u)
{
    return qstrdup(qPrintable(QStringLiteral("%1:%2 zeigt %3:%4, %5, \"%6\", \"%7\"")
                                  .arg(u.stunde)
                                  .arg(u.minute)
                                  .arg(u.zeigerstd)
                                  .arg(u.zeigermin)
                                  .arg(u.ablesung, u.tooltip, u.beschreibung)));
}

Uhrbild uhrbild(TestAnwendung &a)
{
    Form1 &f = a.form1();
    return {a.m.stunde,
            a.m.minute,
            a.m.zeigerstd,
            a.m.zeigermin,
            ablesung(f),
            f.Bild1->toolTip(),
            f.Bild1->accessibleDescription()};
}

// A path of (dial minute, share of the minute hand's length) on the main clock.
QList<QPoint> pfadAuf(Form1 &f, const QList<QPointF> &pfad)
{
    QList<QPoint> punkte;
    for (const QPointF &p : pfad)
        punkte << aufDemZifferblatt(*f.Bild1, f.uhr().geometrie(), p.x(), p.y());
    return punkte;
}

QList<QPointF> mitAbstand(const QList<double> &minuten, double anteil)
{
    QList<QPointF> pfad;
    for (const double m : minuten)
        pfad << QPointF(m, anteil);
    return pfad;
}

QPushButton *knopf(Form1 &f, int k)
{
    switch (k) {
    case StdPlus:
        return f.Befehl3;
    case StdMinus:
        return f.Befehl2;
    case MinPlus:
        return f.Befehl5;
    default:
        return f.Befehl4;
    }
}
}  // namespace

class TestHauptfenster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    // Guards against a start-up window of the wrong size or a clock not at half past seven.
    void startZeigtHalbAchtInFenstergroesse();

    // Guards against steps that jump, miss the carry or land on the wrong hour.
    void plusMinusStellenGenauEinenSchritt_data();
    void plusMinusStellenGenauEinenSchritt();

    // Guards against a clock that says another time than it shows, says it without a
    // click, or speaks at start.
    void klickAufDieUhrSagtWasSieZeigt_data();
    void klickAufDieUhrSagtWasSieZeigt();

    // Guards against a tooltip or a screen reader that tells a time the hands have left,
    // or that is set more than once a step.
    void beschreibungFolgtJedemSchritt_data();
    void beschreibungFolgtJedemSchritt();

    // Guards against an auto-run that steps the wrong hand, does not stop, or runs hidden.
    void autolaufDrehtStundenOderMinuten();
    void autolaufRuhtSolangeDasHauptfensterVerborgenIst();
    // Guards against "ein" restarting the running timer: a child who clicks "ein" again
    // and again, or switches the row, must see the clock go on at ten steps a second.
    void einWaehrendDesAutolaufsHaeltDenTakt_data();
    void einWaehrendDesAutolaufsHaeltDenTakt();

    // Guards against a menu button that leaves two windows or none, or tasks that repeat.
    void menueOeffnetGenauEinenBildschirm_data();
    void menueOeffnetGenauEinenBildschirm();
    // Guards against screens, and a main window coming back, partly off the screen, out of
    // reach of the mouse (without a window manager; tst_bildschirmrand has the desktop).
    void bildschirmeBleibenImBildschirm_data();
    void bildschirmeBleibenImBildschirm();

    // Guards against a dragged hand that ends elsewhere than the same number of clicks on
    // "plus" or "minus", goes the long way round, takes the farther of two hands, or leaves
    // the read-outs, the tooltip or the screen reader behind while it moves; with the mouse
    // and with a finger.
    void ziehenGleichtDenKnopfklicks_data();
    void ziehenGleichtDenKnopfklicks();

    // Guards against a second finger on the board that turns the other hand, or makes the
    // first one jump, while the first finger drags.
    void nurDerErsteFingerZieht();

    // Guards against a click on a hand that no longer says the time, or a drag that does.
    void klickOhneZiehenSagtDieZeit_data();
    void klickOhneZiehenSagtDieZeit();

    // Guards against the auto-run turning a hand out of the child's fingers, or one that
    // goes on after "aus" or stays off after "ein" once the hand is let go.
    void autolaufWartetSolangeEinZeigerGehaltenWird_data();
    void autolaufWartetSolangeEinZeigerGehaltenWird();

    // Guards against a cursor that does not show where a hand can be taken, or a hand
    // still closed after the release.
    void zeigerformZeigtGreifenUndHalten();

    // Guards against a task clock on "Uhr ablesen" that a child could turn to the answer.
    void uhrAblesenLaesstSichNichtZiehen();

    // Guards against ending without asking, English buttons, or "Nein" changing things.
    void endeFragtUndNeinAendertNichts();
    void endeMitJaBeendet();
    // Guards against a child stranded with no window after closing one by its frame.
    void schliessenAmRahmenFragtOderKehrtZurueck();

private:
    QPointingDevice *finger = nullptr;
    TestAnwendung *t = nullptr;
    TestAnwendung &neu();
};

TestAnwendung &TestHauptfenster::neu()
{
    delete t;
    t = new TestAnwendung;
    t->zufall.continueEndlessly();
    return *t;
}

void TestHauptfenster::initTestCase()
{
    finger = QTest::createTouchDevice();
}

void TestHauptfenster::cleanup()
{
    delete t;
    t = nullptr;
}

void TestHauptfenster::startZeigtHalbAchtInFenstergroesse()
{
    TestAnwendung &a = neu();
    a.form1().show();
    QCOMPARE(a.form1().windowTitle(), QStringLiteral("U h r"));
    QCOMPARE(a.form1().size(), QSize(6510 / 15, 6030 / 15));
    QCOMPARE(ablesung(a.form1()), QStringLiteral("07.30 19.30"));
    QCOMPARE(a.zufall.drawn(), 0);
}

void TestHauptfenster::plusMinusStellenGenauEinenSchritt_data()
{
    // clang-format off
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("knopf");
    QTest::addColumn<int>("klicks");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("nachher");
    QTest::newRow("Minute plus um 7:59 gibt 8:00") << 11 << 31 << int(MinPlus) << 1 << "07.59 19.59" << "08.00 20.00";
    QTest::newRow("Minute minus um 8:00 gibt 7:59") << 11 << 30 << int(MinMinus) << 1 << "08.00 20.00" << "07.59 19.59";
    QTest::newRow("Stunde plus um 12:15 gibt 1:15") << 7 << 15 << int(StdPlus) << 1 << "00.15 12.15" << "01.15 13.15";
    QTest::newRow("Stunde minus um 1:15 gibt 12:15") << 6 << 15 << int(StdMinus) << 1 << "01.15 13.15" << "00.15 12.15";
    QTest::newRow("Stunde plus über den Umbruch 0-11") << 0 << 30 << int(StdPlus) << 1 << "07.00 19.00" << "08.00 20.00";
    QTest::newRow("Stunde minus über den Umbruch 0-11") << 11 << 30 << int(StdMinus) << 1 << "08.00 20.00" << "07.00 19.00";
    QTest::newRow("sechzigmal Minute minus dreht eine Stunde zurück") << 0 << 0 << int(MinMinus) << 60 << "07.30 19.30" << "06.30 18.30";
    QTest::newRow("Stunde plus nach stunde 13") << 13 << 0 << int(StdPlus) << 1 << "06.30 18.30" << "07.30 19.30";
    QTest::newRow("Stunde minus nach stunde 13") << 13 << 0 << int(StdMinus) << 1 << "06.30 18.30" << "05.30 17.30";
    QTest::newRow("Stunde plus nach stunde 20") << 20 << 10 << int(StdPlus) << 1 << "11.20 23.20" << "00.20 12.20";
    QTest::newRow("Stunde minus nach stunde 20") << 20 << 10 << int(StdMinus) << 1 << "11.20 23.20" << "10.20 22.20";
    QTest::newRow("Stunde plus nach stunde -1") << -1 << 0 << int(StdPlus) << 1 << "08.30 20.30" << "09.30 21.30";
    // clang-format on
}

void TestHauptfenster::plusMinusStellenGenauEinenSchritt()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);
    QFETCH(int, knopf);
    QFETCH(int, klicks);
    QFETCH(QString, vorher);
    QFETCH(QString, nachher);
    TestAnwendung &a = neu();
    a.m.stunde = stunde;
    a.m.minute = minute;
    a.form1().show();
    QCOMPARE(ablesung(a.form1()), vorher);
    for (int i = 0; i < klicks; ++i)
        QTest::mouseClick(::knopf(a.form1(), knopf), Qt::LeftButton);
    QCOMPARE(ablesung(a.form1()), nachher);
    if (knopf == StdPlus || knopf == StdMinus)
        QVERIFY(a.m.stunde >= 0 && a.m.stunde <= 11);
    if (klicks == 60) {
        QCOMPARE(a.m.minute, minute);
        QCOMPARE(a.m.stunde, stunde + 1);
    }
}

void TestHauptfenster::klickAufDieUhrSagtWasSieZeigt_data()
{
    // clang-format off
    QTest::addColumn<int>("zeigerstd");
    QTest::addColumn<int>("zeigermin");
    QTest::addColumn<QString>("satz");
    QTest::newRow("halb acht wie beim Start")
        << 7 << 30 << "Es ist halb acht. Das ist sieben Uhr dreißig oder neunzehn Uhr dreißig.";
    QTest::newRow("zwölf Uhr") << 0 << 0 << "Es ist zwölf Uhr. Das ist null Uhr oder zwölf Uhr.";
    QTest::newRow("ein Uhr") << 1 << 0 << "Es ist ein Uhr. Das ist ein Uhr oder dreizehn Uhr.";
    QTest::newRow("halb eins") << 0 << 30 << "Es ist halb eins. Das ist null Uhr dreißig oder zwölf Uhr dreißig.";
    QTest::newRow("Viertel vor eins")
        << 0 << 45 << "Es ist Viertel vor eins. Das ist null Uhr fünfundvierzig oder zwölf Uhr fünfundvierzig.";
    QTest::newRow("fünf vor halb acht")
        << 7 << 25
        << "Es ist fünf vor halb acht. Das ist sieben Uhr fünfundzwanzig oder neunzehn Uhr fünfundzwanzig.";
    QTest::newRow("eine Minute vor zwölf")
        << 11 << 59
        << "Es ist eine Minute vor zwölf. Das ist elf Uhr neunundfünfzig oder dreiundzwanzig Uhr neunundfünfzig.";
    // clang-format on
}

void TestHauptfenster::klickAufDieUhrSagtWasSieZeigt()
{
    QFETCH(int, zeigerstd);
    QFETCH(int, zeigermin);
    QFETCH(QString, satz);
    TestAnwendung &a = neu();
    const Zeigerstand stand = zeigend(zeigerstd, zeigermin);
    a.m.stunde = stand.stunde;
    a.m.minute = stand.minute;
    Form1 &f = a.form1();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(a.sprecher.count(), 0u);
    QCOMPARE(f.Bild1->toolTip(), satz);
    QCOMPARE(f.Bild1->accessibleDescription(), satz);

    QTest::mouseClick(f.Bild1, Qt::RightButton, {}, f.Bild1->rect().center());
    QCOMPARE(a.sprecher.count(), 0u);
    QTest::mouseClick(f.Bild1, Qt::LeftButton, {}, f.Bild1->rect().center());
    QTest::mouseClick(f.Bild1, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(a.sprecher.count(), 2u);
    QCOMPARE(QString::fromStdString(a.sprecher.gesagt().front()), satz);
    QCOMPARE(QString::fromStdString(a.sprecher.last()), satz);
    // The buttons around the clock say nothing.
    QTest::mouseClick(f.Befehl5, Qt::LeftButton);
    QTest::mouseClick(f.Befehl4, Qt::LeftButton);
    QCOMPARE(a.sprecher.count(), 2u);
}

void TestHauptfenster::beschreibungFolgtJedemSchritt_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("minuten");  // what one step turns the clock by
    QTest::newRow("ein unter Minuten, echter Takt") << "Befehl8" << 1;
    QTest::newRow("ein unter Stunden, echter Takt") << "Befehl6" << 60;
    QTest::newRow("plus unter Minuten") << "Befehl5" << 1;
    QTest::newRow("minus unter Minuten") << "Befehl4" << -1;
    QTest::newRow("plus unter Stunden") << "Befehl3" << 60;
    QTest::newRow("minus unter Stunden") << "Befehl2" << -60;
}

void TestHauptfenster::beschreibungFolgtJedemSchritt()
{
    QFETCH(QString, knopf);
    QFETCH(int, minuten);
    constexpr int schritte = 4;
    TestAnwendung &a = neu();
    Form1 &f = a.form1();
    f.show();
    Tooltips tooltips(*f.Bild1);
    QPushButton &k = namedChild<QPushButton>(f, knopf);
    if (knopf == "Befehl8" || knopf == "Befehl6") {
        QTest::mouseClick(&k, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(tooltips.texte.size() >= schritte, 5000);
        QTest::mouseClick(f.Befehl9, Qt::LeftButton);  // "aus"
    } else {
        for (int i = 0; i < schritte; ++i)
            QTest::mouseClick(&k, Qt::LeftButton);
    }

    // One new text a step, each the time of that step, from half past seven on.
    QStringList erwartet;
    for (int i = 1; i <= tooltips.texte.size(); ++i) {
        const int zeit = ((7 * 60 + 30 + i * minuten) % 720 + 720) % 720;
        erwartet << QString::fromStdString(uhrsatz(zeit / 60, zeit % 60));
    }
    QCOMPARE(tooltips.texte, erwartet);
    QVERIFY(tooltips.texte.size() >= schritte);
    QCOMPARE(f.Bild1->toolTip(), erwartet.back());
    QCOMPARE(f.Bild1->accessibleDescription(), erwartet.back());
    QCOMPARE(QString::fromStdString(uhrsatz(a.m.zeigerstd, a.m.zeigermin)), erwartet.back());
    QCOMPARE(a.sprecher.count(), 0u);
}

void TestHauptfenster::autolaufDrehtStundenOderMinuten()
{
    TestAnwendung &a = neu();
    Form1 &f = a.form1();
    f.show();
    QVERIFY(!f.zeit1Laeuft());

    f.Befehl6->click();  // "ein" under "Stunden"
    QVERIFY(f.zeit1Laeuft());
    QStringList stunden;
    for (int i = 0; i < 12; ++i) {
        f.Zeit1_Timer();
        stunden << f.Bezeichnung1->text();
    }
    QCOMPARE(stunden.join(' '), QStringLiteral("08 09 10 11 00 01 02 03 04 05 06 07"));
    QCOMPARE(ablesung(f), QStringLiteral("07.30 19.30"));

    f.Befehl8->click();  // "ein" under "Minuten" switches the hand, the timer goes on
    QVERIFY(f.zeit1Laeuft());
    QCOMPARE(a.m.zeigerwahl, std::string("m"));
    for (int i = 0; i < 31; ++i)
        f.Zeit1_Timer();
    QCOMPARE(ablesung(f), QStringLiteral("08.01 20.01"));

    f.Befehl7->click();  // "aus", either row
    QVERIFY(!f.zeit1Laeuft());
    f.Zeit1_Timer();
    QCOMPARE(ablesung(f), QStringLiteral("08.01 20.01"));
    QCOMPARE(a.m.zeigerwahl, std::string("m"));

    // The real timer: "ein" runs at 100 ms.
    f.Befehl6->click();
    QTRY_COMPARE_WITH_TIMEOUT(f.Bezeichnung1->text(), QStringLiteral("09"), 2000);
    f.Befehl9->click();
    QVERIFY(!f.zeit1Laeuft());
}

void TestHauptfenster::autolaufRuhtSolangeDasHauptfensterVerborgenIst()
{
    TestAnwendung &a = neu();
    Form1 &f = a.form1();
    f.show();
    f.Befehl8->click();
    f.Befehl10->click();  // "Uhr stellen"
    QVERIFY(!f.isVisible());
    QVERIFY(!f.zeit1Laeuft());
    const int stunde = a.m.stunde, minute = a.m.minute;
    f.Zeit1_Timer();
    QCOMPARE(a.m.stunde, stunde);
    QCOMPARE(a.m.minute, minute);

    a.app.zurueckZumHauptfenster(a.app.form8());
    QVERIFY(f.zeit1Laeuft());
    const QString jetzt = ablesung(f);
    f.Zeit1_Timer();
    QVERIFY(ablesung(f) != jetzt);
}

void TestHauptfenster::einWaehrendDesAutolaufsHaeltDenTakt_data()
{
    // Rows clicked by turns, one click every 60 ms: quicker than a step.
    QTest::addColumn<QList<int>>("reihen");
    QTest::newRow("ein unter Minuten immer wieder") << QList<int>{8};
    QTest::newRow("ein unter Stunden immer wieder") << QList<int>{6};
    QTest::newRow("ein der anderen Reihe im Wechsel") << QList<int>{8, 6};
}

void TestHauptfenster::einWaehrendDesAutolaufsHaeltDenTakt()
{
    QFETCH(QList<int>, reihen);
    TestAnwendung &a = neu();
    Form1 &f = a.form1();
    f.show();
    const auto einKnopf = [&f](int reihe) { return reihe == 6 ? f.Befehl6 : f.Befehl8; };

    // Steps and clicks in the order they happened. A step is seen by watching the
    // hands; each click first looks, so no step is put after a click it came before.
    struct Ereignis {
        bool klick;
        bool stunde;  // the hand asked for or moved
    };
    QList<Ereignis> ereignisse;
    int schritte = 0;
    int stunde = a.m.stunde, minute = a.m.minute;
    const auto beobachten = [&] {
        if (a.m.minute != minute || a.m.stunde != stunde) {
            ereignisse.push_back({false, a.m.minute == minute});
            ++schritte;
        }
        stunde = a.m.stunde;
        minute = a.m.minute;
    };
    QTimer beobachter;
    beobachter.setTimerType(Qt::PreciseTimer);
    beobachter.setInterval(1);
    QObject::connect(&beobachter, &QTimer::timeout, beobachten);
    int n = 0;
    const auto klicken = [&] {
        beobachten();
        const int reihe = reihen[n++ % reihen.size()];
        ereignisse.push_back({true, reihe == 6});
        einKnopf(reihe)->click();
    };
    QTimer klicker;
    klicker.setTimerType(Qt::PreciseTimer);
    klicker.setInterval(60);
    QObject::connect(&klicker, &QTimer::timeout, klicken);

    QElapsedTimer uhr;
    uhr.start();
    beobachter.start();
    klicken();
    klicker.start();
    QTest::qWait(1000);
    klicker.stop();
    f.Befehl9->click();  // "aus"
    const qint64 dauer = uhr.elapsed();
    beobachten();
    beobachter.stop();

    // About ten steps a second; a loaded machine may drop a few ticks, never add any.
    QVERIFY2(schritte >= 6 && schritte <= dauer / 95 + 1,
             qPrintable(QStringLiteral("%1 steps in %2 ms").arg(schritte).arg(dauer)));
    // Each step turns the hand of the row clicked last before it.
    bool gewaehlt = false;
    for (const Ereignis &e : ereignisse) {
        if (e.klick)
            gewaehlt = e.stunde;
        else
            QCOMPARE(e.stunde, gewaehlt);
    }
}

void TestHauptfenster::ziehenGleichtDenKnopfklicks_data()
{
    QTest::addColumn<int>("zeigerstd");
    QTest::addColumn<int>("zeigermin");
    QTest::addColumn<QList<QPointF>>("pfad");
    QTest::addColumn<bool>("mitFinger");
    QTest::addColumn<int>("knopf");
    QTest::addColumn<int>("klicks");
    // On the minute hand at 0.8 of its length, on the hour hand at 0.55.
    const auto zeilen = [](bool f) {
        const char *mit = f ? " (Finger)" : " (Maus)";
        QTest::addRow("Minutenzeiger langsam vorwärts über zwölf%s", mit)
            << 7 << 50 << mitAbstand(bogen(50, 70, 0.5), 0.8) << f << int(MinPlus) << 20;
        QTest::addRow("Minutenzeiger langsam rückwärts über zwölf%s", mit)
            << 8 << 10 << mitAbstand(bogen(70, 50, 0.5), 0.8) << f << int(MinMinus) << 20;
        QTest::addRow("Minutenzeiger springt über das Zifferblatt, kürzer zurück%s", mit)
            << 7 << 30 << mitAbstand({30, 2}, 0.8) << f << int(MinMinus) << 28;
        QTest::addRow("Minutenzeiger springt genau eine halbe Runde vorwärts%s", mit)
            << 7 << 30 << mitAbstand({30, 0}, 0.8) << f << int(MinPlus) << 30;
        QTest::addRow("Stundenzeiger langsam vorwärts über zwölf%s", mit)
            << 10 << 0 << mitAbstand(bogen(50, 70, 1), 0.55) << f << int(StdPlus) << 4;
        QTest::addRow("Stundenzeiger langsam rückwärts über zwölf%s", mit)
            << 2 << 0 << mitAbstand(bogen(10, -10, 1), 0.55) << f << int(StdMinus) << 4;
        // 12:02: the hands two minutes apart, both within reach of the press.
        QTest::addRow("beide nah, der Minutenzeiger näher%s", mit)
            << 0 << 2 << mitAbstand(bogen(1.5, 10, 0.5), 0.6) << f << int(MinPlus) << 8;
        QTest::addRow("beide nah, der Stundenzeiger näher%s", mit)
            << 0 << 2 << mitAbstand(bogen(0.5, 15.2, 1), 0.6) << f << int(StdPlus) << 3;
        QTest::addRow("losgelassen außerhalb der Uhr%s", mit)
            << 7 << 50 << mitAbstand(bogen(50, 57, 0.5), 0.8) + QList<QPointF>{{60, 1.3}, {65, 1.8}} << f
            << int(MinPlus) << 15;
    };
    zeilen(false);
    zeilen(true);
}

void TestHauptfenster::ziehenGleichtDenKnopfklicks()
{
    QFETCH(int, zeigerstd);
    QFETCH(int, zeigermin);
    QFETCH(QList<QPointF>, pfad);
    QFETCH(bool, mitFinger);
    QFETCH(int, knopf);
    QFETCH(int, klicks);
    const Zeigerstand start = zeigend(zeigerstd, zeigermin);
    const auto oeffnen = [&]() -> TestAnwendung & {
        TestAnwendung &a = neu();
        a.m.stunde = start.stunde;
        a.m.minute = start.minute;
        a.form1().show();
        return a;
    };
    TestAnwendung &a = oeffnen();
    Form1 &f = a.form1();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QList<QPoint> punkte = pfadAuf(f, pfad);
    QVERIFY(!f.Bild1->rect().contains(pfadAuf(f, {{0, 1.8}}).front()));
    // Every move shows the time in digits and words at once.
    int zuege = 0;
    ziehen(f.Bild1, punkte, mitFinger ? finger : nullptr, [&] {
        ++zuege;
        const QString satz = QString::fromStdString(uhrsatz(a.m.zeigerstd, a.m.zeigermin));
        QCOMPARE(Ablesung({a.m.zeigerstd, a.m.zeigermin}), ablesen(a.m.stunde, a.m.minute));
        const std::string minute = zweistellig(a.m.zeigermin);
        QCOMPARE(ablesung(f), QString::fromStdString(zweistellig(a.m.zeigerstd) + "." + minute + " "
                                                     + zahltext(a.m.zeigerstd + 12) + "." + minute));
        QCOMPARE(f.Bild1->toolTip(), satz);
        QCOMPARE(f.Bild1->accessibleDescription(), satz);
    });
    QCOMPARE(zuege, punkte.size() - 1);
    const Uhrbild gezogen = uhrbild(a);
    QCOMPARE(a.sprecher.count(), 0u);
    QCOMPARE(f.Bild1->cursor().shape() == Qt::ClosedHandCursor, false);

    TestAnwendung &b = oeffnen();
    for (int i = 0; i < klicks; ++i)
        QTest::mouseClick(::knopf(b.form1(), knopf), Qt::LeftButton);
    QCOMPARE(gezogen, uhrbild(b));
}

void TestHauptfenster::nurDerErsteFingerZieht()
{
    TestAnwendung &a = neu();
    const Zeigerstand start = zeigend(10, 0);
    a.m.stunde = start.stunde;
    a.m.minute = start.minute;
    Form1 &f = a.form1();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const Uhrgeometrie &g = f.uhr().geometrie();
    PictureArea *bild = f.Bild1;
    // 10:00: the first finger on the minute hand at twelve, a second on the hour hand at ten.
    QTest::touchEvent(bild, finger)
        .press(0, aufDemZifferblatt(*bild, g, 0, 0.8), bild)
        .press(1, aufDemZifferblatt(*bild, g, 50, 0.55), bild);
    for (const double m : bogen(1, 10, 1))
        QTest::touchEvent(bild, finger)
            .move(0, aufDemZifferblatt(*bild, g, m, 0.8), bild)
            .move(1, aufDemZifferblatt(*bild, g, 50 - m, 0.55), bild);
    QTest::touchEvent(bild, finger)
        .release(0, aufDemZifferblatt(*bild, g, 10, 0.8), bild)
        .release(1, aufDemZifferblatt(*bild, g, 40, 0.55), bild);
    QCOMPARE(ablesung(f), QStringLiteral("10.10 22.10"));
}

void TestHauptfenster::klickOhneZiehenSagtDieZeit_data()
{
    QTest::addColumn<QList<QPoint>>("versatz");  // from the press on the minute hand
    QTest::addColumn<bool>("mitFinger");
    QTest::addColumn<bool>("gesagt");
    for (const bool f : {false, true}) {
        const char *mit = f ? " (Finger)" : " (Maus)";
        QTest::addRow("Klick auf den Minutenzeiger%s", mit) << QList<QPoint>{{0, 0}} << f << true;
        QTest::addRow("Wackeln unter der Ziehweite%s", mit)
            << QList<QPoint>{{2, 1}, {3, 3}, {1, 2}} << f << true;
        QTest::addRow("Ziehen%s", mit) << QList<QPoint>{{10, 5}, {25, 10}, {40, 20}} << f << false;
    }
}

void TestHauptfenster::klickOhneZiehenSagtDieZeit()
{
    QFETCH(QList<QPoint>, versatz);
    QFETCH(bool, mitFinger);
    QFETCH(bool, gesagt);
    TestAnwendung &a = neu();
    Form1 &f = a.form1();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Half past seven: the minute hand straight down.
    const QPoint druck = aufDemZifferblatt(*f.Bild1, f.uhr().geometrie(), 30, 0.7);
    QList<QPoint> pfad{druck};
    for (const QPoint &v : versatz)
        pfad << druck + v;
    ziehen(f.Bild1, pfad, mitFinger ? finger : nullptr);
    QCOMPARE(a.sprecher.count(), gesagt ? 1u : 0u);
    if (gesagt) {
        QCOMPARE(ablesung(f), QStringLiteral("07.30 19.30"));
        QCOMPARE(QString::fromStdString(a.sprecher.last()),
                 QStringLiteral("Es ist halb acht. Das ist sieben Uhr dreißig oder neunzehn Uhr dreißig."));
    } else {
        QVERIFY(ablesung(f) != QStringLiteral("07.30 19.30"));
    }
}

void TestHauptfenster::autolaufWartetSolangeEinZeigerGehaltenWird_data()
{
    QTest::addColumn<bool>("vorher");   // the auto-run on before the press
    QTest::addColumn<int>("waehrend");  // the button clicked while the hand is held, 0: none
    QTest::addColumn<bool>("nachher");  // on after the release
    QTest::newRow("an, bleibt an") << true << 0 << true;
    QTest::newRow("aus während des Haltens") << true << 9 << false;
    QTest::newRow("ein während des Haltens") << false << 8 << true;
    QTest::newRow("aus der anderen Reihe während des Haltens") << true << 7 << false;
}

void TestHauptfenster::autolaufWartetSolangeEinZeigerGehaltenWird()
{
    QFETCH(bool, vorher);
    QFETCH(int, waehrend);
    QFETCH(bool, nachher);
    TestAnwendung &a = neu();
    Form1 &f = a.form1();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    if (vorher)
        f.Befehl8->click();  // "ein" under "Minuten"
    const QPoint druck = aufDemZifferblatt(*f.Bild1, f.uhr().geometrie(), 30, 0.7);
    QTest::mousePress(f.Bild1, Qt::LeftButton, {}, druck);
    QTest::mouseMove(f.Bild1, aufDemZifferblatt(*f.Bild1, f.uhr().geometrie(), 33, 0.7));
    const Zeigerstand gehalten{a.m.stunde, a.m.minute};
    QCOMPARE(ablesen(gehalten), (Ablesung{7, 33}));
    if (waehrend)
        namedChild<QPushButton>(f, QStringLiteral("Befehl%1").arg(waehrend)).click();
    for (int i = 0; i < 3; ++i)
        f.Zeit1_Timer();
    // The real timer too: a few of its ticks while the child holds the hand.
    QTest::qWait(350);
    QCOMPARE((Zeigerstand{a.m.stunde, a.m.minute}), gehalten);
    QCOMPARE(f.autolaufEin(), nachher);

    QTest::mouseRelease(f.Bild1, Qt::LeftButton, {},
                        aufDemZifferblatt(*f.Bild1, f.uhr().geometrie(), 33, 0.7));
    QCOMPARE(f.zeit1Laeuft(), nachher);
    f.Zeit1_Timer();
    QCOMPARE((Zeigerstand{a.m.stunde, a.m.minute}) != gehalten, nachher);
    QCOMPARE(a.sprecher.count(), 0u);
}

void TestHauptfenster::zeigerformZeigtGreifenUndHalten()
{
    TestAnwendung &a = neu();
    Form1 &f = a.form1();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const Uhrgeometrie &g = f.uhr().geometrie();
    const auto form = [&f] { return f.Bild1->cursor().shape(); };
    QCOMPARE(form(), Qt::PointingHandCursor);
    // Half past seven: over the minute hand, then beside it, farther than 12 pixels.
    const QPoint aufDemZeiger = aufDemZifferblatt(*f.Bild1, g, 30, 0.7);
    schweben(f.Bild1, aufDemZeiger + QPoint(11, 0));
    QCOMPARE(form(), Qt::OpenHandCursor);
    schweben(f.Bild1, aufDemZeiger + QPoint(14, 0));
    QCOMPARE(form(), Qt::PointingHandCursor);
    schweben(f.Bild1, aufDemZeiger);
    QCOMPARE(form(), Qt::OpenHandCursor);
    QTest::mousePress(f.Bild1, Qt::LeftButton, {}, aufDemZeiger);
    QCOMPARE(form(), Qt::ClosedHandCursor);
    const QPoint bei20 = aufDemZifferblatt(*f.Bild1, g, 20, 0.7);
    QTest::mouseMove(f.Bild1, bei20);
    QCOMPARE(form(), Qt::ClosedHandCursor);
    QTest::mouseRelease(f.Bild1, Qt::LeftButton, {}, bei20);
    QCOMPARE(ablesung(f), QStringLiteral("07.20 19.20"));
    QCOMPARE(form(), Qt::OpenHandCursor);
    schweben(f.Bild1, aufDemZifferblatt(*f.Bild1, g, 45, 0.7));
    QCOMPARE(form(), Qt::PointingHandCursor);
}

void TestHauptfenster::uhrAblesenLaesstSichNichtZiehen()
{
    TestAnwendung &a = neu();
    a.form1().show();
    a.form1().Befehl11->click();  // "Uhr lesen"
    Form3 &uhrlesen = a.app.form3();
    QVERIFY(uhrlesen.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&uhrlesen));
    const Zeigerstand aufgabe = uhrlesen.uhr().stand();
    const Uhrgeometrie &g = uhrlesen.uhr().geometrie();
    const double zeigt = ablesen(aufgabe).zeigermin;
    for (QPointingDevice *geraet : {static_cast<QPointingDevice *>(nullptr), finger}) {
        QList<QPoint> pfad;
        for (const double m : bogen(zeigt, zeigt + 20, 1))
            pfad << aufDemZifferblatt(*uhrlesen.Bild1, g, m, 0.8);
        ziehen(uhrlesen.Bild1, pfad, geraet);
        QCOMPARE(uhrlesen.uhr().stand(), aufgabe);
    }
    QCOMPARE(uhrlesen.Bild1->cursor().shape() == Qt::OpenHandCursor, false);
}

void TestHauptfenster::menueOeffnetGenauEinenBildschirm_data()
{
    QTest::addColumn<int>("befehl");
    QTest::addColumn<QString>("titel");
    QTest::newRow("Uhr lesen") << 11 << "Uhr ablesen";
    QTest::newRow("Uhr stellen") << 10 << "Uhr stellen";
    QTest::newRow("Zeitpunkte") << 13 << "Zeitpunkte (leicht+plus)";
    QTest::newRow("Zeitspannen") << 14 << "Zeitspannen (leicht)";
    QTest::newRow("Zeitgroessen") << 12 << "Zeitgrößen (Bruchteile)";
    QTest::newRow("Uhrmemory") << 16 << "Memospiel";
    QTest::newRow("Blatt") << 15 << "Arbeitsblatt";
}

void TestHauptfenster::menueOeffnetGenauEinenBildschirm()
{
    QFETCH(int, befehl);
    QFETCH(QString, titel);
    TestAnwendung &a = neu();
    Form1 &f = a.form1();
    f.show();
    f.move(40, 30);
    QPushButton &knopf = namedChild<QPushButton>(f, QStringLiteral("Befehl%1").arg(befehl));
    for (int besuch = 1; besuch <= 2; ++besuch) {
        const int vorher = a.zufall.reseeds();
        QTest::mouseClick(&knopf, Qt::LeftButton);
        // The worksheet re-seeds once more before it draws its numbers.
        QVERIFY(a.zufall.reseeds() > vorher);
        const QList<QWidget *> sichtbar = sichtbareFenster();
        QCOMPARE(sichtbar.size(), 1);
        QCOMPARE(sichtbar.front()->windowTitle(), titel);
        QCOMPARE(sichtbar.front()->pos(), f.pos());
        QVERIFY(a.meldungen.shown().empty());
        // Back by the frame's close control.
        sichtbar.front()->close();
        QCOMPARE(sichtbareFenster(), QList<QWidget *>({&f}));
        if (befehl != 16)
            QCOMPARE(a.m.modus, modus::keiner);
    }
}

void TestHauptfenster::bildschirmeBleibenImBildschirm_data()
{
    QTest::addColumn<QPoint>("verschoben");
    QTest::newRow("Hauptfenster in der Ecke unten rechts") << QPoint(0, 0);
    QTest::newRow("Hauptfenster halb über die Ecke unten rechts hinaus") << QPoint(217, 201);
}

void TestHauptfenster::bildschirmeBleibenImBildschirm()
{
    QFETCH(QPoint, verschoben);
    TestAnwendung &a = neu();
    Form1 &f = a.form1();
    f.show();
    const QRect bereich = f.screen()->availableGeometry();
    f.move(bereich.bottomRight() - QPoint(f.frameGeometry().width(), f.frameGeometry().height())
           + QPoint(1, 1) + verschoben);
    QPushButton *menue[] = {f.Befehl11, f.Befehl10, f.Befehl13, f.Befehl14,
                            f.Befehl12, f.Befehl16, f.Befehl15};
    for (QPushButton *knopf : menue) {
        knopf->click();
        const QList<QWidget *> sichtbar = sichtbareFenster();
        QCOMPARE(sichtbar.size(), 1);
        QVERIFY2(bereich.contains(sichtbar.front()->frameGeometry()),
                 qPrintable(sichtbar.front()->windowTitle()));
        sichtbar.front()->close();
        QCOMPARE(sichtbareFenster(), QList<QWidget *>({&f}));
        QVERIFY(bereich.contains(f.frameGeometry()));
    }
}

void TestHauptfenster::endeFragtUndNeinAendertNichts()
{
    TestAnwendung &a = neu();
    Form1 &f = a.form1();
    f.show();
    f.Befehl6->click();
    f.Zeit1_Timer();
    const QString vorher = ablesung(f);

    a.meldungen.answer(MessageBox::Answer::No);
    QTest::mouseClick(f.Befehl1, Qt::LeftButton);
    QCOMPARE(a.meldungen.count(), 1u);
    const MessageBox &frage = a.meldungen.last();
    QCOMPARE(frage.title, std::string("V E K - U h r"));
    QVERIFY(frage.text.starts_with("Dieses Programm jetzt beenden?\n\r\n\r"));
    const std::string credits =
        frage.text.substr(std::string("Dieses Programm jetzt beenden?\n\r\n\r").size());
    QCOMPARE(std::count(credits.begin(), credits.end(), '\n'), 1);
    QCOMPARE(frage.buttons, MessageBox::Buttons::YesNo);
    QCOMPARE(frage.defaultButton, MessageBox::Answer::No);
    QCOMPARE(frage.icon, MessageBox::Icon::Stop);

    QVERIFY(!a.beendet);
    QVERIFY(f.isVisible());
    QCOMPARE(ablesung(f), vorher);
    QVERIFY(f.zeit1Laeuft());
}

void TestHauptfenster::endeMitJaBeendet()
{
    TestAnwendung &a = neu();
    a.form1().show();
    a.meldungen.answer(MessageBox::Answer::Yes);
    a.form1().Befehl1->click();
    QVERIFY(a.beendet);
    QVERIFY(sichtbareFenster().isEmpty());
    QVERIFY(!a.form1().zeit1Laeuft());
}

void TestHauptfenster::schliessenAmRahmenFragtOderKehrtZurueck()
{
    TestAnwendung &a = neu();
    Form1 &f = a.form1();
    f.show();
    a.meldungen.answer(MessageBox::Answer::No);
    f.close();
    QCOMPARE(a.meldungen.count(), 1u);
    QCOMPARE(a.meldungen.last().title, std::string("V E K - U h r"));
    QVERIFY(f.isVisible());
    QVERIFY(!a.beendet);

    a.meldungen.answer(MessageBox::Answer::Yes);
    f.close();
    QVERIFY(a.beendet);
}

QTEST_MAIN(TestHauptfenster)
#include "tst_hauptfenster.moc"
