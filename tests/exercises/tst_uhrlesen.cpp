// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/uhr.h"
#include "core/modul1.h"
#include "core/modus.h"
#include "exercises/form3.h"
#include "exercises/uhrlesen.h"
#include "tests/support/test_kontext.h"
#include "tests/support/zeigerstand.h"
#include "ui/colours.h"
#include "ui/label.h"
#include "ui/picture_area.h"
#include "ui/scroll_bar.h"

#include <QPushButton>
#include <QTest>

namespace {
const std::string richtigText = "Die Aufgabe ist richtig gelöst!";
const std::string falschText = "Fehler, bitte nochmal eingeben!";

// "Uhr ablesen" with test services.
struct Uhrlesen {
    TestKontext t;
    Form3 form{t.kontext()};

    // The next clock zufallsuhr will draw.
    void uhr(int stunde, int minute)
    {
        t.zufall.pushBelow(stunde, 24);
        t.zufall.pushBelow(minute, 60);
    }
    // As the main window's "Uhr lesen" does, with the first clock.
    void oeffnen(int stunde, int minute)
    {
        uhr(stunde, minute);
        form.vomHauptfenster();
    }
    // The digit row as the child reads it.
    QString zeile() const
    {
        return form.Bezeichnung1->text() + "." + form.Bezeichnung3->text() + " oder "
             + form.Bezeichnung2->text() + "." + form.Bezeichnung4->text();
    }
    void eingeben(int stunde, int minute)
    {
        form.HBildlauf1->setValue(stunde);
        form.HBildlauf2->setValue(minute);
    }
};
}  // namespace

class TestUhrlesen : public QObject {
    Q_OBJECT
private slots:
    // Guards against old hands left on the face: they must be erased from the old values
    // before the new clock is drawn.
    void neueZeigerLoeschenZuerstDieAlten();

    // Guards against a first visit whose entry shows what another screen left behind.
    void oeffnenZeigtDieNulleingabe_data();
    void oeffnenZeigtDieNulleingabe();

    // Guards against sliders with another range or step, or a digit row that does not
    // follow them.
    void reglerFuellenDieZiffernzeile_data();
    void reglerFuellenDieZiffernzeile();

    // Guards against a digit row that stays behind until the thumb is released.
    void ziehenFuelltDieZiffernzeileSofort_data();
    void ziehenFuelltDieZiffernzeileSofort();

    // Guards against afternoon clocks that look or judge differently from the morning ones.
    void nachmittagsuhrGleichtDerVormittagsuhr_data();
    void nachmittagsuhrGleichtDerVormittagsuhr();

    // Guards against twelve o'clock needing a slider position the hour slider cannot reach.
    void zwoelfUhrMitStundenreglerNull_data();
    void zwoelfUhrMitStundenreglerNull();

    // Guards against a wrong answer that resets the task, or a new clock that keeps the old
    // entry.
    void nurNeueUhrSetztDieEingabeZurueck_data();
    void nurNeueUhrSetztDieEingabeZurueck();

    // Guards against a clock that gives its time away before the answer, in speech, a
    // tooltip or to a screen reader, a wrong answer no hint fits that speaks, and a right one
    // that says the next clock or says the time after the box instead of with it.
    void sagtDieUhrErstNachRichtigerAntwort_data();
    void sagtDieUhrErstNachRichtigerAntwort();

    // Guards against a wrong answer whose hint names another mistake, comes after the box
    // instead of with it, is shown instead of said, or is said twice; and a hint where no
    // typical mistake fits.
    void fehlerSagtWasNichtStimmt_data();
    void fehlerSagtWasNichtStimmt();

    // Guards against a way back that leaves modus set or the screen open.
    void abbruchFuehrtZumHauptfenster_data();
    void abbruchFuehrtZumHauptfenster();
};

void TestUhrlesen::neueZeigerLoeschenZuerstDieAlten()
{
    // The face and each new clock, as a clock new on the face of the one before draws it:
    // the hour hand first, the minute hand over it where they cross.
    const auto gezeichnet = [](Zeigerstand vorher, Zeigerstand neu, Zeigerfolge folge) {
        PictureArea bild(nullptr, 240, 480, 6015, 6015);
        Uhr uhr(bild);
        uhr.zifferblattzeichnen(vorher);
        uhr.zeigen(neu, folge);
        return bild.image();
    };
    Uhrlesen u;
    u.t.m.stunde = 4;
    u.t.m.minute = 50;
    u.oeffnen(15, 20);
    QCOMPARE(u.t.m.stunde, 15);
    QCOMPARE(u.t.m.minute, 20);
    QCOMPARE(u.t.m.zeigerstd, 4);
    QCOMPARE(u.t.m.zeigermin, 10);
    QCOMPARE(u.form.Bild1->image(), gezeichnet({4, 50}, {15, 20}, Zeigerfolge::StundeZuerst));

    // Twelve o'clock: the hands lie on each other, the minute hand on top.
    u.uhr(19, 30);
    QTest::mouseClick(u.form.Befehl3, Qt::LeftButton);
    QCOMPARE(u.t.m.zeigerstd, 0);
    QCOMPARE(u.t.m.zeigermin, 0);
    const QImage zwoelf = gezeichnet({15, 20}, {19, 30}, Zeigerfolge::StundeZuerst);
    QVERIFY(zwoelf != gezeichnet({15, 20}, {19, 30}, Zeigerfolge::MinuteZuerst));
    QCOMPARE(u.form.Bild1->image(), zwoelf);
}

void TestUhrlesen::oeffnenZeigtDieNulleingabe_data()
{
    QTest::addColumn<int>("zahlstd");
    QTest::addColumn<int>("zahlmin");
    QTest::newRow("nichts hinterlassen") << 0 << 0;
    QTest::newRow("Ziel von Uhr stellen hinterlassen") << 19 << 40;
    QTest::newRow("nur Minuten hinterlassen") << 0 << 59;
}

void TestUhrlesen::oeffnenZeigtDieNulleingabe()
{
    QFETCH(int, zahlstd);
    QFETCH(int, zahlmin);
    Uhrlesen u;
    u.t.navigation.main.move(130, 90);
    u.t.m.zahlstd = zahlstd;
    u.t.m.zahlmin = zahlmin;
    u.oeffnen(3, 20);
    QCOMPARE(u.t.m.modus, modus::uhrLesen);
    QCOMPARE(u.form.geometry().topLeft(), u.t.navigation.main.geometry().topLeft());
    QCOMPARE(u.t.m.stunde, 3);
    QCOMPARE(u.t.m.minute, 20);
    QCOMPARE(u.t.m.zahlstd, 0);
    QCOMPARE(u.t.m.zahlmin, 0);
    QCOMPARE(u.form.HBildlauf1->value(), 0);
    QCOMPARE(u.form.HBildlauf2->value(), 0);
    QCOMPARE(u.zeile(), "00.00 oder 12.00");
    QCOMPARE(u.t.zufall.left(), 0u);
    // 6015 twips less the border, halved.
    QCOMPARE(u.form.uhr().geometrie().cx, 2992.5f);

    // Every visit starts again at 0 h 0 min.
    u.eingeben(5, 33);
    QTest::mouseClick(u.form.Befehl1, Qt::LeftButton);
    u.oeffnen(9, 9);
    QCOMPARE(u.zeile(), "00.00 oder 12.00");
    QCOMPARE(u.form.HBildlauf1->value(), 0);
    QCOMPARE(u.t.m.zahlmin, 0);
}

void TestUhrlesen::reglerFuellenDieZiffernzeile_data()
{
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("einstellig") << 7 << 5 << "07.05 oder 19.05";
    QTest::newRow("zwölf Uhr") << 0 << 0 << "00.00 oder 12.00";
    QTest::newRow("größte Werte") << 11 << 59 << "11.59 oder 23.59";
}

void TestUhrlesen::reglerFuellenDieZiffernzeile()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);
    QFETCH(QString, zeile);
    Uhrlesen u;
    u.oeffnen(3, 20);
    HScrollBar *std = u.form.HBildlauf1;
    HScrollBar *min = u.form.HBildlauf2;
    QCOMPARE(std->minimum(), 0);
    QCOMPARE(std->maximum(), 11);
    QCOMPARE(min->minimum(), 0);
    QCOMPARE(min->maximum(), 59);

    // Arrow clicks step by one; a click in the track too.
    for (int i = 0; i < stunde; ++i)
        std->triggerAction(i % 2 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderPageStepAdd);
    for (int i = 0; i < minute; ++i)
        min->triggerAction(i % 2 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(std->value(), stunde);
    QCOMPARE(min->value(), minute);
    QCOMPARE(u.t.m.zahlstd, stunde);
    QCOMPARE(u.t.m.zahlmin, minute);
    QCOMPARE(u.zeile(), zeile);
}

void TestUhrlesen::ziehenFuelltDieZiffernzeileSofort_data()
{
    QTest::addColumn<bool>("mitverfolgen");
    QTest::newRow("Wert folgt dem Daumen") << true;
    QTest::newRow("Wert erst beim Loslassen") << false;
}

void TestUhrlesen::ziehenFuelltDieZiffernzeileSofort()
{
    QFETCH(bool, mitverfolgen);
    Uhrlesen u;
    u.oeffnen(3, 20);
    for (HScrollBar *regler : {u.form.HBildlauf1, u.form.HBildlauf2}) {
        regler->setTracking(mitverfolgen);
        regler->setSliderDown(true);
    }
    u.form.HBildlauf1->setSliderPosition(4);
    u.form.HBildlauf2->setSliderPosition(38);
    QCOMPARE(u.zeile(), "04.38 oder 16.38");
    QCOMPARE(u.t.m.zahlstd, 4);
    QCOMPARE(u.t.m.zahlmin, 38);
    u.form.HBildlauf1->setSliderPosition(6);
    QCOMPARE(u.zeile(), "06.38 oder 18.38");
    for (HScrollBar *regler : {u.form.HBildlauf1, u.form.HBildlauf2})
        regler->setSliderDown(false);
    QCOMPARE(u.zeile(), "06.38 oder 18.38");
    QCOMPARE(u.form.HBildlauf1->value(), 6);
}

void TestUhrlesen::nachmittagsuhrGleichtDerVormittagsuhr_data()
{
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::newRow("12 wie 0") << 12 << 0;
    QTest::newRow("15 wie 3") << 15 << 20;
    QTest::newRow("19 wie 7, zwölf Uhr") << 19 << 30;
    QTest::newRow("23 wie 11") << 23 << 59;
}

void TestUhrlesen::nachmittagsuhrGleichtDerVormittagsuhr()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);
    Uhrlesen vormittag;
    vormittag.oeffnen(stunde - 12, minute);
    Uhrlesen nachmittag;
    nachmittag.oeffnen(stunde, minute);
    QCOMPARE(nachmittag.t.m.stunde, stunde);
    QCOMPARE(nachmittag.form.Bild1->image(), vormittag.form.Bild1->image());
    QCOMPARE(nachmittag.t.m.zeigerstd, vormittag.t.m.zeigerstd);
    QCOMPARE(nachmittag.t.m.zeigermin, vormittag.t.m.zeigermin);

    const int zeigerstd = vormittag.t.m.zeigerstd;
    const int zeigermin = vormittag.t.m.zeigermin;
    for (Uhrlesen *u : {&vormittag, &nachmittag}) {
        u->eingeben(zeigerstd, zeigermin);
        u->uhr(1, 1);
        QTest::mouseClick(u->form.Befehl2, Qt::LeftButton);
        QCOMPARE(u->t.meldungen.last().text, richtigText);
    }
}

void TestUhrlesen::zwoelfUhrMitStundenreglerNull_data()
{
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("zeigermin");
    QTest::newRow("zwölf Uhr sofort richtig") << 7 << 30 << 0;
    QTest::newRow("zwölf Uhr aus Nachmittagsstunde") << 19 << 30 << 0;
    QTest::newRow("zwölf Uhr zehn") << 7 << 20 << 10;
}

void TestUhrlesen::zwoelfUhrMitStundenreglerNull()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);
    QFETCH(int, zeigermin);
    Uhrlesen u;
    u.oeffnen(stunde, minute);
    QCOMPARE(u.t.m.zeigerstd, 0);
    QCOMPARE(u.t.m.zeigermin, zeigermin);
    u.eingeben(0, zeigermin);
    QCOMPARE(u.form.Bezeichnung1->text(), "00");
    QCOMPARE(u.form.Bezeichnung2->text(), "12");
    u.uhr(1, 1);
    QTest::mouseClick(u.form.Befehl2, Qt::LeftButton);
    QCOMPARE(u.t.meldungen.count(), 1u);
    QCOMPARE(u.t.meldungen.last().text, richtigText);
}

void TestUhrlesen::nurNeueUhrSetztDieEingabeZurueck_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<bool>("richtig");
    QTest::newRow("falsche Antwort") << "Eingabe" << false;
    QTest::newRow("richtige Antwort") << "Eingabe" << true;
    QTest::newRow("N e u") << "N e u" << false;
}

void TestUhrlesen::nurNeueUhrSetztDieEingabeZurueck()
{
    QFETCH(QString, knopf);
    QFETCH(bool, richtig);
    Uhrlesen u;
    u.oeffnen(15, 20);  // 4.10
    u.eingeben(4, richtig ? 10 : 11);
    const QImage bildVorher = u.form.Bild1->image();
    const bool neueUhr = richtig || knopf == "N e u";
    if (neueUhr)
        u.uhr(21, 44);
    QString zeileBeiMeldung;
    u.t.meldungen.onShow = [&](const MessageBox &) { zeileBeiMeldung = u.zeile(); };

    QTest::mouseClick(knopf == "N e u" ? u.form.Befehl3 : u.form.Befehl2, Qt::LeftButton);

    QCOMPARE(u.t.zufall.left(), 0u);
    if (knopf == "Eingabe") {
        QCOMPARE(u.t.meldungen.count(), 1u);
        QCOMPARE(u.t.meldungen.last().text, richtig ? richtigText : falschText);
        // The new clock comes only after the box is closed.
        QCOMPARE(zeileBeiMeldung, richtig ? "04.10 oder 16.10" : "04.11 oder 16.11");
    } else {
        QCOMPARE(u.t.meldungen.count(), 0u);
    }
    if (neueUhr) {
        QCOMPARE(u.t.m.stunde, 21);
        QCOMPARE(u.t.m.minute, 44);
        QCOMPARE(u.form.HBildlauf1->value(), 0);
        QCOMPARE(u.form.HBildlauf2->value(), 0);
        QCOMPARE(u.zeile(), "00.00 oder 12.00");
        QCOMPARE(u.t.m.zahlstd, 0);
        QCOMPARE(u.t.m.zahlmin, 0);
    } else {
        QCOMPARE(u.t.m.stunde, 15);
        QCOMPARE(u.t.m.minute, 20);
        QCOMPARE(u.form.Bild1->image(), bildVorher);
        QCOMPARE(u.form.HBildlauf1->value(), 4);
        QCOMPARE(u.form.HBildlauf2->value(), 11);
        QCOMPARE(u.zeile(), "04.11 oder 16.11");
    }
}

void TestUhrlesen::sagtDieUhrErstNachRichtigerAntwort_data()
{
    QTest::addColumn<int>("zeigerstd");
    QTest::addColumn<int>("zeigermin");
    QTest::addColumn<int>("eingabeStd");
    QTest::addColumn<int>("eingabeMin");
    QTest::addColumn<QString>("satz");  // empty: the answer is wrong
    QTest::newRow("halb eins richtig") << 0 << 30 << 0 << 30 << "halb eins";
    QTest::newRow("zwölf Uhr richtig") << 0 << 0 << 0 << 0 << "zwölf Uhr";
    QTest::newRow("ein Uhr richtig") << 1 << 0 << 1 << 0 << "ein Uhr";
    QTest::newRow("fünf vor halb acht richtig") << 7 << 25 << 7 << 25 << "fünf vor halb acht";
    QTest::newRow("eine Minute vor zwölf richtig") << 11 << 59 << 11 << 59 << "eine Minute vor zwölf";
    QTest::newRow("weit daneben, kein Hinweis passt") << 4 << 10 << 9 << 40 << "";
    QTest::newRow("Stunde und Minuten daneben, kein Hinweis passt") << 0 << 30 << 2 << 45 << "";
}

void TestUhrlesen::sagtDieUhrErstNachRichtigerAntwort()
{
    QFETCH(int, zeigerstd);
    QFETCH(int, zeigermin);
    QFETCH(int, eingabeStd);
    QFETCH(int, eingabeMin);
    QFETCH(QString, satz);
    const bool richtig = !satz.isEmpty();
    Uhrlesen u;
    const Zeigerstand stand = zeigend(zeigerstd, zeigermin);
    u.oeffnen(stand.stunde, stand.minute);
    QTest::mouseClick(u.form.Bild1, Qt::LeftButton);
    u.eingeben(eingabeStd, eingabeMin);
    QCOMPARE(u.t.sprecher.count(), 0u);
    QCOMPARE(u.form.Bild1->toolTip(), QString());
    QCOMPARE(u.form.Bild1->accessibleDescription(), QString());

    if (richtig)
        u.uhr(21, 44);
    std::size_t gesagtBeiMeldung = 99;
    u.t.meldungen.onShow = [&](const MessageBox &) { gesagtBeiMeldung = u.t.sprecher.count(); };
    QTest::mouseClick(u.form.Befehl2, Qt::LeftButton);
    QCOMPARE(u.t.meldungen.count(), 1u);
    QCOMPARE(u.t.meldungen.last().text, richtig ? richtigText : falschText);
    QCOMPARE(gesagtBeiMeldung, richtig ? 1u : 0u);
    QCOMPARE(u.t.sprecher.count(), richtig ? 1u : 0u);
    if (richtig)
        QCOMPARE(QString::fromStdString(u.t.sprecher.last()), satz);
    // The next clock, or the same one still unanswered, is not told either.
    QCOMPARE(u.form.Bild1->toolTip(), QString());
    QCOMPARE(u.form.Bild1->accessibleDescription(), QString());
}

void TestUhrlesen::fehlerSagtWasNichtStimmt_data()
{
    // clang-format off
    QTest::addColumn<int>("zeigerstd");
    QTest::addColumn<int>("zeigermin");
    QTest::addColumn<int>("eingabeStd");
    QTest::addColumn<int>("eingabeMin");
    QTest::addColumn<QString>("hinweis");
    QTest::newRow("Zeiger vertauscht") << 3 << 40 << 8 << 15
        << "Schau noch einmal genau hin: Der kurze Zeiger zeigt die Stunden, der lange Zeiger die Minuten.";
    QTest::newRow("eine Stunde zu früh") << 7 << 45 << 8 << 45
        << "Fast richtig! Der kurze Zeiger ist noch nicht bei der nächsten Stunde angekommen.";
    QTest::newRow("Zahl als Minuten") << 4 << 20 << 4 << 4 << "Fast richtig! Von einer Zahl zur nächsten sind es fünf Minuten.";
    QTest::newRow("Minuten knapp daneben") << 4 << 10 << 4 << 11 << "Die Stunde stimmt. Zähle die Minuten noch einmal genau.";
    QTest::newRow("Stunde falsch") << 4 << 10 << 6 << 10 << "Die Minuten stimmen. Schau noch einmal auf den kurzen Zeiger.";
    QTest::newRow("kein Hinweis passt") << 4 << 10 << 9 << 40 << "";
    // clang-format on
}

void TestUhrlesen::fehlerSagtWasNichtStimmt()
{
    QFETCH(int, zeigerstd);
    QFETCH(int, zeigermin);
    QFETCH(int, eingabeStd);
    QFETCH(int, eingabeMin);
    QFETCH(QString, hinweis);
    Uhrlesen u;
    const Zeigerstand stand = zeigend(zeigerstd, zeigermin);
    u.oeffnen(stand.stunde, stand.minute);
    u.eingeben(eingabeStd, eingabeMin);
    std::vector<std::string> gesagtBeiMeldung;
    u.t.meldungen.onShow = [&](const MessageBox &) { gesagtBeiMeldung = u.t.sprecher.gesagt(); };
    QTest::mouseClick(u.form.Befehl2, Qt::LeftButton);
    QCOMPARE(u.t.meldungen.count(), 1u);
    QCOMPARE(u.t.meldungen.last().text, falschText);
    const std::vector<std::string> erwartet =
        hinweis.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{hinweis.toStdString()};
    QCOMPARE(gesagtBeiMeldung, erwartet);
    QCOMPARE(u.t.sprecher.gesagt(), erwartet);
    // Nothing new on the screen: the entry and the clock stay for the next try.
    QCOMPARE(u.zeile(), QStringLiteral("%1.%2 oder %3.%2")
                            .arg(eingabeStd, 2, 10, QLatin1Char('0'))
                            .arg(eingabeMin, 2, 10, QLatin1Char('0'))
                            .arg(eingabeStd + 12));
    QCOMPARE(u.t.m.stunde, stand.stunde);
}

void TestUhrlesen::abbruchFuehrtZumHauptfenster_data()
{
    QTest::addColumn<bool>("rahmen");
    QTest::newRow("Abbruch") << false;
    QTest::newRow("Schließfeld des Fensterrahmens") << true;
}

void TestUhrlesen::abbruchFuehrtZumHauptfenster()
{
    QFETCH(bool, rahmen);
    Uhrlesen u;
    u.oeffnen(20, 10);
    if (rahmen)
        u.form.close();
    else
        QTest::mouseClick(u.form.Befehl1, Qt::LeftButton);
    QCOMPARE(u.t.m.modus, modus::keiner);
    QCOMPARE(u.t.navigation.returns, 1);
    QVERIFY(!u.form.isVisible());
    // The afternoon hour stays in stunde for the main clock.
    QCOMPARE(u.t.m.stunde, 20);
    QCOMPARE(u.t.m.minute, 10);
}

QTEST_MAIN(TestUhrlesen)
#include "tst_uhrlesen.moc"
