// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/modul1.h"
#include "core/modus.h"
#include "platform/whole_file.h"
#include "tests/support/ohne_vorrecht.h"
#include "tests/support/recording_printer.h"
#include "tests/support/recording_save_dialogs.h"
#include "tests/support/test_kontext.h"
#include "tests/worksheets/blatt_skript.h"
#include "tests/worksheets/pdf_text.h"
#include "ui/colours.h"
#include "ui/label.h"
#include "ui/save_dialogs.h"
#include "ui/text.h"
#include "ui/text_surface.h"
#include "worksheets/blatt.h"
#include "worksheets/form7.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

Q_DECLARE_METATYPE(Ansicht)

namespace {
// Dark red as drawn, also where it is blended with the ground.
bool rot(QRgb p)
{
    return qRed(p) > 130 && qGreen(p) < 110 && qBlue(p) < 110;
}

QStringList eintraege(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

bool pdftotextDa()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// What stands in the way of saving.
enum class Speichern { Abgebrochen, Gespeichert, OrdnerSchreibgeschuetzt };
}  // namespace

Q_DECLARE_METATYPE(Speichern)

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
    void ohneBlattGibtEsNichtsZuDruckenZeigenOderSpeichern();
    void loesungenZeigenDasselbeBlattMitAntworten_data();
    void loesungenZeigenDasselbeBlattMitAntworten();
    void neuesBlattZeigtWiederAufgaben_data();
    void neuesBlattZeigtWiederAufgaben();
    void druckenDrucktWasDerSchirmZeigt_data();
    void druckenDrucktWasDerSchirmZeigt();
    void nichtGedrucktesBlattWirdAlsPdfGespeichert_data();
    void nichtGedrucktesBlattWirdAlsPdfGespeichert();
    void alsPdfSpeichertWasDerSchirmZeigt_data();
    void alsPdfSpeichertWasDerSchirmZeigt();
    void geteilterZustandNenntBlattUndZahlen_data();
    void geteilterZustandNenntBlattUndZahlen();
    void fremderZustandAendertDasGezeigteBlattNicht();

private:
    std::unique_ptr<TestKontext> t;
    std::unique_ptr<RecordingPrinter> drucker;
    std::unique_ptr<RecordingSaveDialogs> dialoge;
    std::unique_ptr<Form7> f;

    QImage bild() const { return f->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void blattZeigen(Blatt blatt)
    {
        neuesBlatt(blatt == Blatt::Blatt1 ? f->Befehl2 : f->Befehl4, blatt == Blatt::Blatt1);
    }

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
    dialoge = std::make_unique<RecordingSaveDialogs>();
    f = std::make_unique<Form7>(t->kontext(), *drucker, *dialoge, writeWholeFile);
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
        const char *name;
    } knoepfe[] = {{f->Befehl1, "Abbruch", 16, "Befehl1"},     {f->Befehl2, "Blatt 1", 56, "Befehl2"},
                   {f->Befehl3, "Drucken", 136, "Befehl3"},    {f->Befehl4, "Blatt 2", 96, "Befehl4"},
                   {f->Befehl5, "Lösungen", 176, "Befehl5"},   {f->Befehl6, "Als PDF", 216, "Befehl6"},
                   {f->Befehl7, "Klassensatz", 256, "Befehl7"}};
    for (const auto &k : knoepfe) {
        QCOMPARE(k.knopf->text(), QString::fromUtf8(k.text));
        QCOMPARE(k.knopf->geometry(), QRect(16, k.oben, 81, 25));
        QVERIFY(k.knopf->font().bold());
        QCOMPARE(k.knopf->font().pointSizeF(), 9.75);
        QCOMPARE(k.knopf->font().family(), f->Befehl1->font().family());
        QCOMPARE(k.knopf->objectName(), QString::fromLatin1(k.name));
    }
    // Both words of the answer button fit inside its bevel, in the font at hand, with a
    // gutter of 4 pixels on either side, and so do the captions below it: condensed where
    // the font at hand is too wide, never cut off.
    const std::pair<QPushButton *, QString> beschriftungen[] = {{f->Befehl5, QStringLiteral("Lösungen")},
                                                                {f->Befehl5, QStringLiteral("Aufgaben")},
                                                                {f->Befehl6, QStringLiteral("Als PDF")},
                                                                {f->Befehl7, QStringLiteral("Klassensatz")},
                                                                {f->Befehl8, QStringLiteral("Abbrechen")}};
    for (const auto &[knopf, text] : beschriftungen) {
        QStyleOptionButton o;
        o.initFrom(knopf);
        o.rect = knopf->rect();
        const QRect innen = knopf->style()->subElementRect(QStyle::SE_PushButtonContents, &o, knopf);
        QVERIFY2(knopf->fontMetrics().horizontalAdvance(text) <= innen.width() - 8, qPrintable(text));
        const int breite = knopf->font().stretch();
        QVERIFY2(breite == QFont::AnyStretch || breite >= QFont::Condensed, qPrintable(text));
    }
    // The buttons added to the column come after the four of the screen, "Klassensatz"
    // last, and the set's "Abbrechen", which shows only while a set is made, after it.
    QCOMPARE(f->Befehl1->nextInFocusChain(), f->Befehl2);
    QCOMPARE(f->Befehl2->nextInFocusChain(), f->Befehl3);
    QCOMPARE(f->Befehl3->nextInFocusChain(), f->Befehl4);
    QCOMPARE(f->Befehl4->nextInFocusChain(), f->Befehl5);
    QCOMPARE(f->Befehl5->nextInFocusChain(), f->Befehl6);
    QCOMPARE(f->Befehl6->nextInFocusChain(), f->Befehl7);
    QWidget *danach = f->Befehl7->nextInFocusChain();
    while (danach != f->Befehl7 && !(danach->focusPolicy() & Qt::TabFocus))
        danach = danach->nextInFocusChain();
    QCOMPARE(danach, f->Befehl8);
    QCOMPARE(f->Befehl8->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(f->Befehl8->geometry(), QRect(16, 336, 81, 25));
    QCOMPARE(f->Befehl8->font().family(), f->Befehl1->font().family());
    QCOMPARE(f->Befehl8->font().pointSizeF(), 9.75);
    QVERIFY(f->Befehl8->font().bold());
    QVERIFY(f->Befehl8->isHidden());
    QVERIFY(f->fortschritt->isHidden());
    QCOMPARE(f->flaeche->geometry(), f->rect());
    QCOMPARE(f->flaeche->font().family(), QStringLiteral("Arial"));
    QCOMPARE(f->flaeche->font().pointSizeF(), 8.25);
}

// Coming back must never show the old sheet or sheet 2.
void TestForm7::vomHauptfensterZeigtImmerEinNeuesBlatt1()
{
    neuesBlatt(nullptr, true);
    QVERIFY(f->isVisible());
    QCOMPARE(t->zufall.reseeds(), 1);
    QCOMPARE(t->zufall.left(), std::size_t(0));
    QCOMPARE(f->flaeche->lines().size(), std::size_t(33));
    QCOMPARE(f->flaeche->lines()[10].text, std::string("Am Bahnhof fährt alle 7 Minuten ein Bus ab:"));
}

// Each sheet button must set its sheet and draw it anew, also when it is already shown.
void TestForm7::blattKnoepfeZeichnenIhrBlattNeu_data()
{
    QTest::addColumn<bool>("blatt1");
    QTest::addColumn<int>("zeilen");
    QTest::newRow("Blatt 1") << true << 33;
    QTest::newRow("Blatt 2") << false << 36;
}

void TestForm7::blattKnoepfeZeichnenIhrBlattNeu()
{
    QFETCH(bool, blatt1);
    QFETCH(int, zeilen);
    f->show();
    QPushButton *knopf = blatt1 ? f->Befehl2 : f->Befehl4;
    for (int mal = 1; mal <= 2; ++mal) {
        neuesBlatt(knopf, blatt1);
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
    const QFontMetricsF fett(overlayFont(f->flaeche->font()), f->flaeche);
    for (const TextLine &l : f->flaeche->lines())
        breitest = std::max(breitest, lineEnd(fm, fett, l));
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
    QCOMPARE(drucker->documents()[0].lines, druckblatt(Blatt::Blatt2, zahlen).lines);
}

// A print that silently fails leaves the teacher waiting at the printer; one the queue
// took needs no word. The box names what did not come out: the tasks or the answers.
void TestForm7::misslungenerDruckWirdDemKindGesagt_data()
{
    // clang-format off
    QTest::addColumn<Ansicht>("ansicht");
    QTest::addColumn<PrintResult>("ergebnis");
    QTest::addColumn<QString>("meldung");  // empty: no box
    QTest::addColumn<bool>("angebot");     // "Als PDF speichern" offered
    for (const Ansicht ansicht : {Ansicht::Aufgaben, Ansicht::Loesungen}) {
        const bool loesungen = ansicht == Ansicht::Loesungen;
        const char *was = loesungen ? "Lösungen" : "Aufgaben";
        const QString nicht = loesungen ? QStringLiteral("Die Lösungen wurden nicht gedruckt.\n\r")
                                        : QStringLiteral("Das Arbeitsblatt wurde nicht gedruckt.\n\r");
        QTest::addRow("%s gedruckt", was) << ansicht << PrintResult::Printed << QString() << false;
        QTest::addRow("%s, kein Drucker", was) << ansicht << PrintResult::NoPrinter
                                                 << nicht + "Es ist kein Drucker eingerichtet." << true;
        QTest::addRow("%s, keine Antwort", was) << ansicht << PrintResult::NoAnswer
                                                  << nicht + "Der Drucker antwortet nicht." << true;
        QTest::addRow("%s, nimmt keine Aufträge an", was) << ansicht << PrintResult::NotAccepting
                                                            << nicht + "Der Drucker nimmt gerade keine Aufträge an." << true;
        QTest::addRow("%s, verlangt Anmeldung", was) << ansicht << PrintResult::LoginNeeded
                                                       << nicht + "Der Drucker verlangt eine Anmeldung." << true;
        QTest::addRow("%s, Drucker lehnt ab", was) << ansicht << PrintResult::Failed
                                                     << nicht + "Der Drucker hat das Blatt nicht angenommen." << true;
        // The sheet waits in the queue: a PDF besides would be printed twice.
        QTest::addRow("%s, Drucker angehalten", was)
            << ansicht << PrintResult::PrinterStopped
            << (loesungen ? QStringLiteral("Die Lösungen wurden an den Drucker geschickt.\n\r")
                          : QStringLiteral("Das Arbeitsblatt wurde an den Drucker geschickt.\n\r"))
                   + "Der Drucker ist angehalten; das Blatt wartet, bis er wieder läuft."
            << false;
    }
    // clang-format on
}

void TestForm7::misslungenerDruckWirdDemKindGesagt()
{
    QFETCH(Ansicht, ansicht);
    QFETCH(PrintResult, ergebnis);
    QFETCH(QString, meldung);
    QFETCH(bool, angebot);
    neuesBlatt(nullptr, true);
    if (ansicht == Ansicht::Loesungen)
        f->Befehl5->click();
    const auto bildschirm = f->flaeche->lines();
    drucker->result = ergebnis;
    t->meldungen.answer(MessageBox::Answer::Yes);
    f->Befehl3->click();
    QCOMPARE(t->meldungen.count(), std::size_t(meldung.isEmpty() ? 1 : 2));
    if (!meldung.isEmpty()) {
        const MessageBox &m = t->meldungen.last();
        QCOMPARE(m.title, std::string("VEK-Uhr: Arbeitsblatt"));
        QCOMPARE(QString::fromStdString(m.text), meldung);
        QCOMPARE(m.buttons, angebot ? MessageBox::Buttons::SaveAsPdfOk : MessageBox::Buttons::Ok);
        QCOMPARE(m.defaultButton, MessageBox::Answer::Ok);
        QCOMPARE(m.icon, MessageBox::Icon::Information);
    }
    QCOMPARE(pdfStattDruck(ergebnis), angebot);
    // "OK" saves nothing.
    QCOMPARE(dialoge->count(), std::size_t(0));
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
    for (QPushButton *k :
         {f->Befehl1, f->Befehl2, f->Befehl3, f->Befehl4, f->Befehl5, f->Befehl6, f->Befehl7})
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
    // Below the whole column, the added buttons included.
    QVERIFY(hinweis.top() > f->Befehl7->geometry().bottom());
    QCOMPARE(hinweis.size(), QSize(113, 17));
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
    for (QPushButton *k :
         {f->Befehl1, f->Befehl2, f->Befehl3, f->Befehl4, f->Befehl5, f->Befehl6, f->Befehl7})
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

// Before the first sheet there is nothing to print, to answer or to save; the screen is
// never shown so by the program, but a click there must not print zeros.
void TestForm7::ohneBlattGibtEsNichtsZuDruckenZeigenOderSpeichern()
{
    f->show();
    for (QPushButton *k : {f->Befehl3, f->Befehl5, f->Befehl6}) {
        QVERIFY2(!k->isEnabled(), qPrintable(k->text()));
        QTest::mouseClick(k, Qt::LeftButton);
    }
    QCOMPARE(t->meldungen.count(), std::size_t(0));
    QCOMPARE(drucker->count(), std::size_t(0));
    QCOMPARE(dialoge->count(), std::size_t(0));
    QVERIFY(f->flaeche->lines().empty());
    neuesBlatt(nullptr, true);
    for (QPushButton *k : {f->Befehl1, f->Befehl2, f->Befehl3, f->Befehl4, f->Befehl5, f->Befehl6})
        QVERIFY2(k->isEnabled(), qPrintable(k->text()));
}

void TestForm7::loesungenZeigenDasselbeBlattMitAntworten_data()
{
    QTest::addColumn<Blatt>("blatt");
    QTest::newRow("Blatt 1") << Blatt::Blatt1;
    QTest::newRow("Blatt 2") << Blatt::Blatt2;
}

// The answers belong to the sheet the class has: a new draw, a moved task or an answer
// in the tasks' colour would make the key useless.
void TestForm7::loesungenZeigenDasselbeBlattMitAntworten()
{
    QFETCH(Blatt, blatt);
    f->show();
    blattZeigen(blatt);
    const Blattzahlen zahlen = t->m.zahl;
    const auto aufgaben = f->flaeche->lines();
    const int gezogen = t->zufall.drawn();
    const int neuGesaet = t->zufall.reseeds();
    const QImage aufgabenBild = bild();

    f->Befehl5->click();
    QCOMPARE(f->Befehl5->text(), QStringLiteral("Aufgaben"));
    QCOMPARE(f->flaeche->lines(), schirmzeilen(blatt, zahlen, Ansicht::Loesungen));
    QCOMPARE(t->zufall.drawn(), gezogen);
    QCOMPARE(t->zufall.reseeds(), neuGesaet);
    const QImage loesungenBild = bild();

    // Outside the gaps and the button that changed its word, not a pixel moved.
    const TextSurface &fl = *f->flaeche;
    std::vector<QRectF> luecken;
    for (std::size_t i = 0; i < fl.lines().size(); ++i)
        for (std::size_t k = 0; k < fl.lines()[i].overlays.size(); ++k)
            luecken.push_back(fl.overlayArea(i, k).adjusted(-1, -1, 1, 1));
    const QRect knopf = f->Befehl5->geometry();
    int anders = 0;
    int rotDraussen = 0;
    std::vector<int> rotDrin(luecken.size(), 0);
    for (int y = 0; y < loesungenBild.height(); ++y) {
        for (int x = 0; x < loesungenBild.width(); ++x) {
            if (knopf.contains(x, y))
                continue;
            const QRgb p = loesungenBild.pixel(x, y);
            const QPointF mitte(x + 0.5, y + 0.5);
            const auto luecke = std::find_if(luecken.begin(), luecken.end(),
                                             [&](const QRectF &r) { return r.contains(mitte); });
            if (luecke == luecken.end()) {
                anders += p != aufgabenBild.pixel(x, y);
                rotDraussen += rot(p);
            } else {
                rotDrin[std::size_t(luecke - luecken.begin())] += rot(p);
            }
        }
    }
    QCOMPARE(anders, 0);
    QCOMPARE(rotDraussen, 0);
    for (std::size_t k = 0; k < rotDrin.size(); ++k)
        QVERIFY2(rotDrin[k] > 0, qPrintable(QStringLiteral("answer %1 not dark red").arg(k)));

    // Bold: as much ink as the answers drawn alone in the sheet's bold font, clearly more
    // than in its regular weight.
    const auto tinte = [&](const QFont &schrift) {
        int n = 0;
        const QFontMetricsF fm(fl.font(), &fl);
        const QFontMetricsF fmSchrift(schrift, &fl);
        for (const TextLine &z : fl.lines()) {
            const LineLayout zeile = layOutLine(fm, fmSchrift, z);
            for (std::size_t k = 0; k < z.overlays.size(); ++k) {
                const TextOverlay &o = z.overlays[k];
                const OverlayPlace &platz = zeile.overlays[k];
                QImage b(64, 32, QImage::Format_RGB32);
                b.fill(toQColor(colour::lightCyan));
                QPainter maler(&b);
                maler.setFont(schrift);
                maler.setPen(toQColor(colour::darkRed));
                maler.translate(platz.left - std::floor(platz.left) + 2, fm.ascent() + 2);
                maler.drawText(QPointF(0, 0), fromUtf8(o.text));
                maler.end();
                for (int y = 0; y < b.height(); ++y)
                    for (int x = 0; x < b.width(); ++x)
                        n += rot(b.pixel(x, y));
            }
        }
        return n;
    };
    int gezeigt = 0;
    for (int n : rotDrin)
        gezeigt += n;
    const int fett = tinte(overlayFont(fl.font()));
    const int normal = tinte(fl.font());
    qInfo("dark red ink: %d shown, %d bold alone, %d regular alone", gezeigt, fett, normal);
    QVERIFY2(gezeigt > 0.9 * fett && gezeigt < 1.1 * fett && gezeigt > 1.15 * normal,
             qPrintable(QStringLiteral("%1 %2 %3").arg(gezeigt).arg(fett).arg(normal)));
    QCOMPARE(fl.overlayColour(), toQColor(colour::darkRed));

    // Back to the very tasks of before.
    f->Befehl5->click();
    QCOMPARE(f->Befehl5->text(), QStringLiteral("Lösungen"));
    QCOMPARE(f->flaeche->lines(), aufgaben);
    QCOMPARE(t->zufall.drawn(), gezogen);
    QVERIFY(bild() == aufgabenBild);
}

void TestForm7::neuesBlattZeigtWiederAufgaben_data()
{
    QTest::addColumn<int>("weg");  // 1 "Blatt 1", 2 "Blatt 2", 0 from the main window
    QTest::newRow("Blatt 1") << 1;
    QTest::newRow("Blatt 2") << 2;
    QTest::newRow("vom Hauptfenster") << 0;
}

// A new sheet opens with its tasks: the answers of the last class must not show.
void TestForm7::neuesBlattZeigtWiederAufgaben()
{
    QFETCH(int, weg);
    f->show();
    blattZeigen(Blatt::Blatt2);
    f->Befehl5->click();
    QCOMPARE(f->Befehl5->text(), QStringLiteral("Aufgaben"));
    if (weg == 0) {
        f->Befehl1->click();
        neuesBlatt(nullptr, true);
    } else {
        neuesBlatt(weg == 1 ? f->Befehl2 : f->Befehl4, weg == 1);
    }
    const Blatt blatt = weg == 2 ? Blatt::Blatt2 : Blatt::Blatt1;
    QCOMPARE(f->Befehl5->text(), QStringLiteral("Lösungen"));
    QCOMPARE(f->flaeche->lines(), schirmzeilen(blatt, t->m.zahl, Ansicht::Aufgaben));
    // One click shows its answers.
    f->Befehl5->click();
    QCOMPARE(f->flaeche->lines(), schirmzeilen(blatt, t->m.zahl, Ansicht::Loesungen));
}

void TestForm7::druckenDrucktWasDerSchirmZeigt_data()
{
    // clang-format off
    QTest::addColumn<Blatt>("blatt");
    QTest::addColumn<Ansicht>("ansicht");
    QTest::addColumn<QString>("frage");
    const QString aufgaben = QStringLiteral("      Das Arbeitsblatt drucken?\n\r        (Arial in Schriftgröße 20)");
    const QString loesungen = QStringLiteral("      Die Lösungen drucken?\n\r        (Arial in Schriftgröße 20)");
    QTest::newRow("Aufgaben von Blatt 1") << Blatt::Blatt1 << Ansicht::Aufgaben << aufgaben;
    QTest::newRow("Lösungen zu Blatt 1") << Blatt::Blatt1 << Ansicht::Loesungen << loesungen;
    QTest::newRow("Aufgaben von Blatt 2") << Blatt::Blatt2 << Ansicht::Aufgaben << aufgaben;
    QTest::newRow("Lösungen zu Blatt 2") << Blatt::Blatt2 << Ansicht::Loesungen << loesungen;
    // clang-format on
}

// The teacher prints the answer key while it is on the screen, and the tasks otherwise.
void TestForm7::druckenDrucktWasDerSchirmZeigt()
{
    QFETCH(Blatt, blatt);
    QFETCH(Ansicht, ansicht);
    QFETCH(QString, frage);
    f->show();
    blattZeigen(blatt);
    if (ansicht == Ansicht::Loesungen)
        f->Befehl5->click();
    const auto bildschirm = f->flaeche->lines();
    t->meldungen.answer(MessageBox::Answer::Yes);
    f->Befehl3->click();
    QCOMPARE(t->meldungen.count(), std::size_t(1));
    const MessageBox &m = t->meldungen.last();
    QCOMPARE(QString::fromStdString(m.text), frage);
    QCOMPARE(m.title, std::string("VEK-Uhr: Arbeitsblatt"));
    QCOMPARE(m.buttons, MessageBox::Buttons::YesNo);
    QCOMPARE(m.icon, MessageBox::Icon::None);
    QCOMPARE(m.defaultButton, MessageBox::Answer::Yes);
    QCOMPARE(drucker->count(), std::size_t(1));
    const PrintDocument erwartet = druckblatt(blatt, t->m.zahl, ansicht);
    QCOMPARE(drucker->documents()[0].title, erwartet.title);
    QCOMPARE(drucker->documents()[0].fontName, erwartet.fontName);
    QCOMPARE(drucker->documents()[0].points, erwartet.points);
    QCOMPARE(drucker->documents()[0].lines, erwartet.lines);
    QCOMPARE(f->flaeche->lines(), bildschirm);
    QCOMPARE(f->Befehl5->text(),
             ansicht == Ansicht::Loesungen ? QStringLiteral("Aufgaben") : QStringLiteral("Lösungen"));
}

void TestForm7::nichtGedrucktesBlattWirdAlsPdfGespeichert_data()
{
    // clang-format off
    QTest::addColumn<PrintResult>("ergebnis");
    QTest::addColumn<Blatt>("blatt");
    QTest::addColumn<Ansicht>("ansicht");
    QTest::addColumn<bool>("inzwischen");  // another sheet and view while the printer is asked
    QTest::addColumn<QString>("name");
    QTest::newRow("kein Drucker") << PrintResult::NoPrinter << Blatt::Blatt1 << Ansicht::Aufgaben << false
                                  << "Arbeitsblatt-1.pdf";
    QTest::newRow("keine Antwort") << PrintResult::NoAnswer << Blatt::Blatt2 << Ansicht::Aufgaben << false
                                   << "Arbeitsblatt-2.pdf";
    QTest::newRow("nimmt keine Aufträge an") << PrintResult::NotAccepting << Blatt::Blatt1 << Ansicht::Loesungen
                                             << false << "Arbeitsblatt-1-Loesungen.pdf";
    QTest::newRow("verlangt Anmeldung") << PrintResult::LoginNeeded << Blatt::Blatt2 << Ansicht::Loesungen << false
                                        << "Arbeitsblatt-2-Loesungen.pdf";
    QTest::newRow("Drucker lehnt ab") << PrintResult::Failed << Blatt::Blatt1 << Ansicht::Aufgaben << false
                                      << "Arbeitsblatt-1.pdf";
    QTest::newRow("kein Drucker, inzwischen Lösungen zu Blatt 2 auf dem Schirm")
        << PrintResult::NoPrinter << Blatt::Blatt1 << Ansicht::Aufgaben << true << "Arbeitsblatt-1.pdf";
    QTest::newRow("Lösungen, keine Antwort, inzwischen Aufgaben zu Blatt 2 auf dem Schirm")
        << PrintResult::NoAnswer << Blatt::Blatt1 << Ansicht::Loesungen << true << "Arbeitsblatt-1-Loesungen.pdf";
    // clang-format on
}

// Without a printer the teacher takes the sheet as a file instead: the very sheet that
// did not come out, also when the screen has moved on meanwhile.
void TestForm7::nichtGedrucktesBlattWirdAlsPdfGespeichert()
{
    if (!pdftotextDa())
        QSKIP("pdftotext (poppler-utils) is not installed; run scripts/install-deps");
    QFETCH(PrintResult, ergebnis);
    QFETCH(Blatt, blatt);
    QFETCH(Ansicht, ansicht);
    QFETCH(bool, inzwischen);
    QFETCH(QString, name);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    f->show();
    blattZeigen(blatt);
    if (ansicht == Ansicht::Loesungen)
        f->Befehl5->click();
    const Blattzahlen zahlen = t->m.zahl;
    drucker->result = ergebnis;
    drucker->answerLater = inzwischen;
    t->meldungen.answer(MessageBox::Answer::Yes);
    t->meldungen.answer(MessageBox::Answer::SaveAsPdf);
    const QString pfad = ordner.filePath(name);
    dialoge->answer(pfad.toStdString());
    f->Befehl3->click();
    if (inzwischen) {
        blattZeigen(Blatt::Blatt2);
        if (ansicht == Ansicht::Aufgaben)
            f->Befehl5->click();
        QVERIFY(t->m.zahl != zahlen);
        drucker->answer();
    }

    QCOMPARE(t->meldungen.count(), std::size_t(2));
    QCOMPARE(t->meldungen.last().buttons, MessageBox::Buttons::SaveAsPdfOk);
    QVERIFY(t->meldungen.last().text.starts_with(ansicht == Ansicht::Loesungen
                                                     ? "Die Lösungen wurden nicht gedruckt."
                                                     : "Das Arbeitsblatt wurde nicht gedruckt."));
    QCOMPARE(dialoge->count(), std::size_t(1));
    const SaveQuestion &frage = dialoge->asked().front();
    QCOMPARE(QString::fromStdString(frage.fileName), name);
    QCOMPARE(frage.folder, documentsFolder());
    QCOMPARE(eintraege(ordner.path()), QStringList{name});
    QCOMPARE(woerter(pdftotext(pfad, QStringLiteral("-raw"))),
             woerter(druckblatt(blatt, zahlen, ansicht).lines));
    // Saved without a word more; the screen as it was.
    QCOMPARE(t->meldungen.count(), std::size_t(2));
    QVERIFY(f->isVisible());
    QVERIFY(f->Befehl3->isEnabled());
}

void TestForm7::alsPdfSpeichertWasDerSchirmZeigt_data()
{
    // clang-format off
    QTest::addColumn<Blatt>("blatt");
    QTest::addColumn<Ansicht>("ansicht");
    QTest::addColumn<Speichern>("welt");
    QTest::addColumn<QString>("name");
    QTest::newRow("Abbrechen") << Blatt::Blatt1 << Ansicht::Aufgaben << Speichern::Abgebrochen << "Arbeitsblatt-1.pdf";
    QTest::newRow("Aufgaben von Blatt 2") << Blatt::Blatt2 << Ansicht::Aufgaben << Speichern::Gespeichert
                                          << "Arbeitsblatt-2.pdf";
    QTest::newRow("Lösungen zu Blatt 1") << Blatt::Blatt1 << Ansicht::Loesungen << Speichern::Gespeichert
                                         << "Arbeitsblatt-1-Loesungen.pdf";
    QTest::newRow("schreibgeschützter Ordner") << Blatt::Blatt2 << Ansicht::Loesungen
                                               << Speichern::OrdnerSchreibgeschuetzt << "Arbeitsblatt-2-Loesungen.pdf";
    // clang-format on
}

// "Als PDF" saves the sheet as shown, says nothing when it worked and why not when not,
// and leaves nothing behind where it was cancelled or refused.
void TestForm7::alsPdfSpeichertWasDerSchirmZeigt()
{
    QFETCH(Blatt, blatt);
    QFETCH(Ansicht, ansicht);
    QFETCH(Speichern, welt);
    QFETCH(QString, name);
    if (welt == Speichern::Gespeichert && !pdftotextDa())
        QSKIP("pdftotext (poppler-utils) is not installed; run scripts/install-deps");
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString ordner = tmp.filePath(QStringLiteral("Dokumente"));
    QVERIFY(QDir().mkpath(ordner));
    f->show();
    blattZeigen(blatt);
    if (ansicht == Ansicht::Loesungen)
        f->Befehl5->click();
    const auto bildschirm = f->flaeche->lines();
    const QString pfad = ordner + QLatin1Char('/') + name;
    if (welt != Speichern::Abgebrochen)
        dialoge->answer(pfad.toStdString());
    std::optional<OhneVorrecht> ohneVorrecht;
    if (welt == Speichern::OrdnerSchreibgeschuetzt) {
        QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0555) == 0);
        ohneVorrecht.emplace();
        if (::geteuid() == 0)
            QVERIFY2(ohneVorrecht->aktiv(), "root's right to override permissions was not given up");
    }
    f->Befehl6->click();
    ohneVorrecht.reset();
    ::chmod(QFile::encodeName(ordner).constData(), 0755);

    QCOMPARE(dialoge->count(), std::size_t(1));
    QCOMPARE(QString::fromStdString(dialoge->asked().front().fileName), name);
    QCOMPARE(dialoge->asked().front().folder, documentsFolder());
    QCOMPARE(drucker->count(), std::size_t(0));
    QCOMPARE(f->flaeche->lines(), bildschirm);
    switch (welt) {
    case Speichern::Abgebrochen:
        QCOMPARE(t->meldungen.count(), std::size_t(0));
        QVERIFY(eintraege(ordner).isEmpty());
        break;
    case Speichern::Gespeichert:
        QCOMPARE(t->meldungen.count(), std::size_t(0));
        QCOMPARE(eintraege(ordner), QStringList{name});
        QCOMPARE(woerter(pdftotext(pfad, QStringLiteral("-raw"))),
                 woerter(druckblatt(blatt, t->m.zahl, ansicht).lines));
        break;
    case Speichern::OrdnerSchreibgeschuetzt: {
        QCOMPARE(t->meldungen.count(), std::size_t(1));
        const MessageBox &m = t->meldungen.last();
        QCOMPARE(m.title, std::string("VEK-Uhr: Arbeitsblatt"));
        QCOMPARE(QString::fromStdString(m.text),
                 QStringLiteral("Die Datei wurde nicht gespeichert:\n\r") + pfad
                     + QStringLiteral("\n\rDer Ordner ist schreibgeschützt."));
        QCOMPARE(m.buttons, MessageBox::Buttons::Ok);
        QCOMPARE(m.icon, MessageBox::Icon::Stop);
        QVERIFY(eintraege(ordner).isEmpty());
        break;
    }
    }
}

// --- The state other parts see: which sheet in modus, its numbers in zahl.

void TestForm7::geteilterZustandNenntBlattUndZahlen_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("schritte");  // "Hauptfenster" or a button's text
    QTest::addColumn<int>("modusWert");
    QTest::addColumn<int>("zahlenVon");  // the sheet whose numbers zahl holds: 1 or 2
    QTest::newRow("vom Hauptfenster, wo zuletzt Blatt 2 war") << QStringList{"Hauptfenster"} << modus::blatt1 << 1;
    QTest::newRow("Blatt 2") << QStringList{"Hauptfenster", "Blatt 2"} << modus::blatt2 << 2;
    QTest::newRow("Blatt 2, dann Blatt 1") << QStringList{"Hauptfenster", "Blatt 2", "Blatt 1"} << modus::blatt1 << 1;
    QTest::newRow("Lösungen zu Blatt 2") << QStringList{"Hauptfenster", "Blatt 2", "Lösungen"} << modus::blatt2 << 2;
    QTest::newRow("Blatt 2 gedruckt") << QStringList{"Hauptfenster", "Blatt 2", "Drucken"} << modus::blatt2 << 2;
    // The numbers stay for whoever reads them next; "Abbruch" leaves no activity on.
    QTest::newRow("Abbruch") << QStringList{"Hauptfenster", "Blatt 2", "Abbruch"} << modus::keiner << 2;
    // clang-format on
}

// Guards against a sheet that does not reach modus and zahl, where the other parts and the
// memory game find the worksheet's code and numbers, or a print or answer view that draws
// other numbers into them.
void TestForm7::geteilterZustandNenntBlattUndZahlen()
{
    QFETCH(QStringList, schritte);
    t->m.modus = modus::blatt2;
    for (const QString &schritt : schritte) {
        if (schritt == QStringLiteral("Hauptfenster") || schritt.startsWith(QStringLiteral("Blatt"))) {
            neuesBlatt(schritt == QStringLiteral("Blatt 2")   ? f->Befehl4
                       : schritt == QStringLiteral("Blatt 1") ? f->Befehl2
                                                              : nullptr,
                       schritt != QStringLiteral("Blatt 2"));
            continue;
        }
        t->meldungen.answer(MessageBox::Answer::Yes);
        for (QPushButton *k : f->findChildren<QPushButton *>())
            if (k->text() == schritt)
                k->click();
    }
    QTEST(t->m.modus, "modusWert");
    QFETCH(int, zahlenVon);
    QCOMPARE(t->m.zahl, blattwerte(zahlenVon == 2 ? Blatt::Blatt2 : Blatt::Blatt1));
}

// Guards against a screen that takes its sheet back from modus and zahl: what another part
// writes there (the memory game its cards' hours) would put sheet 1's lines, other numbers
// or another file name on the answers, the print and the PDF of the sheet on the screen.
void TestForm7::fremderZustandAendertDasGezeigteBlattNicht()
{
    f->show();
    blattZeigen(Blatt::Blatt2);
    const Blattzahlen zahlen = t->m.zahl;
    t->m.modus = modus::blatt1;
    t->m.zahl = Blattzahlen{};
    f->Befehl5->click();
    QCOMPARE(f->flaeche->lines(), schirmzeilen(Blatt::Blatt2, zahlen, Ansicht::Loesungen));
    t->meldungen.answer(MessageBox::Answer::Yes);
    f->Befehl3->click();
    QCOMPARE(drucker->count(), std::size_t(1));
    QCOMPARE(drucker->documents()[0].lines, druckblatt(Blatt::Blatt2, zahlen, Ansicht::Loesungen).lines);
    f->Befehl6->click();
    QCOMPARE(dialoge->count(), std::size_t(1));
    QCOMPARE(dialoge->asked().front().fileName, std::string("Arbeitsblatt-2-Loesungen.pdf"));
}

QTEST_MAIN(TestForm7)
#include "tst_form7.moc"
