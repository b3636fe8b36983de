// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/message_boxes.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

const ChoiceBox drucker{"VEK-Uhr: Drucker",
                        "Auf welchem Drucker drucken?",
                        {"bibliothek", "klasse3a", "lehrerzimmer"},
                        std::size_t(1)};

// What the open list showed, and `handeln` done on it once it is up.
struct Gesehen {
    QString titel;
    QString text;
    QStringList eintraege;
    int gewaehlt = -2;
    QStringList knoepfe;
    bool okFrei = false;
    bool modal = false;
};

std::optional<std::size_t> fragen(const ChoiceBox &box, Gesehen &gesehen,
                                  std::function<void(QDialog &, QListWidget &)> handeln)
{
    auto schritt = std::make_shared<std::function<void()>>();
    *schritt = [&gesehen, handeln, schritt] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            QTimer::singleShot(10, *schritt);
            return;
        }
        auto *liste = dialog->findChild<QListWidget *>(QStringLiteral("items"));
        gesehen.titel = dialog->windowTitle();
        gesehen.modal = dialog->isModal();
        for (QLabel *l : dialog->findChildren<QLabel *>())
            gesehen.text += l->text();
        for (int i = 0; liste && i < liste->count(); ++i)
            gesehen.eintraege << liste->item(i)->text();
        gesehen.gewaehlt = liste && !liste->selectedItems().isEmpty() ? liste->currentRow() : -1;
        for (QPushButton *k : dialog->findChildren<QPushButton *>())
            gesehen.knoepfe << k->text();
        gesehen.okFrei = dialog->findChild<QPushButton *>(QStringLiteral("ok"))->isEnabled();
        handeln(*dialog, *liste);
        // Whatever the step left open is closed, so that the test ends.
        if (dialog->isVisible())
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        *schritt = nullptr;
    };
    QTimer::singleShot(0, *schritt);
    QtMessageBoxes meldungen;
    return meldungen.choose(box);
}

QPushButton *knopf(QDialog &d, const char *name)
{
    return d.findChild<QPushButton *>(QString::fromLatin1(name));
}

}  // namespace

class TestAuswahlliste : public QObject {
    Q_OBJECT
private slots:
    void listeIstDeutschMitVorgewaehltemStandard();
    void ohneWahlNimmtOkNichts();
    void jedesAbbrechenWaehltNichts_data();
    void jedesAbbrechenWaehltNichts();
};

// The list shows its question, its items in order and the default chosen, with "OK" and
// "Abbrechen"; OK takes the default.
// Guards against English buttons, a list that does not block, and the default lost.
void TestAuswahlliste::listeIstDeutschMitVorgewaehltemStandard()
{
    QWidget fenster;
    fenster.show();
    Gesehen g;
    const auto antwort = fragen(drucker, g, [](QDialog &d, QListWidget &) { knopf(d, "ok")->click(); });
    QCOMPARE(antwort, std::optional<std::size_t>(1));
    QCOMPARE(g.titel, QStringLiteral("VEK-Uhr: Drucker"));
    QCOMPARE(g.text, QStringLiteral("Auf welchem Drucker drucken?"));
    QCOMPARE(g.eintraege, (QStringList{"bibliothek", "klasse3a", "lehrerzimmer"}));
    QCOMPARE(g.gewaehlt, 1);
    QVERIFY(g.okFrei);
    QVERIFY(g.modal);
    g.knoepfe.sort();
    QCOMPARE(g.knoepfe, (QStringList{"Abbrechen", "OK"}));
}

// Without a default nothing is chosen, and OK takes nothing until the teacher chooses; a
// printer chosen with the keyboard is taken by Enter.
// Guards against the first printer of the list taken for one the teacher never chose.
void TestAuswahlliste::ohneWahlNimmtOkNichts()
{
    QWidget fenster;
    fenster.show();
    ChoiceBox ohne = drucker;
    ohne.preselected.reset();
    Gesehen g;
    bool okAnfangs = true;
    bool okDann = false;
    int zeile = -1;
    const auto antwort = fragen(ohne, g, [&](QDialog &d, QListWidget &liste) {
        okAnfangs = knopf(d, "ok")->isEnabled();
        QTest::keyClick(&liste, Qt::Key_Down);
        QTest::keyClick(&liste, Qt::Key_Down);
        okDann = knopf(d, "ok")->isEnabled();
        zeile = liste.selectedItems().isEmpty() ? -1 : liste.row(liste.selectedItems().front());
        QTest::keyClick(&liste, Qt::Key_Return);
    });
    QCOMPARE(g.gewaehlt, -1);
    QVERIFY(!okAnfangs);
    QVERIFY(okDann);
    QVERIFY(zeile > 0);
    QCOMPARE(antwort, std::optional<std::size_t>(zeile));
}

// Guards against a printer taken where the teacher closed the list.
void TestAuswahlliste::jedesAbbrechenWaehltNichts_data()
{
    QTest::addColumn<QString>("wie");
    QTest::newRow("Abbrechen") << "abbrechen";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Schließen des Rahmens") << "schliessen";
}

void TestAuswahlliste::jedesAbbrechenWaehltNichts()
{
    QFETCH(QString, wie);
    QWidget fenster;
    fenster.show();
    Gesehen g;
    const auto antwort = fragen(drucker, g, [wie](QDialog &d, QListWidget &liste) {
        if (wie == QLatin1String("abbrechen"))
            knopf(d, "cancel")->click();
        else if (wie == QLatin1String("escape"))
            QTest::keyClick(&liste, Qt::Key_Escape);
        else
            d.close();
    });
    QCOMPARE(antwort, std::nullopt);
}

QTEST_MAIN(TestAuswahlliste)
#include "tst_auswahlliste.moc"
