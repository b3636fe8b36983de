// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/modul1.h"
#include "core/modus.h"
#include "exercises/form4.h"
#include "exercises/form5.h"
#include "exercises/form6.h"
#include "exercises/zeitpunkte.h"
#include "tests/exercises/zeitrechnung_pruefung.h"
#include "tests/support/named_child.h"
#include "tests/support/test_kontext.h"
#include "ui/label.h"
#include "ui/scroll_bar.h"

#include <QPushButton>
#include <QTest>
#include <array>
#include <memory>

namespace {
using Fenster = std::unique_ptr<Zeitrechenfenster>;

// Builds a screen without calling vomHauptfenster(), for tests that look at it before its first
// task. A name other than the first two yields Form6, so a misspelt one would test "Zeitspannen"
// unnoticed.
Fenster erstellen(const QString &name, Kontext k)
{
    if (name == QStringLiteral("Zeitgrößen"))
        return std::make_unique<Form4>(k);
    if (name == QStringLiteral("Zeitpunkte"))
        return std::make_unique<Form5>(k);
    return std::make_unique<Form6>(k);
}

// The screen as the main window's menu button opens it.
Fenster oeffnen(const QString &name, Kontext k)
{
    Fenster f = erstellen(name, k);
    // Makes the first task at once, so the draws must be scripted, or the source set to go on
    // endlessly, before oeffnen() is called.
    f->vomHauptfenster();
    return f;
}

// Clicks the first button with this caption and stops there. QFAIL leaves just this helper: the
// test is marked as failed, but its body runs on after the call.
void druecken(Zeitrechenfenster &f, const QString &caption)
{
    for (QPushButton *b : f.findChildren<QPushButton *>()) {
        if (b->text() == caption) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button ") + caption));
}

// The order of the list matters, because a click on a kind, level or operation makes a new task
// and uses draws. {"minus", "schwer"} needs the draws of two tasks on top of those for opening.
void druecken(Zeitrechenfenster &f, const QStringList &captions)
{
    for (const QString &c : captions)
        druecken(f, c);
}

Label *feld(Zeitrechenfenster &f, const QString &name)
{
    return &namedChild<Label>(f, name);
}

// Every label's text, in creation order.
QStringList texte(Zeitrechenfenster &f)
{
    // The places stay the same from call to call while no label is added or removed, so two
    // snapshots can be compared place by place.
    QStringList t;
    for (const Label *l : f.findChildren<Label *>())
        t << l->shownText();
    return t;
}

const QString zeitgroessen = QStringLiteral("Zeitgrößen");
const QString zeitpunkte = QStringLiteral("Zeitpunkte");
const QString zeitspannen = QStringLiteral("Zeitspannen");
}  // namespace

// Tests Form4, Form5 and Form6 through their shared base Zeitrechenfenster, as a child would use
// them. The usual path is to script the draws in a TestKontext, open the screen, press buttons by
// caption, move the sliders HBildlauf1 for hours and HBildlauf2 for minutes, and click Befehl2 to
// have the answer judged. Results are read from the labels, from the shared variables in tk.m and
// from the messages recorded in tk.meldungen. The context is declared before the window in each
// test, so the window is destroyed first.
class TstZeitscreens : public QObject {
    Q_OBJECT

private slots:
    // Guards against a wrong window size, a lost instruction, or a caption set too early.
    void fensterHabenGroesseHinweisUndTitel_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        // The divisions come out even: 434 by 227, 434 by 195 and 434 by 194 pixels.
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("Zeitgrößen") << zeitgroessen << QSize(6510 / 15, 3405 / 15)
                                    << "Stelle mit den Schiebern die Stunden und Minuten ein und klicke auf 'EINGABE'";
        QTest::newRow("Zeitpunkte") << zeitpunkte << QSize(6510 / 15, 2925 / 15)
                                    << "Stelle den Zeitpunkt mit den Schiebern ein und klicke auf 'EINGABE'";
        QTest::newRow("Zeitspannen") << zeitspannen << QSize(6510 / 15, 2910 / 15)
                                     << "Stelle die Zeitspanne mit den Schiebern ein und klicke auf 'EINGABE'";
        // clang-format on
    }
    void fensterHabenGroesseHinweisUndTitel()
    {
        QFETCH(QString, name);
        QFETCH(QSize, groesse);
        QFETCH(QString, hinweis);
        TestKontext tk;
        // Not oeffnen(), because the title must still be the bare name here. After
        // vomHauptfenster() it also carries the kind or level, as in "Zeitgrößen (Bruchteile)".
        Fenster f = erstellen(name, tk.kontext());
        QCOMPARE(f->size(), groesse);
        QVERIFY(texte(*f).contains(hinweis));
        QCOMPARE(f->windowTitle(), name);
        QCOMPARE(f->HBildlauf1->maximum(), 23);
        QCOMPARE(f->HBildlauf2->maximum(), 59);
    }

    // Guards against times cut off where the desktop's font is wider than the layout's.
    void zeitfelderZeigenIhrenBreitestenTextGanz()
    {
        TestKontext tk;
        Form5 f5(tk.kontext());
        Form6 f6(tk.kontext());
        // contentsRect() leaves out frame and margins, so the text has to fit the space it is
        // painted in. The metrics belong to the label's font on the machine that runs the test.
        const auto passt = [](const Label *l, const QString &text) {
            return l->fontMetrics().horizontalAdvance(text) <= l->contentsRect().width();
        };
        for (const Label *l : {f5.Bezeichnung2, f5.Bezeichnung3, f5.Bezeichnung5, f5.Bezeichnung6,
                               f6.Bezeichnung6, f6.Bezeichnung8})
            QVERIFY(passt(l, QStringLiteral("00")));
        for (const Label *l : {f6.Bezeichnung1, f6.Bezeichnung2})
            QVERIFY(passt(l, QStringLiteral("00.00")));
    }

    // Guards against a visit that keeps the last kind, level or operation, an old
    // order of fractions, or a screen opening away from the main window.
    void vomHauptfensterStartetBeiDerErstenStufe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ziehungen");
        QTest::addColumn<QString>("titel");
        // A fraction takes one draw; a leicht task on the other two screens takes hour, minute and
        // span minutes. The hour's bound of 23 belongs to leicht, as mittel and schwer draw it
        // below 20.
        QTest::newRow("Zeitgrößen") << zeitgroessen << "0/35"
                                    << "Zeitgrößen (Bruchteile)";
        QTest::newRow("Zeitpunkte") << zeitpunkte << "0/23 0/60 0/55"
                                    << "Zeitpunkte (leicht+plus)";
        QTest::newRow("Zeitspannen") << zeitspannen << "0/23 0/60 0/55"
                                     << "Zeitspannen (leicht)";
    }
    void vomHauptfensterStartetBeiDerErstenStufe()
    {
        QFETCH(QString, name);
        QFETCH(QString, ziehungen);
        TestKontext tk;
        // Set before opening, since the screen takes over the top left corner of the main window,
        // checked below as (200, 150).
        tk.navigation.main.setGeometry(200, 150, 434, 402);
        skriptieren(tk.zufall, ziehungen);
        Fenster f = oeffnen(name, tk.kontext());
        QCOMPARE(tk.zufall.left(), std::size_t{0});
        QVERIFY(f->isVisible());
        QTEST(f->windowTitle(), "titel");
        QCOMPARE(f->geometry().topLeft(), QPoint(200, 150));
        QCOMPARE(tk.meldungen.count(), std::size_t{0});
    }

    // Guards against a slider that writes the wrong box, two digits where plain
    // numbers belong (or the reverse), or a drag the fields do not follow.
    void schieberSchreibenDasOffeneFeld_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("knoepfe");
        QTest::addColumn<QString>("ziehungen");
        // minute picks the minute slider instead of the hour slider. ziehen moves it as a drag
        // with the slider held down instead of setting its value.
        QTest::addColumn<bool>("minute");
        QTest::addColumn<bool>("ziehen");
        QTest::addColumn<int>("wert");
        QTest::addColumn<QString>("feldname");
        QTest::addColumn<QString>("text");
        const QStringList keine;
        const QStringList minus{QStringLiteral("minus")};
        const QString leicht = QStringLiteral("10/23 20/60 10/55");
        // The minus rows need the draws of two tasks: one for opening and one for the new task
        // that "minus" brings.
        const QString zweimal = leicht + QLatin1Char(' ') + leicht;
        // Zeitgrößen and Zeitspannen show a plain 7, being amounts of time; Zeitpunkte shows 07,
        // being a time of day.
        QTest::newRow("Zeitgrößen: Stunden zeigen 7") << zeitgroessen << keine << "0/35" << false << false << 7 << "Bezeichnung3" << "7";
        QTest::newRow("Zeitgrößen: gezogene Minuten zeigen 5") << zeitgroessen << keine << "0/35" << true << true << 5 << "Bezeichnung4" << "5";
        QTest::newRow("Zeitpunkte plus: Stunden füllen den rechten Kasten") << zeitpunkte << keine << leicht << false << false << 7 << "Bezeichnung5" << "07";
        QTest::newRow("Zeitpunkte plus: gezogene Minuten füllen den rechten Kasten") << zeitpunkte << keine << leicht << true << true << 5 << "Bezeichnung6" << "05";
        QTest::newRow("Zeitpunkte minus: gezogene Stunden füllen den linken Kasten") << zeitpunkte << minus << zweimal << false << true << 7 << "Bezeichnung2" << "07";
        QTest::newRow("Zeitpunkte minus: Minuten füllen den linken Kasten") << zeitpunkte << minus << zweimal << true << false << 59 << "Bezeichnung3" << "59";
        QTest::newRow("Zeitspannen: gezogene Stunden zeigen 7") << zeitspannen << keine << leicht << false << true << 7 << "Bezeichnung6" << "7";
        QTest::newRow("Zeitspannen: Minuten zeigen 5") << zeitspannen << keine << leicht << true << false << 5 << "Bezeichnung8" << "5";
        // clang-format on
    }
    void schieberSchreibenDasOffeneFeld()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, knoepfe);
        QFETCH(QString, ziehungen);
        QFETCH(bool, minute);
        QFETCH(bool, ziehen);
        QFETCH(int, wert);
        QFETCH(QString, feldname);
        TestKontext tk;
        skriptieren(tk.zufall, ziehungen);
        Fenster f = oeffnen(name, tk.kontext());
        druecken(*f, knoepfe);
        Label *ziel = feld(*f, feldname);
        // The open field starts with a plain 0, also on Zeitpunkte, where a moved slider writes
        // two digits.
        QCOMPARE(ziel->shownText(), QStringLiteral("0"));

        QStringList erwartet = texte(*f);
        // Blanks the target's own place in the snapshot. The same is done after the move, so equal
        // lists prove that no other label changed. The index fits because texte() walks the same
        // findChildren() list.
        erwartet[static_cast<int>(f->findChildren<Label *>().indexOf(ziel))] = QString();
        HScrollBar *bar = minute ? f->HBildlauf2 : f->HBildlauf1;
        if (ziehen) {
            // Only the drag notification: the value itself follows on release.
            bar->setTracking(false);
            // While the slider is held down, setSliderPosition() emits sliderMoved(), and with
            // tracking off value() stays at 0. A field that listened to valueChanged() alone would
            // not change here.
            bar->setSliderDown(true);
            bar->setSliderPosition(wert);
            QCOMPARE(bar->value(), 0);
        } else {
            bar->setValue(wert);
        }
        QTEST(ziel->shownText(), "text");
        // The shared variable must follow during the drag too, although value() is still 0.
        QCOMPARE(minute ? tk.m.zahlmin : tk.m.zahlstd, wert);
        QStringList jetzt = texte(*f);
        jetzt[static_cast<int>(f->findChildren<Label *>().indexOf(ziel))] = QString();
        QCOMPARE(jetzt, erwartet);
    }

    // Guards against an entry that keeps old slider values or shows "00" where a
    // new task must show "0", after a kind, level or operation button.
    void neueAufgabeSetztEingabeAufNull_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ziehungen");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QStringList>("felder");
        const QString leicht = QStringLiteral("10/23 20/60 10/55 ");
        QTest::newRow("Zeitgrößen Std + Min") << zeitgroessen << "0/35 245/900" << "Std + Min"
                                              << QStringList{"Bezeichnung3", "Bezeichnung4"};
        // felder names the boxes that are open after the click: with plus the end on the right,
        // with minus the start on the left.
        QTest::newRow("Zeitpunkte plus nach mittel") << zeitpunkte << leicht + "12/20 45/60 2/11 20/55" << "mittel"
                                                   << QStringList{"Bezeichnung5", "Bezeichnung6"};
        QTest::newRow("Zeitpunkte plus nach minus") << zeitpunkte << leicht + leicht << "minus"
                                                  << QStringList{"Bezeichnung2", "Bezeichnung3"};
        QTest::newRow("Zeitspannen schwer") << zeitspannen << leicht + "17/20 40/60 25/55 3/22" << "schwer"
                                            << QStringList{"Bezeichnung6", "Bezeichnung8"};
        // clang-format on
    }
    void neueAufgabeSetztEingabeAufNull()
    {
        QFETCH(QString, name);
        QFETCH(QString, ziehungen);
        QFETCH(QString, knopf);
        QFETCH(QStringList, felder);
        TestKontext tk;
        skriptieren(tk.zufall, ziehungen);
        Fenster f = oeffnen(name, tk.kontext());
        // Values other than 0, so that a forgotten reset shows in the sliders as well as in
        // zahlstd and zahlmin.
        f->HBildlauf1->setValue(7);
        f->HBildlauf2->setValue(5);
        druecken(*f, knopf);
        QCOMPARE(tk.zufall.left(), std::size_t{0});
        QCOMPARE(f->HBildlauf1->value(), 0);
        QCOMPARE(f->HBildlauf2->value(), 0);
        QCOMPARE(tk.m.zahlstd, 0);
        QCOMPARE(tk.m.zahlmin, 0);
        for (const QString &n : felder)
            QCOMPARE(feld(*f, n)->shownText(), QStringLiteral("0"));
    }

    // Guards against judging against the wrong variables, the next task coming
    // before the message is closed, or a wrong answer changing anything.
    void eingabeBeurteiltDieAntwort_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("knoepfe");
        QTest::addColumn<QString>("ziehungen");
        QTest::addColumn<int>("stunde");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("richtig");
        QTest::addColumn<QString>("naechste");
        const QString nullnull = QStringLiteral("0/23 0/60 0/55 ");
        // The draw 0 is half an hour, so sliders left at 0 h 0 min give a wrong answer.
        QTest::newRow("Zeitgrößen: 0 h 0 min ist falsch") << zeitgroessen << QStringList{} << "0/35" << 0 << 0 << false << "";
        QTest::newRow("Zeitgrößen: ein Viertel ist 0 h 15 min") << zeitgroessen << QStringList{} << "3/35" << 0 << 15 << true << "5/35";
        // 0/35 serves the task on opening and 899/900 the one after "Std + Min": 100 + 899 = 999
        // minutes. The row below misses the answer by one minute.
        QTest::newRow("Zeitgrößen: 999 Minuten sind 16 h 39 min") << zeitgroessen << QStringList{"Std + Min"} << "0/35 899/900" << 16 << 39 << true << "0/900";
        QTest::newRow("Zeitgrößen: 16 h 38 min für 999 Minuten ist falsch") << zeitgroessen << QStringList{"Std + Min"} << "0/35 899/900" << 16 << 38 << false << "";
        QTest::newRow("Zeitpunkte leicht plus: 0 h 0 min ist falsch") << zeitpunkte << QStringList{} << "22/23 50/60 10/55" << 0 << 0 << false << "";
        QTest::newRow("Zeitpunkte leicht plus: 23.05 ist richtig") << zeitpunkte << QStringList{} << "22/23 50/60 10/55" << 23 << 5 << true << "1/23 0/60 0/55";
        // 0 h 0 min can be the right answer and must not be taken for a missing entry: 23.30 + 0 h
        // 30 min ends at 00.00. In the row below the start sought is 00.00 and the given end
        // 00.05.
        QTest::newRow("Zeitpunkte schwer plus: Ende 00.00 ist bei 0 h 0 min richtig")
            << zeitpunkte << QStringList{"schwer"} << nullnull + "19/20 30/60 25/55 0/24" << 0 << 0 << true << "0/20 0/60 0/55 0/4";
        QTest::newRow("Zeitpunkte leicht minus: Anfang 00.00 ist bei 0 h 0 min richtig")
            << zeitpunkte << QStringList{"minus"} << nullnull + nullnull << 0 << 0 << true << "1/23 0/60 0/55";
        // Three tasks are drawn: on opening, after "minus" and after "mittel". The last is 12.45 +
        // 2 h 25 min = 15.10, so 12.45 is right, and the row below enters the 15.10 that is
        // already on view.
        QTest::newRow("Zeitpunkte mittel minus: 12.45 ist richtig")
            << zeitpunkte << QStringList{"minus", "mittel"} << nullnull + nullnull + "12/20 45/60 2/11 20/55" << 12 << 45 << true << "0/20 0/60 0/23 0/55";
        QTest::newRow("Zeitpunkte mittel minus: die Endzeit ist falsch")
            << zeitpunkte << QStringList{"minus", "mittel"} << nullnull + nullnull + "12/20 45/60 2/11 20/55" << 15 << 10 << false << "";
        QTest::newRow("Zeitspannen leicht: 0 h 0 min ist falsch") << zeitspannen << QStringList{} << "8/23 55/60 15/55" << 0 << 0 << false << "";
        QTest::newRow("Zeitspannen leicht: 0 h 20 min ist richtig") << zeitspannen << QStringList{} << "8/23 55/60 15/55" << 0 << 20 << true << "8/23 55/60 15/55";
        // 21.40 + 5 h 30 min = 03.10. This screen asks for the span, so the row below is wrong
        // with 3 h 10 min, although aufgstd and aufgmin hold just that.
        QTest::newRow("Zeitspannen schwer: 5 h 30 min ist richtig")
            << zeitspannen << QStringList{"schwer"} << nullnull + "17/20 40/60 25/55 3/22" << 5 << 30 << true << "0/20 0/60 0/55 0/4";
        QTest::newRow("Zeitspannen schwer: die Endzeit ist falsch")
            << zeitspannen << QStringList{"schwer"} << nullnull + "17/20 40/60 25/55 3/22" << 3 << 10 << false << "";
        // clang-format on
    }
    void eingabeBeurteiltDieAntwort()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, knoepfe);
        QFETCH(QString, ziehungen);
        QFETCH(int, stunde);
        QFETCH(int, minute);
        QFETCH(bool, richtig);
        QFETCH(QString, naechste);
        TestKontext tk;
        skriptieren(tk.zufall, ziehungen);
        Fenster f = oeffnen(name, tk.kontext());
        druecken(*f, knoepfe);
        QCOMPARE(tk.zufall.left(), std::size_t{0});
        f->HBildlauf1->setValue(stunde);
        f->HBildlauf2->setValue(minute);
        // Taken after the sliders were moved, so the snapshot includes the entry. The copy of
        // Modul1 below keeps the task's values while tk.m may change.
        const QStringList vorher = texte(*f);
        const Modul1 aufgabe = tk.m;
        // The next draws are queued before the click, because a right answer leads to the new task
        // within that same click.
        skriptieren(tk.zufall, naechste);
        const std::size_t offen = tk.zufall.left();

        std::size_t beimZeigen = 0;
        QStringList texteBeimZeigen;
        // Runs while the click below is still being handled, at the moment the message is shown.
        // It only records; the comparisons follow after the click.
        tk.meldungen.onShow = [&](const MessageBox &) {
            beimZeigen = tk.zufall.left();
            texteBeimZeigen = texte(*f);
        };
        QTest::mouseClick(f->Befehl2, Qt::LeftButton);

        QCOMPARE(tk.meldungen.count(), std::size_t{1});
        const MessageBox &box = tk.meldungen.last();
        QCOMPARE(box.title, std::string("V E K - U H R"));
        QCOMPARE(box.text, std::string(richtig ? "Die Aufgabe ist richtig gelöst!"
                                               : "Fehler, bitte nochmal eingeben!"));
        // An unchanged count means that no new task was drawn before the message. The check for 0
        // left, two lines on, shows that the queued draws were used after it.
        QCOMPARE(beimZeigen, offen);
        QCOMPARE(texteBeimZeigen, vorher);
        QCOMPARE(tk.zufall.left(), std::size_t{0});
        // A right answer clears the entry for the new task. A wrong one leaves labels, sliders and
        // solution as they were, so the same task can be tried again.
        if (richtig) {
            QCOMPARE(f->HBildlauf1->value(), 0);
            QCOMPARE(f->HBildlauf2->value(), 0);
            QCOMPARE(tk.m.zahlstd, 0);
            QCOMPARE(tk.m.zahlmin, 0);
        } else {
            QCOMPARE(texte(*f), vorher);
            QCOMPARE(f->HBildlauf1->value(), stunde);
            QCOMPARE(f->HBildlauf2->value(), minute);
            QCOMPARE(tk.m.aufgstd, aufgabe.aufgstd);
            QCOMPARE(tk.m.aufgmin, aufgabe.aufgmin);
            QCOMPARE(tk.m.lsgstd, aufgabe.lsgstd);
            QCOMPARE(tk.m.lsgmin, aufgabe.lsgmin);
        }
    }

    // --- The state other parts see: what these screens write into Modul1.

    // Guards against a kind, level or operation that does not reach modus and rechenart,
    // an order of fractions missing from zeittext, or a screen writing another screen's
    // variables, also where the last visit left other codes there.
    void geteilterZustandNenntArtUndStufe_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("knoepfe");
        QTest::addColumn<int>("modusWert");
        // The test sets rechenartMinus before opening. Zeitgrößen and Zeitspannen leave it alone,
        // while Zeitpunkte opens with plus and so must overwrite it.
        QTest::addColumn<int>("rechenartWert");
        QTest::addColumn<int>("benutzteBruchteile");  // the 1s in zeittext
        // The test fills zeittext with 35 ones before opening. Zeitpunkte and Zeitspannen must
        // leave them there. Zeitgrößen writes its own fresh order over them, with one mark for the
        // fraction drawn on opening; Std + Min and Ergänzen add none.
        const int alle = 35;
        QTest::newRow("Zeitgrößen vom Hauptfenster") << zeitgroessen << QStringList{} << modus::bruchteile << rechenartMinus << 1;
        QTest::newRow("Zeitgrößen Std + Min") << zeitgroessen << QStringList{"Std + Min"} << modus::stdMin << rechenartMinus << 1;
        QTest::newRow("Zeitgrößen Ergänzen") << zeitgroessen << QStringList{"Ergänzen"} << modus::ergaenzen << rechenartMinus << 1;
        QTest::newRow("Zeitpunkte vom Hauptfenster") << zeitpunkte << QStringList{} << modus::punkteLeicht << rechenartPlus << alle;
        QTest::newRow("Zeitpunkte minus, dann schwer")
            << zeitpunkte << QStringList{"minus", "schwer"} << modus::punkteSchwer << rechenartMinus << alle;
        QTest::newRow("Zeitpunkte minus, schwer, dann plus")
            << zeitpunkte << QStringList{"minus", "schwer", "plus"} << modus::punkteSchwer << rechenartPlus << alle;
        QTest::newRow("Zeitspannen vom Hauptfenster") << zeitspannen << QStringList{} << modus::spannenLeicht << rechenartMinus << alle;
        QTest::newRow("Zeitspannen mittel") << zeitspannen << QStringList{"mittel"} << modus::spannenMittel << rechenartMinus << alle;
        QTest::newRow("Zeitspannen schwer") << zeitspannen << QStringList{"schwer"} << modus::spannenSchwer << rechenartMinus << alle;
        // clang-format on
    }
    void geteilterZustandNenntArtUndStufe()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, knoepfe);
        TestKontext tk;
        // What the last visit of another screen may have left.
        tk.m.modus = 43;
        tk.m.rechenart = rechenartMinus;
        tk.m.zeittext.assign(35, '1');
        // The numbers drawn do not matter here, so the source goes on by itself instead of
        // following a script.
        tk.zufall.continueEndlessly();
        Fenster f = oeffnen(name, tk.kontext());
        druecken(*f, knoepfe);
        QTEST(tk.m.modus, "modusWert");
        QTEST(tk.m.rechenart, "rechenartWert");
        QTEST(int(std::count(tk.m.zeittext.begin(), tk.m.zeittext.end(), '1')), "benutzteBruchteile");
    }

    // Guards against a task whose answer or span does not reach the shared variables the
    // judgement and the other screens read, or a screen writing another screen's ones.
    void geteilterZustandHaeltAufgabeUndLoesung_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("knoepfe");
        QTest::addColumn<QString>("ziehungen");
        QTest::addColumn<int>("aufgstd");
        QTest::addColumn<int>("aufgmin");
        QTest::addColumn<int>("lsgstd");
        QTest::addColumn<int>("lsgmin");
        const QString leicht = QStringLiteral("22/23 50/60 10/55");
        // The test puts 9 and 9 into lsgstd and lsgmin. A Zeitgrößen task has no span and must
        // leave them as they are.
        QTest::newRow("Zeitgrößen Bruchteile: ein Viertel") << zeitgroessen << QStringList{} << "3/35" << 0 << 15 << 9 << 9;
        QTest::newRow("Zeitgrößen Std + Min: 345 Minuten")
            << zeitgroessen << QStringList{"Std + Min"} << "3/35 245/900" << 5 << 45 << 9 << 9;
        // 22.50 + 15 min = 23.05. aufgstd and aufgmin take the time sought, 23.05 with plus and
        // 22.50 with minus; lsgstd and lsgmin take the span in both cases.
        QTest::newRow("Zeitpunkte plus: die Endzeit ist gesucht") << zeitpunkte << QStringList{} << leicht << 23 << 5 << 0 << 15;
        QTest::newRow("Zeitpunkte minus: die Anfangszeit ist gesucht")
            << zeitpunkte << QStringList{"minus"} << leicht + " " + leicht << 22 << 50 << 0 << 15;
        // Here the roles differ: the answer, 5 h 30 min, is in lsgstd and lsgmin, while aufgstd
        // and aufgmin hold the end, 03.10.
        QTest::newRow("Zeitspannen schwer: die Spanne ist gesucht, aufgstd hält die Endzeit")
            << zeitspannen << QStringList{"schwer"} << "0/23 0/60 0/55 17/20 40/60 25/55 3/22" << 3 << 10 << 5 << 30;
        // clang-format on
    }
    void geteilterZustandHaeltAufgabeUndLoesung()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, knoepfe);
        QFETCH(QString, ziehungen);
        TestKontext tk;
        tk.m.lsgstd = 9;
        tk.m.lsgmin = 9;
        skriptieren(tk.zufall, ziehungen);
        Fenster f = oeffnen(name, tk.kontext());
        druecken(*f, knoepfe);
        QCOMPARE(tk.zufall.left(), std::size_t{0});
        QTEST(tk.m.aufgstd, "aufgstd");
        QTEST(tk.m.aufgmin, "aufgmin");
        QTEST(tk.m.lsgstd, "lsgstd");
        QTEST(tk.m.lsgmin, "lsgmin");
        // Both Zeitgrößen rows draw 3 on opening, so place 3 carries the one mark. "Std + Min"
        // keeps the order and adds nothing to it.
        if (name == zeitgroessen) {
            QCOMPARE(tk.m.zeittext.size(), std::size_t{35});
            QCOMPARE(std::count(tk.m.zeittext.begin(), tk.m.zeittext.end(), '1'), 1);
            QCOMPARE(tk.m.zeittext[3], '1');
        }
    }

    // Guards against a screen that takes its kind, level or operation back from modus or
    // rechenart, where another part's code stands (a worksheet's, 0 after "Abbruch"): the
    // next task would be of another kind or level. It must be the task the screen makes
    // without that code.
    void fremderCodeAendertArtUndStufeNicht_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("knoepfe");
        QTest::addColumn<int>("modusWert");
        QTest::addColumn<int>("rechenartWert");
        QTest::newRow("Zeitgrößen Bruchteile, modus 51") << zeitgroessen << QStringList{} << modus::spannenLeicht << 0;
        QTest::newRow("Zeitgrößen Std + Min, modus 0") << zeitgroessen << QStringList{"Std + Min"} << modus::keiner << 0;
        QTest::newRow("Zeitgrößen Ergänzen, modus 41") << zeitgroessen << QStringList{"Ergänzen"} << modus::bruchteile << 0;
        QTest::newRow("Zeitpunkte leicht+plus, modus 51") << zeitpunkte << QStringList{} << modus::spannenLeicht << rechenartPlus;
        // modus keeps the screen's own code in this row and rechenart alone is foreign, so a
        // failure points to rechenart.
        QTest::newRow("Zeitpunkte leicht+plus, rechenart 7") << zeitpunkte << QStringList{} << modus::punkteLeicht << 7;
        QTest::newRow("Zeitpunkte mittel+minus, modus 41 und rechenart plus")
            << zeitpunkte << QStringList{"mittel", "minus"} << modus::punkteLeicht << rechenartPlus;
        QTest::newRow("Zeitspannen leicht, modus 41") << zeitspannen << QStringList{} << modus::punkteLeicht << 0;
        QTest::newRow("Zeitspannen schwer, modus 0") << zeitspannen << QStringList{"schwer"} << modus::keiner << 0;
        // clang-format on
    }
    void fremderCodeAendertArtUndStufeNicht()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, knoepfe);
        QFETCH(int, modusWert);
        QFETCH(int, rechenartWert);
        // The same screen twice on the same draws; one of them finds a foreign code.
        struct Lauf {
            // Declared before f and therefore destroyed after it: members go in reverse order, and
            // the window must not outlive the context it was made with.
            TestKontext tk;
            Fenster f;
        };
        // The first run is the control, the second gets the foreign codes. Comparing the two needs
        // no fixed numbers, as long as both sources deliver the same draws.
        std::array<Lauf, 2> laeufe;
        for (Lauf &l : laeufe) {
            l.tk.zufall.continueEndlessly();
            l.f = oeffnen(name, l.tk.kontext());
            druecken(*l.f, knoepfe);
            // The right answer: the span on "Zeitspannen", the time sought elsewhere.
            const bool spanne = name == zeitspannen;
            l.f->HBildlauf1->setValue(spanne ? l.tk.m.lsgstd : l.tk.m.aufgstd);
            l.f->HBildlauf2->setValue(spanne ? l.tk.m.lsgmin : l.tk.m.aufgmin);
        }
        // Written after the task was made and before the answer is judged, so both the judgement
        // and the making of the next task meet the foreign codes.
        laeufe[1].tk.m.modus = modusWert;
        laeufe[1].tk.m.rechenart = rechenartWert;
        for (Lauf &l : laeufe) {
            QTest::mouseClick(l.f->Befehl2, Qt::LeftButton);
            QCOMPARE(l.tk.meldungen.last().text, std::string("Die Aufgabe ist richtig gelöst!"));
        }
        QCOMPARE(laeufe[1].f->windowTitle(), laeufe[0].f->windowTitle());
        // A changed level would show here: leicht takes three draws for a task, mittel and schwer
        // four.
        QCOMPARE(laeufe[1].tk.zufall.drawn(), laeufe[0].tk.zufall.drawn());
        QCOMPARE(texte(*laeufe[1].f), texte(*laeufe[0].f));
        // The stored time is compared too, because on Zeitgrößen and Zeitpunkte it is the answer
        // and so is not on view.
        QCOMPARE(laeufe[1].tk.m.aufgstd * 60 + laeufe[1].tk.m.aufgmin,
                 laeufe[0].tk.m.aufgstd * 60 + laeufe[0].tk.m.aufgmin);
    }

    // Guards against a lost or misworded restart message, one that comes after the new
    // task is on view, or an order that does not start afresh after it.
    void nachAllenBruchteilenErstMeldungDannNeueReihenfolge()
    {
        TestKontext tk;
        // Draws the fractions in numbered order: 0 on opening and 1 to 34 with the 34 presses
        // below. No number repeats, so none is turned down.
        for (int k = 0; k < 35; ++k)
            tk.zufall.pushBelow(k, 35);
        Fenster f = oeffnen(zeitgroessen, tk.kontext());
        for (int i = 1; i < 35; ++i)
            druecken(*f, QStringLiteral("Bruchteile"));
        // Taking the last free fraction must not announce the restart yet. The message is due when
        // a further fraction is asked for.
        QCOMPARE(tk.meldungen.count(), std::size_t{0});
        QCOMPARE(std::count(tk.m.zeittext.begin(), tk.m.zeittext.end(), '1'), 35);

        QString aufgabeBeimZeigen;
        std::string zeittextBeimZeigen;
        // Copies the task on view and zeittext at the moment of the message, because after the
        // click both already belong to the new order.
        tk.meldungen.onShow = [&](const MessageBox &) {
            aufgabeBeimZeigen = feld(*f, "Bezeichnung2")->shownText();
            zeittextBeimZeigen = tk.m.zeittext;
        };
        tk.zufall.pushBelow(4, 35);
        druecken(*f, QStringLiteral("Bruchteile"));
        // The callback refers to local variables, so it is taken off once it has done its work.
        tk.meldungen.onShow = nullptr;

        QCOMPARE(tk.meldungen.count(), std::size_t{1});
        const MessageBox &box = tk.meldungen.last();
        QCOMPARE(box.title, std::string("VEK-Uhr:  Bruchteile"));
        QCOMPARE(box.text,
                 std::string("  Es wurden alle Aufgaben gelöst!\n\rDie Reihenfolge beginnt von vorne!"));
        QCOMPARE(box.buttons, MessageBox::Buttons::Ok);
        QCOMPARE(box.icon, MessageBox::Icon::None);
        // Fraction 34, the last one drawn, is still on view and its order still full while the
        // message is open.
        QCOMPARE(aufgabeBeimZeigen, QString::fromUtf8("elf Zwölftel einer Stunde"));
        QCOMPARE(std::count(zeittextBeimZeigen.begin(), zeittextBeimZeigen.end(), '1'), 35);
        QCOMPARE(feld(*f, "Bezeichnung2")->shownText(), QString::fromUtf8("zwei Viertel einer Stunde"));
        // One mark, at place 4: the 35 old ones are gone and the new one was set after the
        // clearing.
        QCOMPARE(std::count(tk.m.zeittext.begin(), tk.m.zeittext.end(), '1'), 1);
        QCOMPARE(tk.m.zeittext[4], '1');
        QCOMPARE(tk.m.aufgmin, 30);
        QCOMPARE(tk.zufall.left(), std::size_t{0});
    }

    // Guards against an endless draw or a restart message when zeittext holds another
    // part's text: the order of fractions is the screen's own.
    void fremderZeittextStoertDieReihenfolgeNicht()
    {
        TestKontext tk;
        skriptieren(tk.zufall, QStringLiteral("0/35"));
        Fenster f = oeffnen(zeitgroessen, tk.kontext());
        // Written after opening, when the screen already has a mark for fraction 0. The text is
        // shorter than an order of 35 places and holds no 1.
        tk.m.zeittext = "07.05";
        // 0 has been marked in the screen's own order since opening, so the first draw is turned
        // down and 1, ein Drittel, is taken. The task then writes the whole order back, two marks
        // and 33 free places.
        skriptieren(tk.zufall, QStringLiteral("0/35 1/35"));
        druecken(*f, QStringLiteral("Bruchteile"));
        QCOMPARE(tk.zufall.left(), std::size_t{0});
        QCOMPARE(tk.meldungen.count(), std::size_t{0});
        QCOMPARE(feld(*f, "Bezeichnung2")->shownText(), QStringLiteral("ein Drittel einer Stunde"));
        QCOMPARE(tk.m.zeittext, std::string("11") + std::string(33, '0'));
    }

    // Guards against a level button resetting the operation, or the reverse.
    void stufeUndRechenartBleibenEinanderErhalten()
    {
        TestKontext tk;
        const QString leicht = QStringLiteral("10/23 20/60 10/55");
        // Draws for four tasks: on opening, after minus, after schwer and after plus. The last two
        // are the same sum, 21.40 + 5 h 30 min = 03.10, so minus shows 03.10 on the right and plus
        // shows 21.40 on the left.
        skriptieren(tk.zufall, leicht + " " + leicht + " 17/20 40/60 25/55 3/22 17/20 40/60 25/55 3/22");
        Fenster f = oeffnen(zeitpunkte, tk.kontext());
        druecken(*f, QStringLiteral("minus"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Zeitpunkte (leicht+minus)"));
        druecken(*f, QStringLiteral("schwer"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Zeitpunkte (schwer+minus)"));
        QCOMPARE(feld(*f, "Bezeichnung5")->shownText() + "." + feld(*f, "Bezeichnung6")->shownText(),
                 QStringLiteral("03.10"));
        QCOMPARE(feld(*f, "Bezeichnung8")->shownText(), QStringLiteral(" 5 h 30 min"));
        druecken(*f, QStringLiteral("plus"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Zeitpunkte (schwer+plus)"));
        QCOMPARE(feld(*f, "Bezeichnung2")->shownText() + "." + feld(*f, "Bezeichnung3")->shownText(),
                 QStringLiteral("21.40"));
    }

    // Guards against a screen that stays open, keeps its modus, or strands the child.
    void abbruchUndSchliessenFuehrenZumHauptfenster_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ziehungen");
        QTest::addColumn<bool>("schliessen");
        for (const bool s : {false, true}) {
            const char *wie = s ? "Schließfeld" : "Abbruch";
            QTest::addRow("Zeitgrößen %s", wie) << zeitgroessen << "0/35" << s;
            QTest::addRow("Zeitpunkte %s", wie) << zeitpunkte << "0/23 0/60 0/55" << s;
            QTest::addRow("Zeitspannen %s", wie) << zeitspannen << "0/23 0/60 0/55" << s;
        }
    }
    void abbruchUndSchliessenFuehrenZumHauptfenster()
    {
        QFETCH(QString, name);
        QFETCH(QString, ziehungen);
        QFETCH(bool, schliessen);
        TestKontext tk;
        skriptieren(tk.zufall, ziehungen);
        Fenster f = oeffnen(name, tk.kontext());
        // close() stands for the window's close box and Befehl1 for "Abbruch". Both ways out have
        // to reach the same end state.
        if (schliessen)
            f->close();
        else
            QTest::mouseClick(f->Befehl1, Qt::LeftButton);
        QVERIFY(!f->isVisible());
        QCOMPARE(tk.m.modus, modus::keiner);
        // Exactly 1, since a screen that reported its return on the button and again on closing
        // would count 2.
        QCOMPARE(tk.navigation.returns, 1);
    }
};

// These tests create widgets and click on them, so they need the QApplication that this macro sets
// up.
QTEST_MAIN(TstZeitscreens)
#include "tst_zeitscreens.moc"
