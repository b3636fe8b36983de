// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/class_set_dialog.h"
#include "worksheets/klassensatz.h"

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Runs `was` on the dialog once it is open, while its own event loop runs; where none
// opens within five seconds the test fails, and whatever modal window is up is closed.
void imDialog(std::function<void(QDialog &)> was)
{
    // Held by shared pointer because the polling goes on after imDialog has returned; the time
    // counts from this call, so the five seconds include the wait for the event loop to start.
    auto seit = std::make_shared<QElapsedTimer>();
    seit->start();
    // The step has to reschedule itself, so it captures the pointer that holds it. That makes a
    // cycle which only `*schritt = nullptr` breaks, hence the reset on each way out. The timer
    // runs its own copy of the function, so the reset does not destroy the closure being executed.
    auto schritt = std::make_shared<std::function<void()>>();
    *schritt = [was = std::move(was), seit, schritt] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()); d && d->isVisible()) {
            was(*d);
            // A failing QCOMPARE or QVERIFY inside `was` returns from that lambda only and leaves
            // the dialog open. Rejecting it here ends its event loop, so that ask() returns and
            // the test does not hang.
            if (d->isVisible()) {
                QTest::qFail("the dialog is still open", __FILE__, __LINE__);
                d->reject();
            }
            *schritt = nullptr;
            return;
        }
        if (seit->elapsed() > 5000) {
            QTest::qFail("no dialog showed", __FILE__, __LINE__);
            *schritt = nullptr;
            return;
        }
        // Nothing suitable is up yet: look again in 5 ms, leaving the event loop free to show the
        // dialog in between.
        QTimer::singleShot(5, *schritt);
    };
    // Only queued here, so the first look happens once an event loop runs, which is the one inside
    // ask(). Hence imDialog must be called before ask().
    QTimer::singleShot(0, *schritt);
}

// Finds a child at any depth by its object name and type; null if either does not match.
template<typename T>
T *teil(QDialog &d, const char *name)
{
    return d.findChild<T *>(QString::fromLatin1(name));
}

// The text of the label in the same form row as `feld`. Without a form, a row or a QLabel it is
// empty, so a comparison fails instead of a null pointer being followed.
QString beschriftung(QDialog &d, QWidget *feld)
{
    auto *form = d.findChild<QFormLayout *>();
    QWidget *label = form ? form->labelForField(feld) : nullptr;
    auto *l = qobject_cast<QLabel *>(label);
    return l ? l->text() : QString();
}

}  // namespace

// Each test shows a window, queues its steps with imDialog and then calls ask(), which blocks
// until those steps have closed the dialog. What ask() returned is checked afterwards.
class TestKlassensatzdialog : public QObject {
    Q_OBJECT
private slots:
    void dialogIstDeutschMitTabfolge();
    void anzahlUndNummerBleibenInIhrenGrenzen();
    void knoepfeGebenWasDastand_data();
    void knoepfeGebenWasDastand();
    void escapeUndSchliessenBrechenAb_data();
    void escapeUndSchliessenBrechenAb();
};

// Guards against an English word, a label on the wrong field, or a tab order that jumps.
void TestKlassensatzdialog::dialogIstDeutschMitTabfolge()
{
    QWidget fenster;
    fenster.show();
    bool gesehen = false;
    imDialog([&](QDialog &d) {
        gesehen = true;
        QCOMPARE(d.windowTitle(), QStringLiteral("VEK-Uhr: Klassensatz"));
        auto *anzahl = teil<QSpinBox>(d, "count");
        auto *eins = teil<QRadioButton>(d, "kind0");
        auto *zwei = teil<QRadioButton>(d, "kind1");
        auto *nummer = teil<QLineEdit>(d, "number");
        auto *speichern = teil<QPushButton>(d, "save");
        auto *drucken = teil<QPushButton>(d, "print");
        auto *abbrechen = teil<QPushButton>(d, "cancel");
        // The lines below follow these pointers, so a renamed or missing widget must stop the
        // steps here.
        QVERIFY(anzahl && eins && zwei && nummer && speichern && drucken && abbrechen);
        QCOMPARE(beschriftung(d, anzahl), QStringLiteral("Wie viele verschiedene Blätter?"));
        QCOMPARE(beschriftung(d, nummer), QStringLiteral("Satznummer"));
        QCOMPARE(eins->text(), QStringLiteral("Blatt 1"));
        QCOMPARE(zwei->text(), QStringLiteral("Blatt 2"));
        QCOMPARE(speichern->text(), QStringLiteral("Als PDF speichern"));
        QCOMPARE(drucken->text(), QStringLiteral("Drucken"));
        QCOMPARE(abbrechen->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(anzahl->value(), 25);
        QVERIFY(!eins->isChecked());
        QVERIFY(zwei->isChecked());
        QCOMPARE(nummer->text(), QStringLiteral("4711"));
        QVERIFY(speichern->isDefault());
        // Every text fits: nothing cut off.
        for (QAbstractButton *b :
             std::initializer_list<QAbstractButton *>{speichern, drucken, abbrechen, eins, zwei})
            QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()), qPrintable(b->text()));
        QVERIFY(d.width() >= d.fontMetrics().horizontalAdvance(d.windowTitle()));

        // From top to bottom, left to right; of the two kinds Tab may reach only the one
        // chosen, as on X11, or both, as offscreen.
        std::vector<QWidget *> folge;
        // At most one round: seven Tabs if both radio buttons are reached, six if only the chosen
        // one is. It ends early once the focus is back on the count. `eins` is left out of the
        // list, so both cases give the same six entries.
        for (int i = 0; i < 7 && (folge.empty() || folge.back() != anzahl); ++i) {
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
            if (d.focusWidget() != eins)
                folge.push_back(d.focusWidget());
        }
        QCOMPARE(folge, (std::vector<QWidget *>{zwei, nummer, speichern, drucken, abbrechen, anzahl}));
        abbrechen->click();
    });
    QtClassSetDialogs dialoge;
    QVERIFY(!dialoge.ask(satzfrage(Blatt::Blatt2, 4711)));
    // An empty answer alone would also come from an ask() that opened nothing.
    QVERIFY(gesehen);
}

// Guards against a set of 0 or 99 sheets, or a number that is no set's, being made.
void TestKlassensatzdialog::anzahlUndNummerBleibenInIhrenGrenzen()
{
    QWidget fenster;
    fenster.show();
    imDialog([&](QDialog &d) {
        auto *anzahl = teil<QSpinBox>(d, "count");
        auto *nummer = teil<QLineEdit>(d, "number");
        auto *speichern = teil<QPushButton>(d, "save");
        auto *drucken = teil<QPushButton>(d, "print");
        QCOMPARE(anzahl->minimum(), 1);
        QCOMPARE(anzahl->maximum(), 40);
        // Set by code, a value beyond the range is clamped to the nearer end: 99 becomes 40, and 0
        // becomes 1.
        anzahl->setValue(99);
        QCOMPARE(anzahl->value(), 40);
        anzahl->setValue(0);
        QCOMPARE(anzahl->value(), 1);
        // Typed: more than two digits or above 40 are not taken.
        anzahl->selectAll();
        QTest::keyClicks(anzahl, QStringLiteral("45"));
        QVERIFY(anzahl->value() <= 40);

        // Three digits are not yet a number: nothing can be made of them.
        nummer->selectAll();
        QTest::keyClicks(nummer, QStringLiteral("471"));
        QVERIFY(!speichern->isEnabled());
        QVERIFY(!drucken->isEnabled());
        // Return must not get past the disabled default button and close the dialog.
        QTest::keyClick(nummer, Qt::Key_Return);
        QVERIFY(d.isVisible());
        // Typed after "471": the 2 completes 4712 and the 5 is dropped, as the field holds four
        // digits.
        QTest::keyClicks(nummer, QStringLiteral("25"));
        QCOMPARE(nummer->text(), QStringLiteral("4712"));
        QVERIFY(speichern->isEnabled());
        nummer->selectAll();
        // Four digits are not enough: with a leading zero the number is below 1000 and saving
        // stays disabled.
        QTest::keyClicks(nummer, QStringLiteral("0999"));
        QVERIFY(!speichern->isEnabled());
        nummer->selectAll();
        // Letters are dropped one by one, so only the 9 arrives.
        QTest::keyClicks(nummer, QStringLiteral("a9x"));
        QCOMPARE(nummer->text(), QStringLiteral("9"));
        d.reject();
    });
    QtClassSetDialogs dialoge;
    QVERIFY(!dialoge.ask(satzfrage(Blatt::Blatt1, 4711)));
}

// Guards against a button that makes a set other than the rows show.
void TestKlassensatzdialog::knoepfeGebenWasDastand_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("aktion");
    QTest::newRow("Als PDF speichern") << "save" << int(ClassSetAnswer::Action::Save);
    QTest::newRow("Drucken") << "print" << int(ClassSetAnswer::Action::Print);
    // An empty name stands for the Return key, which must act like the default button, saving.
    QTest::newRow("Eingabetaste") << "" << int(ClassSetAnswer::Action::Save);
}

void TestKlassensatzdialog::knoepfeGebenWasDastand()
{
    QFETCH(QString, knopf);
    QFETCH(int, aktion);
    QWidget fenster;
    fenster.show();
    imDialog([&](QDialog &d) {
        // Kind and number are changed from those asked with, Blatt 1 and 4711, so an answer that
        // merely repeats the question fails below.
        teil<QSpinBox>(d, "count")->setValue(3);
        QTest::mouseClick(teil<QRadioButton>(d, "kind1"), Qt::LeftButton);
        auto *nummer = teil<QLineEdit>(d, "number");
        nummer->selectAll();
        QTest::keyClicks(nummer, QStringLiteral("1234"));
        if (knopf.isEmpty())
            QTest::keyClick(nummer, Qt::Key_Return);
        else
            QTest::mouseClick(d.findChild<QPushButton *>(knopf), Qt::LeftButton);
    });
    QtClassSetDialogs dialoge;
    const std::optional<ClassSetAnswer> a = dialoge.ask(satzfrage(Blatt::Blatt1, 4711));
    // Must come before `a` is dereferenced; a cancelled dialog gives an empty optional.
    QVERIFY(a);
    QCOMPARE(int(a->action), aktion);
    QCOMPARE(a->count, 3);
    QCOMPARE(a->kind, std::size_t(1));
    QCOMPARE(a->number, 1234);
    // Follows the answer into the set made from it: kind index 1 becomes Blatt 2, and a count of 3
    // gives three sheets.
    const Klassensatz satz = satzAus(*a);
    QCOMPARE(satz.nummer, 1234);
    QCOMPARE(satz.blatt, Blatt::Blatt2);
    QCOMPARE(satz.blaetter.size(), std::size_t(3));
}

// Guards against a set made when the teacher pressed Escape or closed the frame.
void TestKlassensatzdialog::escapeUndSchliessenBrechenAb_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("Schließen am Rahmen") << false;
}

void TestKlassensatzdialog::escapeUndSchliessenBrechenAb()
{
    QFETCH(bool, escape);
    QWidget fenster;
    fenster.show();
    imDialog([&](QDialog &d) {
        if (escape)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.close();
    });
    QtClassSetDialogs dialoge;
    QVERIFY(!dialoge.ask(satzfrage(Blatt::Blatt1, 4711)));
}

// Supplies a main() with a QApplication, which widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestKlassensatzdialog)
#include "tst_klassensatzdialog.moc"
