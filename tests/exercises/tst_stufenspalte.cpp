// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The column of levels on "Uhr ablesen" and "Uhr stellen": one level for both screens.
#include "clock/uhr.h"
#include "core/modul1.h"
#include "exercises/form3.h"
#include "exercises/form8.h"
#include "exercises/stufenspalte.h"
#include "exercises/uhrlesen.h"
#include "exercises/uhrstellen.h"
#include "exercises/uhrstufen.h"
#include "tests/support/test_kontext.h"
#include "ui/label.h"
#include "ui/picture_area.h"
#include "ui/scroll_bar.h"
#include "ui/units.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

Q_DECLARE_METATYPE(Uhrstufe)

namespace {
// Both screens on one shared state, as in the program.
struct Beide {
    TestKontext t;
    Form3 lesen{t.kontext()};
    Form8 stellen{t.kontext()};

    Bildschirm &bildschirm(bool aufLesen) { return aufLesen ? static_cast<Bildschirm &>(lesen) : stellen; }
    Stufenspalte &stufen(bool aufLesen) { return *(aufLesen ? lesen.stufen : stellen.stufen); }
    PictureArea &bild(bool aufLesen) { return *(aufLesen ? lesen.Bild1 : stellen.Bild1); }
    const Uhr &uhr(bool aufLesen) { return aufLesen ? lesen.uhr() : stellen.uhr(); }

    // As the main window's menu opens it, with its first clock or target (stunde, minute 0-59).
    void oeffnen(bool aufLesen, int stunde = 3, int minute = 20)
    {
        t.zufall.pushBelow(stunde, 24);
        t.zufall.pushBelow(minute, 60);
        bildschirm(aufLesen).vomHauptfenster();
    }
    // Which of the buttons are pressed, "volle" first.
    QString gedrueckt(bool aufLesen)
    {
        QString s;
        for (QPushButton *k : stufen(aufLesen).knoepfe())
            s += k->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
        return s;
    }
};

QString gedruecktBei(Uhrstufe stufe)
{
    QString s(5, QLatin1Char('-'));
    s[static_cast<int>(stufe)] = QLatin1Char('x');
    return s;
}

QString zugangsname(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

// The face as a clock new on this picture draws it: with or without numerals, the hands at
// `vorher`, then moved to `jetzt` as `folge` says.
QImage zifferblatt(bool ziffern, Zeigerstand vorher, Zeigerstand jetzt, Zeigerfolge folge)
{
    PictureArea bild(nullptr, 240, 480, 6015, 6015);
    Uhr uhr(bild);
    uhr.ziffernWaehlen(ziffern);
    uhr.zifferblattzeichnen(vorher);
    uhr.zeigen(jetzt, folge);
    return bild.image();
}

void beideBildschirme()
{
    QTest::addColumn<bool>("aufLesen");
    QTest::newRow("Uhr ablesen") << true;
    QTest::newRow("Uhr stellen") << false;
}

struct Platz {
    const char *name;
    int left, top, width, height;
};
}  // namespace

class TestStufenspalte : public QObject {
    Q_OBJECT
private slots:
    // Guards against captions or names other than the child and a screen reader expect, a
    // column that covers the clock or leaves the window, a screen that grows more than the
    // column or in height, moved controls of the screen, and no level or two shown pressed.
    void spalteStehtRechtsNebenDerUhr_data() { beideBildschirme(); }
    void spalteStehtRechtsNebenDerUhr();

    // Guards against level buttons the keyboard meets before the screen's own controls, or
    // not at all.
    void stufenKommenNachDenAnderenImTabulator_data() { beideBildschirme(); }
    void stufenKommenNachDenAnderenImTabulator();

    // Guards against a level that takes effect only with the next task, a task drawn with
    // other numbers or more of them, a face whose numerals do not follow the level, and a
    // clock of "Uhr stellen" that moves with the level.
    void stufeWaehlenGibtSofortEineNeueAufgabe_data();
    void stufeWaehlenGibtSofortEineNeueAufgabe();

    // Guards against a level that each screen keeps for itself, or that a visit resets.
    void stufeGiltFuerBeideBildschirme();
};

void TestStufenspalte::spalteStehtRechtsNebenDerUhr()
{
    QFETCH(bool, aufLesen);
    Beide b;
    b.oeffnen(aufLesen);
    Bildschirm &fenster = b.bildschirm(aufLesen);
    const char *const beschriftungen[] = {"volle", "halbe", "Viertel", "5 min", "1 min"};
    const char *const namen[] = {"Stufe: nur volle Stunden", "Stufe: volle und halbe Stunden",
                                 "Stufe: Viertelstunden", "Stufe: in Schritten von fünf Minuten",
                                 "Stufe: jede Minute"};
    const QRect uhr = b.bild(aufLesen).geometry();
    const Label *titel = fenster.findChild<Label *>(QStringLiteral("BezeichnungStufe"));
    QVERIFY(titel);
    QCOMPARE(titel->shownText(), QStringLiteral("Stufe"));
    QRect vorher = titel->geometry();
    for (int i = 0; i < 5; ++i) {
        QPushButton *k = b.stufen(aufLesen).knoepfe()[static_cast<std::size_t>(i)];
        QCOMPARE(k->text(), QString::fromUtf8(beschriftungen[i]));
        QCOMPARE(zugangsname(k), QString::fromUtf8(namen[i]));
        QVERIFY(k->isCheckable());
        QVERIFY(k->isVisible());
        // One column under its title, right of the clock, inside the window.
        QCOMPARE(k->x(), titel->x());
        QVERIFY(k->y() > vorher.bottom());
        QVERIFY(k->x() > uhr.right());
        QVERIFY(k->geometry().right() < fenster.width());
        vorher = k->geometry();
    }
    QCOMPARE(b.gedrueckt(aufLesen), QStringLiteral("----x"));

    // The screen grows to the right by the column alone.
    const QSize layout = aufLesen ? QSize(px(6510), px(8730)) : QSize(px(6510), px(8295));
    QCOMPARE(fenster.height(), layout.height());
    QVERIFY(fenster.width() > layout.width());
    QVERIFY(fenster.width() <= px(6510 + 1500));
    // clang-format off
    const std::vector<Platz> plaetze = aufLesen
        ? std::vector<Platz>{{"Bezeichnung9", 240, 120, 6015, 375}, {"Bild1", 240, 480, 6015, 6015},
                             {"Bezeichnung1", 1440, 6720, 615, 495}, {"Bezeichnung5", 2040, 6720, 255, 495},
                             {"Bezeichnung3", 2280, 6720, 615, 495}, {"Bezeichnung10", 3000, 6840, 495, 255},
                             {"Bezeichnung2", 3600, 6720, 615, 495}, {"Bezeichnung6", 4200, 6720, 255, 495},
                             {"Bezeichnung4", 4440, 6720, 615, 495}, {"Bezeichnung7", 840, 7440, 495, 255},
                             {"HBildlauf1", 1320, 7440, 1695, 255}, {"HBildlauf2", 3480, 7440, 1695, 255},
                             {"Bezeichnung8", 5160, 7440, 735, 255}, {"Befehl1", 1320, 8160, 1215, 375},
                             {"Befehl3", 2640, 8160, 1215, 375}, {"Befehl2", 3960, 8160, 1215, 375}}
        : std::vector<Platz>{{"Bezeichnung13", 240, 120, 6015, 375}, {"Bild1", 240, 480, 6015, 6015},
                             {"Bezeichnung9", 360, 6840, 1215, 255}, {"Bezeichnung14", 1680, 6840, 3135, 495},
                             {"Bezeichnung10", 4920, 6840, 1215, 255}, {"Befehl2", 360, 7080, 615, 255},
                             {"Befehl3", 960, 7080, 615, 255}, {"Befehl4", 4920, 7080, 615, 255},
                             {"Befehl5", 5520, 7080, 615, 255}, {"Befehl19", 1320, 7680, 1215, 375},
                             {"Command1", 2640, 7680, 1215, 375}, {"Befehl20", 3960, 7680, 1215, 375}};
    // clang-format on
    for (const Platz &p : plaetze) {
        const QWidget *w = fenster.findChild<QWidget *>(QString::fromLatin1(p.name));
        QVERIFY2(w, p.name);
        QCOMPARE(w->geometry(), twipRect(p.left, p.top, p.width, p.height));
    }
}

void TestStufenspalte::stufenKommenNachDenAnderenImTabulator()
{
    QFETCH(bool, aufLesen);
    Beide b;
    b.oeffnen(aufLesen);
    Bildschirm &fenster = b.bildschirm(aufLesen);
    QStringList reihe;
    QWidget *w = &fenster;
    do {
        w = w->nextInFocusChain();
        if (w->focusPolicy() & Qt::TabFocus)
            reihe << w->objectName();
    } while (w != &fenster);
    const QString erwartet = aufLesen
                               ? QStringLiteral("Befehl1 Befehl3 HBildlauf1 HBildlauf2 Befehl2")
                               : QStringLiteral("Befehl2 Befehl3 Befehl4 Befehl5 Befehl19 Command1 Befehl20");
    QCOMPARE(reihe.join(QLatin1Char(' ')),
             erwartet + QStringLiteral(" StufeVolle StufeHalbe StufeViertel StufeFuenf StufeEins"));
}

void TestStufenspalte::stufeWaehlenGibtSofortEineNeueAufgabe_data()
{
    QTest::addColumn<bool>("aufLesen");
    QTest::addColumn<Uhrstufe>("stufe");
    QTest::addColumn<int>("minutenzahl");  // the draw of the minute, below its count
    QTest::addColumn<int>("minute");       // the minute shown
    const auto zeilen = [](const char *bildschirm, bool aufLesen) {
        const QByteArray b(bildschirm);
        QTest::newRow(b + ", volle") << aufLesen << Uhrstufe::volle << 0 << 0;
        QTest::newRow(b + ", halbe") << aufLesen << Uhrstufe::halbe << 1 << 30;
        QTest::newRow(b + ", Viertel") << aufLesen << Uhrstufe::viertel << 3 << 45;
        QTest::newRow(b + ", 5 min") << aufLesen << Uhrstufe::fuenfMinuten << 7 << 35;
        QTest::newRow(b + ", 1 min") << aufLesen << Uhrstufe::jedeMinute << 17 << 17;
    };
    zeilen("Uhr ablesen", true);
    zeilen("Uhr stellen", false);
}

void TestStufenspalte::stufeWaehlenGibtSofortEineNeueAufgabe()
{
    QFETCH(bool, aufLesen);
    QFETCH(Uhrstufe, stufe);
    QFETCH(int, minutenzahl);
    QFETCH(int, minute);
    Beide b;
    b.oeffnen(aufLesen, 3, 20);
    if (aufLesen) {
        b.lesen.HBildlauf1->setValue(5);
        b.lesen.HBildlauf2->setValue(33);
    }
    const Zeigerstand vorher = b.uhr(aufLesen).stand();
    b.t.zufall.pushBelow(14, 24);
    b.t.zufall.pushBelow(minutenzahl, 60 / minutenschritt(stufe));

    QTest::mouseClick(b.stufen(aufLesen).knopf(stufe), Qt::LeftButton);

    QCOMPARE(b.t.m.uhrstufe, stufe);
    QCOMPARE(b.gedrueckt(aufLesen), gedruecktBei(stufe));
    QCOMPARE(b.t.zufall.left(), 0u);
    QCOMPARE(b.t.meldungen.count(), 0u);
    QCOMPARE(b.uhr(aufLesen).ziffern(), stufe != Uhrstufe::jedeMinute);
    if (aufLesen) {
        // A new clock as by "N e u": the hand of "1 min" as drawn, else the minute shown.
        const Zeigerstand neu{14, stufe == Uhrstufe::jedeMinute ? minute : minuteFuer(minute)};
        QCOMPARE(b.uhr(true).stand(), neu);
        QCOMPARE((Zeigerstand{b.t.m.stunde, b.t.m.minute}), neu);
        QCOMPARE(b.t.m.zahlstd, 0);
        QCOMPARE(b.t.m.zahlmin, 0);
        QCOMPARE(b.lesen.HBildlauf2->value(), 0);
        QCOMPARE(b.bild(true).image(),
                 zifferblatt(mitZiffern(stufe), vorher, neu, Zeigerfolge::StundeZuerst));
    } else {
        // A new target as by "N e u"; the clock stays where it stands.
        QCOMPARE(b.stellen.Bezeichnung14->text().toStdString(), zielzeitText(14, minute));
        QCOMPARE(b.t.m.zahlstd, 14);
        QCOMPARE(b.t.m.zahlmin, minute);
        QCOMPARE(b.uhr(false).stand(), siebenUhr);
        QCOMPARE(b.bild(false).image(),
                 zifferblatt(mitZiffern(stufe), siebenUhr, siebenUhr, Zeigerfolge::MinuteZuerst));
    }
    // The numerals are there to be seen.
    const Zeigerfolge folge = aufLesen ? Zeigerfolge::StundeZuerst : Zeigerfolge::MinuteZuerst;
    if (mitZiffern(stufe))
        QVERIFY(b.bild(aufLesen).image() != zifferblatt(false, vorher, b.uhr(aufLesen).stand(), folge));
}

void TestStufenspalte::stufeGiltFuerBeideBildschirme()
{
    Beide b;
    b.oeffnen(true);
    b.t.zufall.pushBelow(14, 24);
    b.t.zufall.pushBelow(1, 2);
    QTest::mouseClick(b.lesen.stufen->knopf(Uhrstufe::halbe), Qt::LeftButton);
    QCOMPARE(ablesen(b.lesen.uhr().stand()).zeigermin, 30);
    QTest::mouseClick(b.lesen.Befehl1, Qt::LeftButton);

    // "Uhr stellen" opens on the level chosen on "Uhr ablesen", numerals and all.
    b.t.zufall.pushBelow(9, 24);
    b.t.zufall.pushBelow(1, 2);
    b.stellen.vomHauptfenster();
    QCOMPARE(b.gedrueckt(false), gedruecktBei(Uhrstufe::halbe));
    QCOMPARE(b.stellen.Bezeichnung14->text(), QStringLiteral("09 . 30  Uhr"));
    QCOMPARE(b.bild(false).image(), zifferblatt(true, siebenUhr, siebenUhr, Zeigerfolge::MinuteZuerst));

    // Back on every minute there: "Uhr ablesen" follows at its next visit, numerals gone.
    b.t.zufall.pushBelow(9, 24);
    b.t.zufall.pushBelow(41, 60);
    QTest::mouseClick(b.stellen.stufen->knopf(Uhrstufe::jedeMinute), Qt::LeftButton);
    QCOMPARE(b.bild(false).image(), zifferblatt(false, siebenUhr, siebenUhr, Zeigerfolge::MinuteZuerst));
    QTest::mouseClick(b.stellen.Befehl19, Qt::LeftButton);
    const Zeigerstand vorher{b.t.m.stunde, b.t.m.minute};
    b.oeffnen(true, 5, 12);
    QCOMPARE(b.gedrueckt(true), gedruecktBei(Uhrstufe::jedeMinute));
    QCOMPARE(b.lesen.uhr().stand(), (Zeigerstand{5, 12}));
    QCOMPARE(b.bild(true).image(), zifferblatt(false, vorher, {5, 12}, Zeigerfolge::StundeZuerst));
    QCOMPARE(b.t.zufall.left(), 0u);
}

QTEST_MAIN(TestStufenspalte)
#include "tst_stufenspalte.moc"
