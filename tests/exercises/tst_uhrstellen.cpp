// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/modul1.h"
#include "core/modus.h"
#include "exercises/form8.h"
#include "exercises/stufenspalte.h"
#include "exercises/uhrstellen.h"
#include "tests/support/test_kontext.h"
#include "tests/support/zeigerziehen.h"
#include "ui/label.h"
#include "ui/picture_area.h"
#include "ui/units.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <map>

namespace {
const std::string richtigText = "Die Aufgabe ist richtig gelöst!";
const std::string falschText = "Fehler, bitte nochmal eingeben!";

// "Uhr stellen" with test services.
struct Uhrstellen {
    TestKontext t;
    Form8 form{t.kontext()};

    // The next target einstellen will draw.
    void ziel(int stunde, int minute)
    {
        t.zufall.pushBelow(stunde, 24);
        t.zufall.pushBelow(minute, 60);
    }
    // As the main window's "Uhr stellen" does, with the first target.
    void oeffnen(int stunde, int minute)
    {
        ziel(stunde, minute);
        form.vomHauptfenster();
    }
    void klicken(QPushButton *knopf, int mal = 1)
    {
        for (int i = 0; i < mal; ++i)
            QTest::mouseClick(knopf, Qt::LeftButton);
    }
    QPushButton *knopf(const QString &name)
    {
        const std::map<QString, QPushButton *> knoepfe{{"Befehl2", form.Befehl2},
                                                       {"Befehl3", form.Befehl3},
                                                       {"Befehl4", form.Befehl4},
                                                       {"Befehl5", form.Befehl5}};
        return knoepfe.at(name);
    }
    std::string zielText() const { return form.Bezeichnung14->text().toStdString(); }
    // A drag along (dial minute, share of the minute hand's length).
    void ziehen(const QList<QPointF> &pfad, QPointingDevice *finger)
    {
        QList<QPoint> punkte;
        for (const QPointF &p : pfad)
            punkte << aufDemZifferblatt(*form.Bild1, form.uhr().geometrie(), p.x(), p.y());
        ::ziehen(form.Bild1, punkte, finger);
    }
};

QList<QPointF> mitAbstand(const QList<double> &minuten, double anteil)
{
    QList<QPointF> pfad;
    for (const double m : minuten)
        pfad << QPointF(m, anteil);
    return pfad;
}
}  // namespace

class TestUhrstellen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { finger = QTest::createTouchDevice(); }

    // Guards against a target text with wrong digits, blanks or separators.
    void zielzeitTextIstZweistelligMitPunkt_data();
    void zielzeitTextIstZweistelligMitPunkt();

    // Guards against a judgement that rejects the afternoon form or accepts a near miss.
    void uhrzeitRichtigNimmtBeideStundenformen_data();
    void uhrzeitRichtigNimmtBeideStundenformen();

    // Guards against a visit that does not start at seven o'clock with a fresh target,
    // at the main window's place and in the layout's size.
    void jedesOeffnenSetztUhrZielUndGroesseZurueck();

    // Guards against a judgement against the wrong clock or a task that changes too early,
    // too late or on a wrong answer.
    void eingabeBeurteiltDasZielGegenDieUhr_data();
    void eingabeBeurteiltDasZielGegenDieUhr();

    // Guards against plus/minus buttons that turn the wrong hand, the wrong way or by more
    // than one step.
    void jederKnopfDrehtEinenSchritt_data();
    void jederKnopfDrehtEinenSchritt();

    // Guards against twelve o'clock that meets only one of the targets 0 h and 12 h.
    void zwoelfUhrTrifftNullUndZwoelfUhr_data();
    void zwoelfUhrTrifftNullUndZwoelfUhr();

    // Guards against a judgement that fails once minute carries left stunde outside 0-11.
    void stundeAusserhalbNullBisElfGiltWeiter_data();
    void stundeAusserhalbNullBisElfGiltWeiter();

    // Guards against a target said in other words than it is shown, a sentence of an old
    // target, a clock that speaks or tells its time, and speech without a click.
    void klickAufDasZielSagtEs_data();
    void klickAufDasZielSagtEs();

    // Guards against dragged hands that end elsewhere than the same clicks on the buttons,
    // or that "Eingabe" does not see; with the mouse and with a finger.
    void ziehenStelltDieUhrWieDieKnoepfe_data();
    void ziehenStelltDieUhrWieDieKnoepfe();

    // Guards against a cursor that does not show where a hand can be taken.
    void zeigerformZeigtWoEinZeigerZuGreifenIst();

    // Guards against a wrong clock whose hint names another mistake, comes after the box
    // instead of with it or is said twice, a hint where no typical mistake fits, and a right
    // clock that gets one.
    void fehlerSagtWasNichtStimmt_data();
    void fehlerSagtWasNichtStimmt();

    // Guards against a way back that leaves modus set or the screen open.
    void abbruchFuehrtZumHauptfenster_data();
    void abbruchFuehrtZumHauptfenster();

private:
    QPointingDevice *finger = nullptr;
};

void TestUhrstellen::zielzeitTextIstZweistelligMitPunkt_data()
{
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("text");
    QTest::newRow("morgens mit einstelliger Minute") << 7 << 5 << "07 . 05  Uhr";
    QTest::newRow("nachmittags") << 19 << 40 << "19 . 40  Uhr";
    QTest::newRow("Mitternacht") << 0 << 0 << "00 . 00  Uhr";
    QTest::newRow("letzte Minute des Tages") << 23 << 59 << "23 . 59  Uhr";
}

void TestUhrstellen::zielzeitTextIstZweistelligMitPunkt()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(zielzeitText(stunde, minute)), text);
}

void TestUhrstellen::uhrzeitRichtigNimmtBeideStundenformen_data()
{
    QTest::addColumn<int>("zeigerstd");
    QTest::addColumn<int>("zeigermin");
    QTest::addColumn<int>("zahlstd");
    QTest::addColumn<int>("zahlmin");
    QTest::addColumn<bool>("richtig");
    QTest::newRow("Vormittag") << 7 << 40 << 7 << 40 << true;
    QTest::newRow("Nachmittag") << 7 << 40 << 19 << 40 << true;
    QTest::newRow("zwölf Uhr als 0") << 0 << 15 << 0 << 15 << true;
    QTest::newRow("zwölf Uhr als 12") << 0 << 15 << 12 << 15 << true;
    QTest::newRow("eine Stunde daneben") << 7 << 40 << 8 << 40 << false;
    QTest::newRow("eine Minute daneben") << 7 << 40 << 7 << 41 << false;
    QTest::newRow("Nachmittag eine Minute daneben") << 7 << 40 << 19 << 39 << false;
    QTest::newRow("23 Uhr an elf Uhr") << 11 << 0 << 23 << 0 << true;
    QTest::newRow("elf Stunden daneben") << 0 << 0 << 11 << 0 << false;
}

void TestUhrstellen::uhrzeitRichtigNimmtBeideStundenformen()
{
    QFETCH(int, zeigerstd);
    QFETCH(int, zeigermin);
    QFETCH(int, zahlstd);
    QFETCH(int, zahlmin);
    QFETCH(bool, richtig);
    QCOMPARE(uhrzeitRichtig({zahlstd, zahlmin}, {zeigerstd, zeigermin}), richtig);
}

void TestUhrstellen::jedesOeffnenSetztUhrZielUndGroesseZurueck()
{
    Uhrstellen u;
    u.t.navigation.main.move(130, 90);
    u.t.m.stunde = 5;
    u.t.m.minute = 12;
    // Hour drawn before minute: the other way round 19/24 would give minute 48.
    u.oeffnen(19, 40);
    QCOMPARE(u.t.m.modus, modus::uhrStellen);
    QCOMPARE(u.t.m.stunde, 0);
    QCOMPARE(u.t.m.minute, 30);
    QCOMPARE(u.t.m.zeigerstd, 7);
    QCOMPARE(u.t.m.zeigermin, 0);
    QCOMPARE(u.t.m.zahlstd, 19);
    QCOMPARE(u.t.m.zahlmin, 40);
    QCOMPARE(u.zielText(), "19 . 40  Uhr");
    QCOMPARE(u.t.zufall.left(), 0u);
    QCOMPARE(u.form.geometry().topLeft(), u.t.navigation.main.geometry().topLeft());
    // The layout's width and the column of levels.
    const QSize groesse(px(6510 + Stufenspalte::breite), px(8295));
    QCOMPARE(u.form.size(), groesse);
    // The face belongs to this picture: larger than the main clock, hub unchanged.
    // 6015 twips less the border, halved.
    QCOMPARE(u.form.uhr().geometrie().cx, 2992.5f);

    // The child turns the clock, the window gets moved and resized, then the way back.
    u.klicken(u.form.Befehl3, 3);
    u.form.setFixedSize(200, 150);
    u.form.move(10, 10);
    QTest::mouseClick(u.form.Befehl19, Qt::LeftButton);
    u.t.navigation.main.move(160, 70);

    u.oeffnen(3, 25);
    QCOMPARE(u.t.m.stunde, 0);
    QCOMPARE(u.t.m.minute, 30);
    QCOMPARE(u.zielText(), "03 . 25  Uhr");
    QCOMPARE(u.form.geometry().topLeft(), u.t.navigation.main.geometry().topLeft());
    QCOMPARE(u.form.size(), groesse);
}

void TestUhrstellen::eingabeBeurteiltDasZielGegenDieUhr_data()
{
    QTest::addColumn<int>("zielstd");
    QTest::addColumn<int>("zielmin");
    QTest::addColumn<bool>("richtig");
    QTest::newRow("7 Uhr gleich nach dem Öffnen") << 7 << 0 << true;
    QTest::newRow("19 Uhr gleich nach dem Öffnen") << 19 << 0 << true;
    QTest::newRow("8 Uhr ist falsch") << 8 << 0 << false;
    QTest::newRow("7 Uhr 1 ist falsch") << 7 << 1 << false;
    QTest::newRow("18 Uhr 59 ist falsch") << 18 << 59 << false;
}

void TestUhrstellen::eingabeBeurteiltDasZielGegenDieUhr()
{
    QFETCH(int, zielstd);
    QFETCH(int, zielmin);
    QFETCH(bool, richtig);
    Uhrstellen u;
    u.oeffnen(zielstd, zielmin);
    const std::string alterText = u.zielText();
    if (richtig)
        u.ziel(3, 25);
    std::string textBeiMeldung;
    u.t.meldungen.onShow = [&](const MessageBox &) { textBeiMeldung = u.zielText(); };
    const QImage bildVorher = u.form.Bild1->image();

    QTest::mouseClick(u.form.Befehl20, Qt::LeftButton);

    QCOMPARE(u.t.meldungen.count(), 1u);
    QCOMPARE(u.t.meldungen.last().text, richtig ? richtigText : falschText);
    // The new target comes only after the box is closed.
    QCOMPARE(textBeiMeldung, alterText);
    QCOMPARE(u.zielText(), richtig ? "03 . 25  Uhr" : alterText);
    QCOMPARE(u.t.m.zahlstd, richtig ? 3 : zielstd);
    QCOMPARE(u.t.m.zahlmin, richtig ? 25 : zielmin);
    QCOMPARE(u.t.zufall.left(), 0u);
    // Either way the clock stays as the child set it.
    QCOMPARE(u.t.m.stunde, 0);
    QCOMPARE(u.t.m.minute, 30);
    QCOMPARE(u.form.Bild1->image(), bildVorher);
    QVERIFY(u.form.isVisible());
}

void TestUhrstellen::jederKnopfDrehtEinenSchritt_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("klicks");
    QTest::addColumn<int>("zeigerstd");
    QTest::addColumn<int>("zeigermin");
    QTest::newRow("Stunden plus") << "Befehl3" << 1 << 8 << 0;
    QTest::newRow("Stunden minus") << "Befehl2" << 1 << 6 << 0;
    QTest::newRow("Minuten plus") << "Befehl5" << 1 << 7 << 1;
    QTest::newRow("Minuten minus") << "Befehl4" << 1 << 6 << 59;
    QTest::newRow("Stunden plus bis zwölf") << "Befehl3" << 5 << 0 << 0;
    QTest::newRow("Stunden plus über zwölf") << "Befehl3" << 6 << 1 << 0;
    QTest::newRow("Stunden minus über zwölf zurück") << "Befehl2" << 7 << 0 << 0;
    QTest::newRow("Minuten plus bis 7.59") << "Befehl5" << 59 << 7 << 59;
    QTest::newRow("Minuten plus über die volle Stunde") << "Befehl5" << 60 << 8 << 0;
    QTest::newRow("Minuten minus eine Runde") << "Befehl4" << 60 << 6 << 0;
}

void TestUhrstellen::jederKnopfDrehtEinenSchritt()
{
    QFETCH(QString, knopf);
    QFETCH(int, klicks);
    QFETCH(int, zeigerstd);
    QFETCH(int, zeigermin);
    Uhrstellen u;
    u.oeffnen(1, 1);
    QPushButton *b = u.knopf(knopf);
    QVERIFY(!b->autoRepeat());
    u.klicken(b, klicks);
    QCOMPARE(u.t.m.zeigerstd, zeigerstd);
    QCOMPARE(u.t.m.zeigermin, zeigermin);
    // Turning the clock never touches the target.
    QCOMPARE(u.zielText(), "01 . 01  Uhr");
    QCOMPARE(u.t.meldungen.count(), 0u);
}

void TestUhrstellen::zwoelfUhrTrifftNullUndZwoelfUhr_data()
{
    QTest::addColumn<int>("zielstd");
    QTest::newRow("Ziel 0 Uhr 15") << 0;
    QTest::newRow("Ziel 12 Uhr 15") << 12;
}

void TestUhrstellen::zwoelfUhrTrifftNullUndZwoelfUhr()
{
    QFETCH(int, zielstd);
    Uhrstellen u;
    u.oeffnen(1, 1);
    u.klicken(u.form.Befehl3, 5);
    u.klicken(u.form.Befehl5, 15);
    QCOMPARE(u.t.m.zeigerstd, 0);
    QCOMPARE(u.t.m.zeigermin, 15);
    const int stunde = u.t.m.stunde;
    const int minute = u.t.m.minute;

    // "N e u" gives a new target and leaves the clock alone.
    u.ziel(zielstd, 15);
    QTest::mouseClick(u.form.Command1, Qt::LeftButton);
    QCOMPARE(u.t.m.stunde, stunde);
    QCOMPARE(u.t.m.minute, minute);
    QCOMPARE(u.t.m.zahlstd, zielstd);

    u.ziel(4, 4);
    QTest::mouseClick(u.form.Befehl20, Qt::LeftButton);
    QCOMPARE(u.t.meldungen.last().text, richtigText);
    // The clock is not reset after a right answer: still twelve fifteen.
    QCOMPARE(u.t.m.stunde, stunde);
    QCOMPARE(u.t.m.minute, minute);
}

void TestUhrstellen::stundeAusserhalbNullBisElfGiltWeiter_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("klicks");
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("zeigerstd");
    QTest::addColumn<int>("zeigermin");
    QTest::newRow("31 Minuten vorwärts") << "Befehl5" << 31 << -1 << 7 << 31;
    QTest::newRow("elfeinhalb Stunden rückwärts") << "Befehl4" << 690 << 12 << 7 << 30;
}

void TestUhrstellen::stundeAusserhalbNullBisElfGiltWeiter()
{
    QFETCH(QString, knopf);
    QFETCH(int, klicks);
    QFETCH(int, stunde);
    QFETCH(int, zeigerstd);
    QFETCH(int, zeigermin);
    Uhrstellen u;
    u.oeffnen(1, 1);
    u.klicken(u.knopf(knopf), klicks);
    QCOMPARE(u.t.m.stunde, stunde);
    QCOMPARE(u.t.m.zeigerstd, zeigerstd);
    QCOMPARE(u.t.m.zeigermin, zeigermin);

    for (const int zielstd : {zeigerstd, zeigerstd + 12}) {
        u.t.meldungen.clear();
        u.ziel(zielstd, zeigermin);
        QTest::mouseClick(u.form.Command1, Qt::LeftButton);
        u.ziel(0, 0);
        QTest::mouseClick(u.form.Befehl20, Qt::LeftButton);
        QCOMPARE(u.t.meldungen.last().text, richtigText);
    }
}

void TestUhrstellen::klickAufDasZielSagtEs_data()
{
    // clang-format off
    QTest::addColumn<int>("zielstd");
    QTest::addColumn<int>("zielmin");
    QTest::addColumn<QString>("satz");
    QTest::newRow("neunzehn Uhr dreißig") << 19 << 30 << "Stelle die Uhr auf neunzehn Uhr dreißig. Das ist halb acht.";
    QTest::newRow("Mitternacht") << 0 << 0 << "Stelle die Uhr auf null Uhr. Das ist zwölf Uhr.";
    QTest::newRow("Mittag") << 12 << 0 << "Stelle die Uhr auf zwölf Uhr. Das ist zwölf Uhr.";
    QTest::newRow("ein Uhr") << 1 << 0 << "Stelle die Uhr auf ein Uhr. Das ist ein Uhr.";
    QTest::newRow("halb eins") << 12 << 30 << "Stelle die Uhr auf zwölf Uhr dreißig. Das ist halb eins.";
    QTest::newRow("Viertel vor eins in der Nacht")
        << 0 << 45 << "Stelle die Uhr auf null Uhr fünfundvierzig. Das ist Viertel vor eins.";
    QTest::newRow("letzte Minute des Tages")
        << 23 << 59 << "Stelle die Uhr auf dreiundzwanzig Uhr neunundfünfzig. Das ist eine Minute vor zwölf.";
    // clang-format on
}

void TestUhrstellen::klickAufDasZielSagtEs()
{
    QFETCH(int, zielstd);
    QFETCH(int, zielmin);
    QFETCH(QString, satz);
    Uhrstellen u;
    u.oeffnen(zielstd, zielmin);
    u.klicken(u.form.Befehl5, 2);
    QTest::mouseClick(u.form.Bild1, Qt::LeftButton);
    QCOMPARE(u.t.sprecher.count(), 0u);
    QCOMPARE(u.form.Bild1->toolTip(), QString());
    QCOMPARE(u.form.Bild1->accessibleDescription(), QString());

    QTest::mouseClick(u.form.Bezeichnung14, Qt::LeftButton);
    QCOMPARE(u.t.sprecher.count(), 1u);
    QCOMPARE(QString::fromStdString(u.t.sprecher.last()), satz);

    // "N e u": the next click says the new target.
    u.ziel(13, 1);
    QTest::mouseClick(u.form.Command1, Qt::LeftButton);
    QCOMPARE(u.t.sprecher.count(), 1u);
    QTest::mouseClick(u.form.Bezeichnung14, Qt::LeftButton);
    QCOMPARE(u.t.sprecher.count(), 2u);
    QCOMPARE(u.t.sprecher.last(),
             std::string("Stelle die Uhr auf dreizehn Uhr eins. Das ist eine Minute nach eins."));
    QCOMPARE(u.form.Bild1->toolTip(), QString());
}

void TestUhrstellen::ziehenStelltDieUhrWieDieKnoepfe_data()
{
    QTest::addColumn<QList<QPointF>>("minutenpfad");
    QTest::addColumn<QList<QPointF>>("stundenpfad");
    QTest::addColumn<bool>("mitFinger");
    QTest::addColumn<QString>("minutenknopf");
    QTest::addColumn<int>("minutenklicks");
    QTest::addColumn<QString>("stundenknopf");
    QTest::addColumn<int>("stundenklicks");
    QTest::addColumn<int>("zielstd");
    QTest::addColumn<int>("zielmin");
    for (const bool f : {false, true}) {
        const char *mit = f ? " (Finger)" : " (Maus)";
        // From seven o'clock, the minute hand up; at 7:19 the hour hand at dial minute 36.6.
        QTest::addRow("von sieben Uhr auf 3:19%s", mit)
            << mitAbstand(bogen(0, 19, 0.5), 0.8)
            << mitAbstand(bogen(35 + 19 / 12.0, 15 + 19 / 12.0, 1), 0.55) << f << "Befehl5" << 19 << "Befehl2"
            << 4 << 15 << 19;
        QTest::addRow("Minutenzeiger rückwärts über zwölf%s", mit)
            << mitAbstand(bogen(60, 45, 0.5), 0.8) << QList<QPointF>{} << f << "Befehl4" << 15 << "Befehl2"
            << 0 << 18 << 45;
        QTest::addRow("Stundenzeiger vorwärts über zwölf%s", mit)
            << QList<QPointF>{} << mitAbstand(bogen(35, 65, 1), 0.55) << f << "Befehl5" << 0 << "Befehl3" << 6
            << 13 << 0;
        QTest::addRow("Minutenzeiger springt über das Zifferblatt, kürzer zurück%s", mit)
            << mitAbstand({0, 40}, 0.8) << QList<QPointF>{} << f << "Befehl4" << 20 << "Befehl2" << 0 << 18
            << 40;
        QTest::addRow("losgelassen außerhalb der Uhr%s", mit)
            << mitAbstand(bogen(0, 10, 0.5), 0.8) + QList<QPointF>{{10, 1.5}} << QList<QPointF>{} << f
            << "Befehl5" << 10 << "Befehl2" << 0 << 7 << 10;
    }
}

void TestUhrstellen::ziehenStelltDieUhrWieDieKnoepfe()
{
    QFETCH(QList<QPointF>, minutenpfad);
    QFETCH(QList<QPointF>, stundenpfad);
    QFETCH(bool, mitFinger);
    QFETCH(QString, minutenknopf);
    QFETCH(int, minutenklicks);
    QFETCH(QString, stundenknopf);
    QFETCH(int, stundenklicks);
    QFETCH(int, zielstd);
    QFETCH(int, zielmin);
    Uhrstellen u;
    u.oeffnen(zielstd, zielmin);
    QVERIFY(QTest::qWaitForWindowExposed(&u.form));
    u.ziehen(minutenpfad, mitFinger ? finger : nullptr);
    u.ziehen(stundenpfad, mitFinger ? finger : nullptr);

    Uhrstellen knoepfe;
    knoepfe.oeffnen(zielstd, zielmin);
    knoepfe.klicken(knoepfe.knopf(minutenknopf), minutenklicks);
    knoepfe.klicken(knoepfe.knopf(stundenknopf), stundenklicks);
    QCOMPARE(u.t.m.stunde, knoepfe.t.m.stunde);
    QCOMPARE(u.t.m.minute, knoepfe.t.m.minute);
    QCOMPARE(u.t.m.zeigerstd, knoepfe.t.m.zeigerstd);
    QCOMPARE(u.t.m.zeigermin, knoepfe.t.m.zeigermin);
    QCOMPARE(u.form.uhr().stand(), knoepfe.form.uhr().stand());
    QCOMPARE(u.form.Bild1->image(), knoepfe.form.Bild1->image());

    // "Eingabe" judges what the hands show; the drags said nothing.
    u.ziel(4, 4);
    QTest::mouseClick(u.form.Befehl20, Qt::LeftButton);
    QCOMPARE(u.t.meldungen.count(), 1u);
    QCOMPARE(u.t.meldungen.last().text, richtigText);
    QCOMPARE(u.t.sprecher.count(), 0u);
}

void TestUhrstellen::zeigerformZeigtWoEinZeigerZuGreifenIst()
{
    Uhrstellen u;
    u.oeffnen(1, 1);
    PictureArea &bild = *u.form.Bild1;
    const auto schweben = [&bild](QPoint p) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(bild.mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                      {});
        QApplication::sendEvent(&bild, &e);
    };
    // Seven o'clock: the minute hand up.
    schweben(aufDemZifferblatt(bild, u.form.uhr().geometrie(), 0, 0.8));
    QCOMPARE(bild.cursor().shape(), Qt::OpenHandCursor);
    schweben(aufDemZifferblatt(bild, u.form.uhr().geometrie(), 20, 0.8));
    QVERIFY(!bild.testAttribute(Qt::WA_SetCursor));
}

void TestUhrstellen::fehlerSagtWasNichtStimmt_data()
{
    // The clock opens at seven o'clock.
    // clang-format off
    QTest::addColumn<int>("zielstd");
    QTest::addColumn<int>("zielmin");
    QTest::addColumn<QString>("hinweis");
    QTest::newRow("Zeiger vertauscht: 12.35 wie sieben Uhr gestellt") << 0 << 35
        << "Schau noch einmal genau hin: Der kurze Zeiger zeigt die Stunden, der lange Zeiger die Minuten.";
    QTest::newRow("Stunde stimmt am Nachmittag") << 19 << 20 << "Die Stunde stimmt. Stelle die Minuten noch genau ein.";
    QTest::newRow("Minuten stimmen") << 9 << 0 << "Die Minuten stimmen. Stelle noch die Stunde ein.";
    QTest::newRow("kein Hinweis passt") << 8 << 30 << "";
    QTest::newRow("richtig") << 19 << 0 << "";
    // clang-format on
}

void TestUhrstellen::fehlerSagtWasNichtStimmt()
{
    QFETCH(int, zielstd);
    QFETCH(int, zielmin);
    QFETCH(QString, hinweis);
    const bool richtig = zielstd % 12 == 7 && zielmin == 0;
    Uhrstellen u;
    u.oeffnen(zielstd, zielmin);
    if (richtig)
        u.ziel(3, 25);
    std::vector<std::string> gesagtBeiMeldung;
    u.t.meldungen.onShow = [&](const MessageBox &) { gesagtBeiMeldung = u.t.sprecher.gesagt(); };
    QTest::mouseClick(u.form.Befehl20, Qt::LeftButton);
    QCOMPARE(u.t.meldungen.count(), 1u);
    QCOMPARE(u.t.meldungen.last().text, richtig ? richtigText : falschText);
    const std::vector<std::string> erwartet =
        hinweis.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{hinweis.toStdString()};
    QCOMPARE(gesagtBeiMeldung, erwartet);
    QCOMPARE(u.t.sprecher.gesagt(), erwartet);
    QCOMPARE(u.zielText(), richtig ? "03 . 25  Uhr" : zielzeitText(zielstd, zielmin));
}

void TestUhrstellen::abbruchFuehrtZumHauptfenster_data()
{
    QTest::addColumn<bool>("rahmen");
    QTest::newRow("Abbruch") << false;
    QTest::newRow("Schließfeld des Fensterrahmens") << true;
}

void TestUhrstellen::abbruchFuehrtZumHauptfenster()
{
    QFETCH(bool, rahmen);
    Uhrstellen u;
    u.oeffnen(1, 1);
    u.klicken(u.form.Befehl3, 2);
    if (rahmen)
        u.form.close();
    else
        QTest::mouseClick(u.form.Befehl19, Qt::LeftButton);
    QCOMPARE(u.t.m.modus, modus::keiner);
    QCOMPARE(u.t.navigation.returns, 1);
    QVERIFY(!u.form.isVisible());
    // The shared hands stay where the child left them, for the main clock.
    QCOMPARE(u.t.m.zeigerstd, 9);
    QCOMPARE(u.t.m.zeigermin, 0);
}

QTEST_MAIN(TestUhrstellen)
#include "tst_uhrstellen.moc"
