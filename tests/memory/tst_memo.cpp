// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/modul1.h"
#include "memory/memo.h"
#include "tests/support/test_kontext.h"
#include "ui/label.h"
#include "ui/picture_area.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

namespace {
// The memory window with a deal in which card n hides hour n - 1.
struct Memofenster {
    TestKontext t;
    memo fenster{t.kontext()};

    Memofenster()
    {
        t.navigation.main.setGeometry(140, 90, 300, 200);
        neuerBesuch();
    }

    void neuerBesuch()
    {
        for (int stunde = 0; stunde < 24; ++stunde)
            t.zufall.pushBelow(stunde, 24);
        fenster.vomHauptfenster();
    }

    void klick(int n) { QTest::mouseClick(fenster.karte(n), Qt::LeftButton); }

    bool sichtbar(int n) const { return !fenster.karte(n)->isHidden(); }
};
}  // namespace

class TestMemo : public QObject {
    Q_OBJECT
private slots:
    // Guards against a window whose controls are not where and what the child expects.
    void fensterHatSeinLayout();

    // Guards against cards mapped to the wrong labels or places.
    void karteLiegtAnIhremPlatz_data();
    void karteLiegtAnIhremPlatz();

    // Guards against a face-up card whose hour and "Uhr" are not on lines two and three.
    void aufgedeckteKarteZeigtStundeUndUhr();

    // Guards against a found pair that stays on the board or a removed card that still reacts.
    void paarVerschwindetUndNimmtKeinenKlick();

    // Guards against a win message that is missing, repeated or worded wrongly.
    void zwoelftesPaarMeldetDenSiegGenauEinmal();

    // Guards against hours of the cards that do not reach zahl, which others read, or a
    // deal that writes past the 24 cards into what a worksheet left there.
    void austeilenSchreibtNurDieKartenInZahl();

    // Guards against a game left half open for the next visit, or "ENDE" touching modus.
    void endeUndNeuerBesuchBeginnenVerdeckt_data();
    void endeUndNeuerBesuchBeginnenVerdeckt();

    // Guards against the game opening away from the main window.
    void oeffnetAmPlatzDesHauptfensters();
};

void TestMemo::fensterHatSeinLayout()
{
    Memofenster f;
    QCOMPARE(f.fenster.windowTitle(), QStringLiteral("Memospiel"));
    QCOMPARE(f.fenster.size(), QSize(434, 481));
    QCOMPARE(f.fenster.Befehl1->text(), QStringLiteral("ENDE"));
    QCOMPARE(f.fenster.Befehl1->geometry(), QRect(16, 8, 49, 35));
    QCOMPARE(f.fenster.Bezeichnung26->text(),
             QStringLiteral(" Immer 2 Felder haben die gleiche Uhrzeit, klicke jedes Einzelfeld an und "
                            "suche alle Uhrenpaare !"));
    QCOMPARE(f.fenster.Bezeichnung26->geometry(), QRect(72, 8, 345, 35));
    // The whole instruction fits its box, whatever font stands in for MS Sans Serif.
    const Label &hinweis = *f.fenster.Bezeichnung26;
    const QRect platz = hinweis.contentsRect();
    QVERIFY(QFontMetrics(hinweis.font())
                .boundingRect(platz, Qt::TextWordWrap | hinweis.alignment(), hinweis.text())
                .height()
            <= platz.height());
    QCOMPARE(f.fenster.Bild1->geometry(), QRect(24, 72, 385, 385));
    // The picture is shown where no card lies: light cyan around it, turquoise in it.
    for (int n = 1; n <= 24; ++n)
        f.fenster.karte(n)->hide();
    const QImage bild = f.fenster.Bild1->grab().toImage();
    QCOMPARE(bild.pixelColor(2, 2), QColor(0xC0, 0xFF, 0xFF));
    const QColor mitte = bild.pixelColor(192, 30);
    QVERIFY2(mitte.green() > 150 && mitte.blue() > 150 && mitte.red() < 150, qPrintable(mitte.name()));
}

void TestMemo::karteLiegtAnIhremPlatz_data()
{
    QTest::addColumn<int>("karte");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("platz");
    QTest::newRow("Karte 1 oben links") << 1 << "Bezeichnung1" << QRect(0, 0, 65, 97);
    QTest::newRow("Karte 6 oben rechts") << 6 << "Bezeichnung6" << QRect(320, 0, 65, 97);
    QTest::newRow("Karte 7 beginnt Reihe zwei") << 7 << "Bezeichnung7" << QRect(0, 96, 65, 97);
    QTest::newRow("Karte 18 etwas höher") << 18 << "Bezeichnung18" << QRect(320, 192, 65, 99);
    QTest::newRow("Karte 19 unten links") << 19 << "Bezeichnung19" << QRect(0, 288, 65, 97);
    QTest::newRow("Karte 20 rechts von Karte 19") << 20 << "Bezeichnung27" << QRect(64, 288, 65, 97);
    QTest::newRow("Karte 24 unten rechts") << 24 << "Bezeichnung31" << QRect(320, 288, 65, 97);
}

void TestMemo::karteLiegtAnIhremPlatz()
{
    QFETCH(int, karte);
    QFETCH(QString, name);
    QFETCH(QRect, platz);
    Memofenster f;
    Label *l = f.fenster.karte(karte);
    QCOMPARE(l->objectName(), name);
    QCOMPARE(l->parentWidget(), f.fenster.Bild1);
    QCOMPARE(l->geometry(), platz);
    QCOMPARE(f.fenster.Bild1->findChild<Label *>(name), l);
}

void TestMemo::aufgedeckteKarteZeigtStundeUndUhr()
{
    Memofenster f;
    QCOMPARE(f.fenster.karte(1)->text(), QString());
    f.klick(1);
    const QStringList zeilen = f.fenster.karte(1)->text().split(QLatin1Char('\n'));
    QCOMPARE(zeilen, (QStringList{QString(), QStringLiteral("0"), QStringLiteral("Uhr")}));
}

void TestMemo::paarVerschwindetUndNimmtKeinenKlick()
{
    Memofenster f;
    f.fenster.show();
    f.klick(4);
    f.klick(16);
    QVERIFY(!f.sichtbar(4));
    QVERIFY(!f.sichtbar(16));
    // A click where card 4 lay lands on the picture and opens nothing.
    const QPoint wo = f.fenster.karte(4)->geometry().center();
    QTest::mouseClick(f.fenster.Bild1, Qt::LeftButton, {}, wo);
    QCOMPARE(f.fenster.spiel().erstes(), 0);
    f.klick(2);
    f.klick(3);
    QVERIFY(f.sichtbar(2) && f.sichtbar(3));
    QCOMPARE(f.fenster.karte(3)->text(), QStringLiteral("\n2\nUhr"));
    f.klick(5);
    QCOMPARE(f.fenster.karte(2)->text(), QString());
    QCOMPARE(f.fenster.karte(3)->text(), QString());
    QCOMPARE(f.t.meldungen.count(), std::size_t{0});
}

void TestMemo::zwoelftesPaarMeldetDenSiegGenauEinmal()
{
    Memofenster f;
    f.fenster.show();
    int sichtbarBeimSieg = -1;
    f.t.meldungen.onShow = [&](const MessageBox &) {
        sichtbarBeimSieg = 0;
        for (int n = 1; n <= 24; ++n)
            sichtbarBeimSieg += f.sichtbar(n);
    };
    for (int n = 1; n <= 12; ++n) {
        f.klick(n);
        f.klick(n + 12);
        QCOMPARE(f.t.meldungen.count(), std::size_t{n == 12 ? 1u : 0u});
    }
    const MessageBox &box = f.t.meldungen.last();
    QCOMPARE(box.title, std::string("Uhrmemory"));
    QCOMPARE(box.text, std::string("Du hast das Spiel gewonnen ..."));
    QCOMPARE(box.buttons, MessageBox::Buttons::Ok);
    QCOMPARE(box.icon, MessageBox::Icon::None);
    QCOMPARE(sichtbarBeimSieg, 0);
    QVERIFY(f.fenster.isVisible());
    QCOMPARE(f.t.navigation.returns, 0);
}

void TestMemo::austeilenSchreibtNurDieKartenInZahl()
{
    Memofenster f;
    for (int i = 1; i <= 30; ++i)
        f.t.m.zahl[i] = 1000 + i;
    f.neuerBesuch();
    for (int n = 1; n <= 24; ++n)
        QCOMPARE(f.t.m.zahl[n], n - 1);
    for (int i = 25; i <= 30; ++i)
        QCOMPARE(f.t.m.zahl[i], 1000 + i);
}

void TestMemo::endeUndNeuerBesuchBeginnenVerdeckt_data()
{
    QTest::addColumn<bool>("perRahmen");
    QTest::newRow("ENDE") << false;
    QTest::newRow("Schließen am Fensterrahmen") << true;
}

void TestMemo::endeUndNeuerBesuchBeginnenVerdeckt()
{
    QFETCH(bool, perRahmen);
    Memofenster f;
    f.t.m.modus = 41;
    f.fenster.show();
    f.klick(1);
    f.klick(13);
    f.klick(7);
    if (perRahmen)
        f.fenster.close();
    else
        QTest::mouseClick(f.fenster.Befehl1, Qt::LeftButton);
    QCOMPARE(f.t.navigation.returns, 1);
    QVERIFY(f.fenster.isHidden());
    QCOMPARE(f.t.m.modus, 41);

    f.neuerBesuch();
    QCOMPARE(f.fenster.spiel().erstes(), 0);
    QCOMPARE(f.fenster.spiel().zweites(), 0);
    QCOMPARE(f.fenster.spiel().imSpiel(), std::string(24, '1'));
    for (int n = 1; n <= 24; ++n) {
        QVERIFY(f.sichtbar(n));
        QCOMPARE(f.fenster.karte(n)->text(), QString());
    }
    // The first click of the new game opens a single card.
    f.klick(2);
    QCOMPARE(f.fenster.spiel().erstes(), 2);
    QCOMPARE(f.fenster.spiel().zweites(), 0);
}

void TestMemo::oeffnetAmPlatzDesHauptfensters()
{
    Memofenster f;
    QVERIFY(f.fenster.isVisible());
    QCOMPARE(f.fenster.geometry().topLeft(), QPoint(140, 90));
    QCOMPARE(f.t.zufall.left(), std::size_t{0});
}

QTEST_MAIN(TestMemo)
#include "tst_memo.moc"
