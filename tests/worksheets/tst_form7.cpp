// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/modul1.h"
#include "core/modus.h"
#include "tests/support/recording_printer.h"
#include "tests/support/test_kontext.h"
#include "tests/worksheets/blatt_skript.h"
#include "ui/label.h"
#include "ui/text_surface.h"
#include "worksheets/blatt.h"
#include "worksheets/form7.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QtTest>

class TestForm7 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fensterHatKnoepfeFarbenUndTabfolge();
    void vomHauptfensterZeigtImmerEinNeuesBlatt1();
    void blattKnoepfeZeichnenIhrBlattNeu_data();
    void blattKnoepfeZeichnenIhrBlattNeu();
    void textBeginntInSpalte30MitDerKlassischenZeichenbreite();
    void blattBleibtStehenWennDasFensterVerdecktWar();
    void druckenFragtUndDrucktNurBeiJa_data();
    void druckenFragtUndDrucktNurBeiJa();
    void zweimalDruckenGibtZweiGleicheBlaetter();
    void misslungenerDruckWirdDemKindGesagt_data();
    void misslungenerDruckWirdDemKindGesagt();
    void waehrendDesDruckensIstDruckenGesperrt();
    void abbruchFuehrtZurueckUndSetztModusNull();

private:
    std::unique_ptr<TestKontext> t;
    std::unique_ptr<RecordingPrinter> drucker;
    std::unique_ptr<Form7> f;

    void neuesBlatt(QPushButton *knopf, bool blatt1)
    {
        BlattWerte().skript(t->zufall, blatt1);
        if (knopf)
            knopf->click();
        else
            f->vomHauptfenster();
    }
};

void TestForm7::init()
{
    t = std::make_unique<TestKontext>();
    drucker = std::make_unique<RecordingPrinter>();
    f = std::make_unique<Form7>(t->kontext(), *drucker);
}

void TestForm7::cleanup()
{
    f.reset();
}

// A misplaced button or a wrong tab order confuses the child at the keyboard.
void TestForm7::fensterHatKnoepfeFarbenUndTabfolge()
{
    QCOMPARE(f->windowTitle(), QStringLiteral("Arbeitsblatt"));
    QCOMPARE(f->size(), QSize(434, 515));
    QCOMPARE(f->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xFF));
    const struct {
        QPushButton *knopf;
        const char *text;
        int oben;
    } knoepfe[] = {{f->Befehl1, "Abbruch", 16}, {f->Befehl2, "Blatt 1", 56},
                   {f->Befehl3, "Drucken", 136}, {f->Befehl4, "Blatt 2", 96}};
    for (const auto &k : knoepfe) {
        QCOMPARE(k.knopf->text(), QString::fromUtf8(k.text));
        QCOMPARE(k.knopf->geometry(), QRect(16, k.oben, 81, 25));
        QVERIFY(k.knopf->font().bold());
        QCOMPARE(k.knopf->font().pointSizeF(), 9.75);
    }
    QCOMPARE(f->Befehl1->nextInFocusChain(), f->Befehl2);
    QCOMPARE(f->Befehl2->nextInFocusChain(), f->Befehl3);
    QCOMPARE(f->Befehl3->nextInFocusChain(), f->Befehl4);
    QCOMPARE(f->flaeche->geometry(), f->rect());
    QCOMPARE(f->flaeche->font().family(), QStringLiteral("Arial"));
    QCOMPARE(f->flaeche->font().pointSizeF(), 8.25);
}

// Coming back must never show the old sheet or sheet 2.
void TestForm7::vomHauptfensterZeigtImmerEinNeuesBlatt1()
{
    t->m.modus = modus::blatt2;
    neuesBlatt(nullptr, true);
    QVERIFY(f->isVisible());
    QCOMPARE(t->m.modus, modus::blatt1);
    QCOMPARE(t->zufall.reseeds(), 1);
    QCOMPARE(t->zufall.left(), std::size_t(0));
    QCOMPARE(f->flaeche->lines().size(), std::size_t(33));
    QCOMPARE(f->flaeche->lines()[10].text, std::string("Am Bahnhof fährt alle 7 Minuten ein Bus ab:"));
}

// Each sheet button must set its sheet and draw it anew, also when it is already shown.
void TestForm7::blattKnoepfeZeichnenIhrBlattNeu_data()
{
    QTest::addColumn<bool>("blatt1");
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("zeilen");
    QTest::newRow("Blatt 1") << true << modus::blatt1 << 33;
    QTest::newRow("Blatt 2") << false << modus::blatt2 << 36;
}

void TestForm7::blattKnoepfeZeichnenIhrBlattNeu()
{
    QFETCH(bool, blatt1);
    QFETCH(int, modus);
    QFETCH(int, zeilen);
    f->show();
    QPushButton *knopf = blatt1 ? f->Befehl2 : f->Befehl4;
    for (int mal = 1; mal <= 2; ++mal) {
        neuesBlatt(knopf, blatt1);
        QCOMPARE(t->m.modus, modus);
        QCOMPARE(t->zufall.reseeds(), mal);
        QCOMPARE(t->zufall.left(), std::size_t(0));
        QCOMPARE(f->flaeche->lines().size(), std::size_t(zeilen));
    }
}

// With Qt's own average width the sheet would start far too far right.
void TestForm7::textBeginntInSpalte30MitDerKlassischenZeichenbreite()
{
    neuesBlatt(nullptr, true);
    const QFontMetricsF fm(f->flaeche->font(), f->flaeche);
    const double einheit = columnUnit(fm);
    const double em = fm.horizontalAdvance(QLatin1Char('M')) / 0.833;  // Arial's M is 0.833 em
    QVERIFY2(einheit > 0.42 * em && einheit < 0.46 * em, qPrintable(QString::number(einheit / em)));
    QCOMPARE(f->flaeche->textPosition(1).x(), 29 * einheit);
    QCOMPARE(f->flaeche->textPosition(2).y(), 2 * fm.lineSpacing());
    // The widest line still fits the window.
    double breitest = 0;
    for (const TextLine &l : f->flaeche->lines())
        breitest = std::max(breitest, lineEnd(fm, l));
    QVERIFY(breitest < f->width());
}

// The sheet must still be there after the window was hidden and shown again.
void TestForm7::blattBleibtStehenWennDasFensterVerdecktWar()
{
    neuesBlatt(nullptr, true);
    const auto blauePunkte = [this] {
        const QImage bild = f->grab().toImage();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 150; x < bild.width(); ++x)
                n += QColor(bild.pixel(x, y)).blue() > 150 && QColor(bild.pixel(x, y)).red() < 100;
        return n;
    };
    const int vorher = blauePunkte();
    QVERIFY(vorher > 500);
    f->hide();
    f->show();
    QCOMPARE(blauePunkte(), vorher);
}

// Printing without asking, or on "Nein", wastes paper.
void TestForm7::druckenFragtUndDrucktNurBeiJa_data()
{
    QTest::addColumn<bool>("ja");
    QTest::newRow("Ja druckt") << true;
    QTest::newRow("Nein druckt nichts") << false;
}

void TestForm7::druckenFragtUndDrucktNurBeiJa()
{
    QFETCH(bool, ja);
    neuesBlatt(nullptr, true);
    const auto bildschirm = f->flaeche->lines();
    t->meldungen.answer(ja ? MessageBox::Answer::Yes : MessageBox::Answer::No);
    f->Befehl3->click();
    QCOMPARE(t->meldungen.count(), std::size_t(1));
    const MessageBox &frage = t->meldungen.last();
    QCOMPARE(frage.title, std::string("VEK-Uhr: Arbeitsblatt"));
    QCOMPARE(frage.text, std::string("      Das Arbeitsblatt drucken?\n\r"
                                     "        (Arial in Schriftgröße 20)"));
    QCOMPARE(frage.buttons, MessageBox::Buttons::YesNo);
    QCOMPARE(frage.icon, MessageBox::Icon::None);
    QCOMPARE(drucker->count(), std::size_t(ja ? 1 : 0));
    QCOMPARE(f->flaeche->lines(), bildschirm);
    if (ja) {
        QCOMPARE(drucker->documents()[0].lines, druckblatt(Blatt::Blatt1, t->m.zahl).lines);
        QCOMPARE(drucker->documents()[0].lines[10].column, 13);
        // The paper carries the numbers of the screen.
        QCOMPARE(drucker->documents()[0].lines[10].text, bildschirm[10].text);
    }
}

// A second print of the same sheet must not carry other numbers.
void TestForm7::zweimalDruckenGibtZweiGleicheBlaetter()
{
    neuesBlatt(f->Befehl4, false);
    const auto zahlen = t->m.zahl;
    for (int i = 0; i < 2; ++i) {
        t->meldungen.answer(MessageBox::Answer::Yes);
        f->Befehl3->click();
    }
    QCOMPARE(drucker->count(), std::size_t(2));
    QCOMPARE(drucker->documents()[0].lines, drucker->documents()[1].lines);
    QCOMPARE(drucker->documents()[0].lines.size(), std::size_t(35));
    QCOMPARE(t->m.zahl, zahlen);
    QCOMPARE(t->m.modus, modus::blatt2);
}

// A print that silently fails leaves the teacher waiting at the printer; one the queue
// took needs no word.
void TestForm7::misslungenerDruckWirdDemKindGesagt_data()
{
    QTest::addColumn<PrintResult>("ergebnis");
    QTest::addColumn<QString>("meldung");  // empty: no box
    const QString nicht = QStringLiteral("Das Arbeitsblatt wurde nicht gedruckt.\n\r");
    QTest::newRow("gedruckt") << PrintResult::Printed << QString();
    QTest::newRow("kein Drucker") << PrintResult::NoPrinter << nicht + "Es ist kein Drucker eingerichtet.";
    QTest::newRow("keine Antwort") << PrintResult::NoAnswer << nicht + "Der Drucker antwortet nicht.";
    QTest::newRow("nimmt keine Aufträge an") << PrintResult::NotAccepting
                                             << nicht + "Der Drucker nimmt gerade keine Aufträge an.";
    QTest::newRow("verlangt Anmeldung") << PrintResult::LoginNeeded << nicht + "Der Drucker verlangt eine Anmeldung.";
    QTest::newRow("Drucker lehnt ab") << PrintResult::Failed << nicht + "Der Drucker hat das Blatt nicht angenommen.";
    QTest::newRow("Drucker angehalten")
        << PrintResult::PrinterStopped
        << QStringLiteral("Das Arbeitsblatt wurde an den Drucker geschickt.\n\r"
                          "Der Drucker ist angehalten; das Blatt wartet, bis er wieder läuft.");
}

void TestForm7::misslungenerDruckWirdDemKindGesagt()
{
    QFETCH(PrintResult, ergebnis);
    QFETCH(QString, meldung);
    neuesBlatt(nullptr, true);
    const auto bildschirm = f->flaeche->lines();
    drucker->result = ergebnis;
    t->meldungen.answer(MessageBox::Answer::Yes);
    f->Befehl3->click();
    QCOMPARE(t->meldungen.count(), std::size_t(meldung.isEmpty() ? 1 : 2));
    if (!meldung.isEmpty()) {
        const MessageBox &m = t->meldungen.last();
        QCOMPARE(m.title, std::string("VEK-Uhr: Arbeitsblatt"));
        QCOMPARE(QString::fromStdString(m.text), meldung);
        QCOMPARE(m.buttons, MessageBox::Buttons::Ok);
        QCOMPARE(m.icon, MessageBox::Icon::Information);
    }
    QCOMPARE(f->flaeche->lines(), bildschirm);
    QVERIFY(f->isVisible());
    QVERIFY(f->Befehl3->isEnabled());
    QVERIFY(!f->wartehinweis->isVisible());
}

// A second "Drucken" while the printer is still being asked would print twice; the
// note that it waits must not cover the sheet or move a button.
void TestForm7::waehrendDesDruckensIstDruckenGesperrt()
{
    neuesBlatt(nullptr, true);
    const auto bildschirm = f->flaeche->lines();
    std::vector<QRect> knoepfe;
    for (QPushButton *k : {f->Befehl1, f->Befehl2, f->Befehl3, f->Befehl4})
        knoepfe.push_back(k->geometry());
    drucker->answerLater = true;
    f->Befehl3->setFocus();
    t->meldungen.answer(MessageBox::Answer::Yes);
    f->Befehl3->click();
    QCOMPARE(drucker->waiting(), std::size_t(1));
    QVERIFY(!f->Befehl3->isEnabled());
    QVERIFY(f->wartehinweis->isVisible());
    QCOMPARE(f->wartehinweis->text(), QStringLiteral("Bitte warten …"));
    const QRect hinweis = f->wartehinweis->geometry();
    const QFontMetrics fm(f->wartehinweis->font());
    QVERIFY(hinweis.width() >= fm.horizontalAdvance(f->wartehinweis->text()));
    QVERIFY(hinweis.height() >= fm.height());
    QVERIFY(hinweis.top() >= f->Befehl3->geometry().bottom());
    QVERIFY2(hinweis.right() < f->flaeche->textPosition(1).x(), "covers the sheet");
    f->Befehl3->click();
    QCOMPARE(t->meldungen.count(), std::size_t(1));
    QCOMPARE(drucker->waiting(), std::size_t(1));

    drucker->result = PrintResult::NoAnswer;
    drucker->answer();
    QVERIFY(f->Befehl3->isEnabled());
    QVERIFY(!f->wartehinweis->isVisible());
    QCOMPARE(f->focusWidget(), f->Befehl3);
    QCOMPARE(t->meldungen.count(), std::size_t(2));
    QCOMPARE(f->flaeche->lines(), bildschirm);
    std::vector<QRect> nachher;
    for (QPushButton *k : {f->Befehl1, f->Befehl2, f->Befehl3, f->Befehl4})
        nachher.push_back(k->geometry());
    QCOMPARE(nachher, knoepfe);
}

// "Abbruch" must hand back to the main window with no activity left on.
void TestForm7::abbruchFuehrtZurueckUndSetztModusNull()
{
    neuesBlatt(nullptr, true);
    f->Befehl1->click();
    QCOMPARE(t->m.modus, modus::keiner);
    QCOMPARE(t->navigation.returns, 1);
    QVERIFY(!f->isVisible());
}

QTEST_MAIN(TestForm7)
#include "tst_form7.moc"
