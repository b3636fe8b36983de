// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The program as a screen reader, an automation tool and a keyboard user meet it,
// and the icon every window carries.
#include "core/modul1.h"
#include "exercises/form3.h"
#include "exercises/form4.h"
#include "exercises/form5.h"
#include "exercises/form6.h"
#include "exercises/form8.h"
#include "memory/memo.h"
#include "tests/desktop_app/bildschirme.h"
#include "tests/support/modal_box.h"
#include "tests/support/named_child.h"
#include "tests/support/test_anwendung.h"
#include "ui/label.h"
#include "ui/message_boxes.h"
#include "ui/picture_area.h"
#include "ui/program_icon.h"
#include "ui/scroll_bar.h"
#include "ui/text_surface.h"
#include "worksheets/form7.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <set>

using Zugriff = std::function<QWidget *(Anwendung &)>;
Q_DECLARE_METATYPE(Zugriff)

namespace {
QString name(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

QString beschreibung(QWidget *w)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Description) : QString();
}

std::vector<QWidget *> alleFenster(Anwendung &a)
{
    std::vector<QWidget *> fenster;
    for (const Programmfenster &b : alleBildschirme())
        fenster.push_back(b.fenster(a));
    return fenster;
}

// Opens a screen from the main window as the child does, by the menu button Befehl`befehl`,
// and waits until it has the focus; 0 for the main window itself.
QWidget *oeffnen(TestAnwendung &a, int befehl)
{
    Form1 &f = a.form1();
    f.show();
    if (!QTest::qWaitForWindowActive(&f))
        return nullptr;
    if (befehl == 0)
        return &f;
    namedChild<QPushButton>(f, QStringLiteral("Befehl%1").arg(befehl)).click();
    QWidget *bildschirm = QApplication::activeWindow();
    for (QWidget *w : alleFenster(a.app))
        if (w != &f && w->isVisible())
            bildschirm = w;
    return QTest::qWaitForWindowActive(bildschirm) ? bildschirm : nullptr;
}

void tab()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

// Tab until `ziel` has the focus; false when the chain goes round without it.
bool fokussieren(QWidget *ziel)
{
    for (int i = 0; i < 40 && QApplication::focusWidget() != ziel; ++i)
        tab();
    return QApplication::focusWidget() == ziel;
}
}  // namespace

class TestZugang : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against windows or message boxes with the desktop's generic icon, and an
    // icon that does not load (resource not linked, no SVG icon engine) at small or large size.
    void jedesFensterZeigtDasProgrammsymbol();

    // Guards against a slider or clock picture a screen reader announces without a name.
    void bedienelementeOhneTextHabenEinenNamen_data();
    void bedienelementeOhneTextHabenEinenNamen();

    // Guards against a main clock whose time a screen reader cannot hear, and exercise
    // clocks that tell a screen reader the answer.
    void nurDieHauptuhrBeschreibtIhreZeit_data();
    void nurDieHauptuhrBeschreibtIhreZeit();

    // Guards against an override that hides a label's or button's own text from a screen reader.
    void texteBleibenIhrEigenerName();

    // Guards against cards a screen reader cannot tell apart, and a turned card whose hour is not read.
    void kartenSagenWelcheSieSind();

    // Guards against a worksheet a screen reader cannot read: its tasks are drawn, not labels.
    void arbeitsblattIstVorlesbar();

    // Guards against a control that a test or an automation tool cannot find by its name in
    // the layout, also where the code keeps no pointer to it, or two controls of one window
    // under the same name.
    void jedesBedienelementHatSeinenNamen_data();
    void jedesBedienelementHatSeinenNamen();

    // Guards against labels or pictures in the Tab chain, and buttons or sliders out of it.
    void nurKnoepfeUndSchieberNehmenDenFokus_data();
    void nurKnoepfeUndSchieberNehmenDenFokus();

    // Guards against a button the keyboard cannot press.
    void leertasteDruecktDenKnopfMitDemFokus();

    // Guards against a slider the arrow keys cannot move, or one a mouse click pulls the focus to.
    void pfeiltastenBewegenDenSchieber_data();
    void pfeiltastenBewegenDenSchieber();
};

void TestZugang::initTestCase()
{
    useProgramIcon();
}

void TestZugang::jedesFensterZeigtDasProgrammsymbol()
{
    const QIcon symbol = QApplication::windowIcon();
    QVERIFY(!symbol.isNull());
    for (int groesse : {16, 256}) {
        const QImage bild = symbol.pixmap(groesse, groesse).toImage();
        QCOMPARE(bild.size(), QSize(groesse, groesse));
        int gefaerbt = 0;
        for (int y = 0; y < groesse; ++y)
            for (int x = 0; x < groesse; ++x)
                gefaerbt += qAlpha(bild.pixel(x, y)) > 128 ? 1 : 0;
        QVERIFY2(gefaerbt > groesse * groesse / 2, qPrintable(QString::number(groesse)));
    }
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.uhr"));

    TestAnwendung a;
    for (QWidget *w : alleFenster(a.app))
        QCOMPARE(w->windowIcon().cacheKey(), symbol.cacheKey());

    QWidget fenster;
    fenster.show();
    qint64 boxsymbol = 0;
    answerModalBox([&boxsymbol](QMessageBox &box) {
        boxsymbol = box.windowIcon().cacheKey();
        box.close();
    });
    QtMessageBoxes meldungen;
    meldungen.show(MessageBox::info("V E K - U H R", "Die Aufgabe ist richtig gelöst!"));
    QCOMPARE(boxsymbol, symbol.cacheKey());
}

void TestZugang::bedienelementeOhneTextHabenEinenNamen_data()
{
    // clang-format off
    QTest::addColumn<Zugriff>("element");
    QTest::addColumn<QString>("erwartet");
    const QString uhr = QStringLiteral("Uhr");
    const QString stunden = QStringLiteral("Stunden");
    const QString minuten = QStringLiteral("Minuten");
    QTest::newRow("Hauptfenster Uhr") << Zugriff([](Anwendung &a) -> QWidget * { return a.form1().Bild1; }) << uhr;
    QTest::newRow("Uhr stellen Uhr") << Zugriff([](Anwendung &a) -> QWidget * { return a.form8().Bild1; }) << uhr;
    QTest::newRow("Uhr lesen Uhr") << Zugriff([](Anwendung &a) -> QWidget * { return a.form3().Bild1; }) << uhr;
    QTest::newRow("Uhr lesen Stunden") << Zugriff([](Anwendung &a) -> QWidget * { return a.form3().HBildlauf1; }) << stunden;
    QTest::newRow("Uhr lesen Minuten") << Zugriff([](Anwendung &a) -> QWidget * { return a.form3().HBildlauf2; }) << minuten;
    QTest::newRow("Zeitgroessen Stunden") << Zugriff([](Anwendung &a) -> QWidget * { return a.form4().HBildlauf1; }) << stunden;
    QTest::newRow("Zeitgroessen Minuten") << Zugriff([](Anwendung &a) -> QWidget * { return a.form4().HBildlauf2; }) << minuten;
    QTest::newRow("Zeitpunkte Stunden") << Zugriff([](Anwendung &a) -> QWidget * { return a.form5().HBildlauf1; }) << stunden;
    QTest::newRow("Zeitpunkte Minuten") << Zugriff([](Anwendung &a) -> QWidget * { return a.form5().HBildlauf2; }) << minuten;
    QTest::newRow("Zeitspannen Stunden") << Zugriff([](Anwendung &a) -> QWidget * { return a.form6().HBildlauf1; }) << stunden;
    QTest::newRow("Zeitspannen Minuten") << Zugriff([](Anwendung &a) -> QWidget * { return a.form6().HBildlauf2; }) << minuten;
    QTest::newRow("Uhrmemory Bild") << Zugriff([](Anwendung &a) -> QWidget * { return a.memospiel().Bild1; })
                                    << QStringLiteral("Bild mit Uhren");
    QTest::newRow("Arbeitsblatt") << Zugriff([](Anwendung &a) -> QWidget * { return a.form7().flaeche; })
                                  << QStringLiteral("Arbeitsblatt");
    // clang-format on
}

void TestZugang::bedienelementeOhneTextHabenEinenNamen()
{
    QFETCH(Zugriff, element);
    QFETCH(QString, erwartet);
    TestAnwendung a;
    QCOMPARE(name(element(a.app)), erwartet);
}

void TestZugang::nurDieHauptuhrBeschreibtIhreZeit_data()
{
    // clang-format off
    QTest::addColumn<int>("befehl");
    QTest::addColumn<Zugriff>("uhr");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("Hauptfenster") << 0 << Zugriff([](Anwendung &a) -> QWidget * { return a.form1().Bild1; })
                                  << "Es ist halb acht. Das ist sieben Uhr dreißig oder neunzehn Uhr dreißig.";
    QTest::newRow("Uhr stellen") << 10 << Zugriff([](Anwendung &a) -> QWidget * { return a.form8().Bild1; }) << "";
    QTest::newRow("Uhr lesen") << 11 << Zugriff([](Anwendung &a) -> QWidget * { return a.form3().Bild1; }) << "";
    // clang-format on
}

void TestZugang::nurDieHauptuhrBeschreibtIhreZeit()
{
    QFETCH(int, befehl);
    QFETCH(Zugriff, uhr);
    QFETCH(QString, erwartet);
    TestAnwendung a;
    a.zufall.continueEndlessly();
    QVERIFY(oeffnen(a, befehl));
    QCOMPARE(beschreibung(uhr(a.app)), erwartet);
    QCOMPARE(name(uhr(a.app)), QStringLiteral("Uhr"));
}

void TestZugang::texteBleibenIhrEigenerName()
{
    TestAnwendung a;
    a.zufall.continueEndlessly();
    // Every screen once, so the labels hold what a child sees.
    for (int befehl = 10; befehl <= 16; ++befehl) {
        QWidget *bildschirm = oeffnen(a, befehl);
        QVERIFY(bildschirm);
        bildschirm->close();
    }
    int geprueft = 0;
    for (QWidget *fenster : alleFenster(a.app)) {
        for (QLabel *l : fenster->findChildren<QLabel *>()) {
            QVERIFY2(l->accessibleName().isEmpty(), qPrintable(l->text()));
            QCOMPARE(name(l), l->text());
            ++geprueft;
        }
        for (QPushButton *b : fenster->findChildren<QPushButton *>()) {
            // A level's button says more than its short caption ("Viertel").
            if (b->objectName().startsWith(QStringLiteral("Stufe"))
                && b->accessibleName().startsWith(QStringLiteral("Stufe: ")))
                continue;
            QVERIFY2(b->accessibleName().isEmpty(), qPrintable(b->text()));
            QCOMPARE(name(b), b->text());
            ++geprueft;
        }
    }
    QVERIFY(geprueft > 100);
}

void TestZugang::arbeitsblattIstVorlesbar()
{
    TestAnwendung a;
    a.zufall.continueEndlessly();
    QVERIFY(oeffnen(a, 15));
    const QString text = beschreibung(a.app.form7().flaeche);
    QVERIFY2(text.contains(QStringLiteral("Am Bahnhof fährt alle")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Wie lang dauert es, bis der volle Tag vorüber ist?")));
    a.app.form7().Befehl4->click();  // "Blatt 2"
    QVERIFY(beschreibung(a.app.form7().flaeche).contains(QStringLiteral("(Beachte:  1 h = 60 min)")));
    QVERIFY(!beschreibung(a.app.form7().flaeche).contains(QStringLiteral("Bahnhof")));
}

void TestZugang::kartenSagenWelcheSieSind()
{
    TestAnwendung a;
    a.zufall.continueEndlessly();
    QVERIFY(oeffnen(a, 16));
    memo &spiel = a.app.memospiel();
    for (int n = 1; n <= Memospiel::karten; ++n) {
        QCOMPARE(beschreibung(spiel.karte(n)), QStringLiteral("Karte %1").arg(n));
        QCOMPARE(name(spiel.karte(n)), spiel.karte(n)->text());
    }
    QTest::mouseClick(spiel.karte(7), Qt::LeftButton);
    QVERIFY(spiel.karte(7)->text().contains(QStringLiteral("Uhr")));
    QCOMPARE(name(spiel.karte(7)), spiel.karte(7)->text());
    QCOMPARE(beschreibung(spiel.karte(7)), QStringLiteral("Karte 7"));
}

void TestZugang::jedesBedienelementHatSeinenNamen_data()
{
    QTest::addColumn<int>("befehl");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Hauptfenster Befehl11") << 0 << "Befehl11"
                                           << "Uhr lesen";
    QTest::newRow("Hauptfenster Bezeichnung9") << 0 << "Bezeichnung9"
                                               << "Stunden";
    QTest::newRow("Hauptfenster Befehl4") << 0 << "Befehl4"
                                          << "minus";
    QTest::newRow("Uhr stellen Bezeichnung13") << 10 << "Bezeichnung13"
                                               << "Stelle diese Uhrzeit ein und klicke auf 'EINGABE'";
    QTest::newRow("Uhr stellen Command1") << 10 << "Command1"
                                          << "N e u";
    QTest::newRow("Uhr lesen Bezeichnung10") << 11 << "Bezeichnung10"
                                             << "oder";
    QTest::newRow("Uhr lesen Befehl3") << 11 << "Befehl3"
                                       << "N e u";
    QTest::newRow("Zeitgroessen Bezeichnung7") << 12 << "Bezeichnung7"
                                               << "ist gleich";
    QTest::newRow("Zeitpunkte Befehl6") << 13 << "Befehl6"
                                        << "minus";
    QTest::newRow("Zeitpunkte Bezeichnung7") << 13 << "Bezeichnung7"
                                             << ".";
    QTest::newRow("Zeitspannen Bezeichnung9") << 14 << "Bezeichnung9"
                                              << "min";
    QTest::newRow("Blatt Befehl3") << 15 << "Befehl3"
                                   << "Drucken";
    QTest::newRow("Uhrmemory Befehl1") << 16 << "Befehl1"
                                       << "ENDE";
}

void TestZugang::jedesBedienelementHatSeinenNamen()
{
    QFETCH(int, befehl);
    QFETCH(QString, name);
    QFETCH(QString, text);
    TestAnwendung a;
    a.zufall.continueEndlessly();
    QWidget *fenster = oeffnen(a, befehl);
    QVERIFY(fenster);
    QWidget *element = fenster->findChild<QWidget *>(name);
    QVERIFY2(element, qPrintable(name));
    if (auto *knopf = qobject_cast<QPushButton *>(element))
        QCOMPARE(knopf->text(), text);
    else
        QCOMPARE(qobject_cast<Label *>(element)->shownText(), text);

    std::set<QString> namen;
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (!qobject_cast<QPushButton *>(w) && !qobject_cast<QLabel *>(w) && !qobject_cast<QScrollBar *>(w)
            && !qobject_cast<PictureArea *>(w))
            continue;
        QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
        QVERIFY2(namen.insert(w->objectName()).second, qPrintable(w->objectName()));
    }
}

void TestZugang::nurKnoepfeUndSchieberNehmenDenFokus_data()
{
    QTest::addColumn<int>("befehl");
    QTest::newRow("Hauptfenster") << 0;
    QTest::newRow("Uhr stellen") << 10;
    QTest::newRow("Uhr lesen") << 11;
    QTest::newRow("Zeitgroessen") << 12;
    QTest::newRow("Zeitpunkte") << 13;
    QTest::newRow("Zeitspannen") << 14;
    QTest::newRow("Blatt") << 15;
    QTest::newRow("Uhrmemory") << 16;
}

void TestZugang::nurKnoepfeUndSchieberNehmenDenFokus()
{
    QFETCH(int, befehl);
    TestAnwendung a;
    a.zufall.continueEndlessly();
    QWidget *bildschirm = oeffnen(a, befehl);
    QVERIFY(bildschirm);

    std::set<QWidget *> bedienbar;
    for (QWidget *w : bildschirm->findChildren<QWidget *>()) {
        const bool sollFokus = qobject_cast<QPushButton *>(w) || qobject_cast<HScrollBar *>(w);
        QVERIFY2(bool(w->focusPolicy() & Qt::TabFocus) == sollFokus, w->metaObject()->className());
        if (sollFokus && w->isVisible())
            bedienbar.insert(w);
    }
    QVERIFY(!bedienbar.empty());
    // The window opens with the focus on a button, and Tab goes round all of them.
    QVERIFY(qobject_cast<QPushButton *>(QApplication::focusWidget()));
    std::set<QWidget *> erreicht;
    for (std::size_t i = 0; i < 2 * bedienbar.size(); ++i) {
        erreicht.insert(QApplication::focusWidget());
        tab();
    }
    QVERIFY(erreicht == bedienbar);
}

void TestZugang::leertasteDruecktDenKnopfMitDemFokus()
{
    TestAnwendung a;
    a.zufall.continueEndlessly();
    QVERIFY(oeffnen(a, 0));
    Form1 &f = a.form1();
    QVERIFY(fokussieren(f.Befehl10));
    QTest::keyClick(f.Befehl10, Qt::Key_Space);
    QTRY_VERIFY(a.app.form8().isVisible());
    QCOMPARE(a.m.modus, 1);
}

void TestZugang::pfeiltastenBewegenDenSchieber_data()
{
    QTest::addColumn<int>("befehl");
    QTest::addColumn<QString>("schieber");
    QTest::addColumn<bool>("stunden");
    QTest::newRow("Uhr lesen Stunden") << 11 << "HBildlauf1" << true;
    QTest::newRow("Uhr lesen Minuten") << 11 << "HBildlauf2" << false;
    QTest::newRow("Zeitgroessen Stunden") << 12 << "HBildlauf1" << true;
    QTest::newRow("Zeitpunkte Minuten") << 13 << "HBildlauf2" << false;
    QTest::newRow("Zeitspannen Stunden") << 14 << "HBildlauf1" << true;
}

void TestZugang::pfeiltastenBewegenDenSchieber()
{
    QFETCH(int, befehl);
    QFETCH(QString, schieber);
    QFETCH(bool, stunden);
    TestAnwendung a;
    a.zufall.continueEndlessly();
    QWidget *fenster = oeffnen(a, befehl);
    QVERIFY(fenster);
    HScrollBar *s = &namedChild<HScrollBar>(*fenster, schieber);
    const int &eingabe = stunden ? a.m.zahlstd : a.m.zahlmin;
    QCOMPARE(s->value(), 0);

    // A click on the right arrow moves it one step; the focus stays on its button.
    QWidget *vorher = QApplication::focusWidget();
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() - 3, s->height() / 2));
    QCOMPARE(s->value(), 1);
    QCOMPARE(QApplication::focusWidget(), vorher);

    QVERIFY(fokussieren(s));
    QTest::keyClick(s, Qt::Key_Right);
    QTest::keyClick(s, Qt::Key_Right);
    QCOMPARE(s->value(), 3);
    QCOMPARE(eingabe, 3);
    QTest::keyClick(s, Qt::Key_Left);
    QCOMPARE(s->value(), 2);
    QCOMPARE(eingabe, 2);
}

QTEST_MAIN(TestZugang)
#include "tst_zugang.moc"
