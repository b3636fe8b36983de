// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// This test is the running program; the real program, started again, hands over to it:
// the window the child sees comes to the front, and another zoom is answered in German.
#include "app/einzelinstanz.h"
#include "memory/memo.h"
#include "platform/single_instance.h"
#include "tests/programm/uhr_prozess.h"
#include "tests/support/test_anwendung.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestLaufendes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against a handover that leaves the window behind another one or minimised,
    // raises a hidden main window instead of the open screen, shows nothing where no window
    // is shown, says nothing about a zoom that cannot change now, or stacks a second box
    // over an open one (the exit question).
    void spaetererStartHoltFensterNachVorn_data();
    void spaetererStartHoltFensterNachVorn();

private:
    QTemporaryDir m_laufzeit;
};

void TestLaufendes::initTestCase()
{
    QVERIFY(m_laufzeit.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_laufzeit.path()));
}

void TestLaufendes::spaetererStartHoltFensterNachVorn_data()
{
    // clang-format off
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<bool>("minimiert");
    QTest::addColumn<bool>("frageOffen");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<bool>("meldung");
    QTest::newRow("Hauptfenster") << "Hauptfenster" << false << false << QStringList{} << false;
    QTest::newRow("Hauptfenster minimiert") << "Hauptfenster" << true << false << QStringList{} << false;
    QTest::newRow("Uhrmemory") << "Uhrmemory" << false << false << QStringList{} << false;
    QTest::newRow("kein Fenster") << "keines" << false << false << QStringList{} << false;
    QTest::newRow("Blatt, anderer zoom") << "Blatt" << false << false << QStringList{"--zoom", "2"} << true;
    QTest::newRow("Hauptfenster, anderer zoom") << "Hauptfenster" << false << false << QStringList{"--zoom=1.5"} << true;
    QTest::newRow("Frage offen, anderer zoom") << "Hauptfenster" << false << true << QStringList{"--zoom", "3"} << false;
    // clang-format on
}

void TestLaufendes::spaetererStartHoltFensterNachVorn()
{
    QFETCH(QString, fenster);
    QFETCH(bool, minimiert);
    QFETCH(bool, frageOffen);
    QFETCH(QStringList, argumente);
    QFETCH(bool, meldung);

    TestAnwendung a;
    a.zufall.continueEndlessly();
    SingleInstance instanz(1);
    QVERIFY(!instanz.handOverToRunning());
    erneuteStartsZeigen(instanz, a.app, a.meldungen, 1);

    Form1 &f = a.form1();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    if (fenster == QLatin1String("Uhrmemory"))
        f.Befehl16->click();
    else if (fenster == QLatin1String("Blatt"))
        f.Befehl15->click();
    QWidget *sichtbar = a.app.sichtbaresFenster();
    QVERIFY(sichtbar);
    QCOMPARE(sichtbar == &f, fenster == QLatin1String("Hauptfenster") || fenster == QLatin1String("keines"));
    if (fenster == QLatin1String("Uhrmemory"))
        QCOMPARE(sichtbar, &a.app.memospiel());
    QVERIFY(QTest::qWaitForWindowExposed(sichtbar));
    if (minimiert) {
        sichtbar->showMinimized();
        QTRY_VERIFY(sichtbar->isMinimized());
    }
    if (fenster == QLatin1String("keines")) {
        a.app.alleverbergen();
        QVERIFY(!a.app.sichtbaresFenster());
    }
    QDialog frage(sichtbar);
    QWidget *vorn = sichtbar;
    if (frageOffen) {
        frage.setModal(true);
        frage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frage));
        vorn = &frage;
    }

    // Another program's window has the focus.
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    QTRY_VERIFY(anderes.isActiveWindow());

    QProcess spaeterer;
    spaeterer.setProcessEnvironment(mitLaufzeitordner(m_laufzeit.path()));
    spaeterer.start(uhrProgramm(), argumente);
    // The handover needs this test's event loop.
    QTRY_COMPARE_WITH_TIMEOUT(spaeterer.state(), QProcess::NotRunning, 20000);
    QCOMPARE(spaeterer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(spaeterer.exitCode(), 0);

    QTRY_VERIFY(vorn->isActiveWindow());
    QVERIFY(!sichtbar->isMinimized());
    QCOMPARE(a.app.sichtbaresFenster(), sichtbar);
    if (!meldung)
        QTest::qWait(200);
    QTRY_COMPARE(a.meldungen.count(), std::size_t(meldung ? 1 : 0));
    if (meldung) {
        const MessageBox &box = a.meldungen.last();
        QCOMPARE(box.title, std::string("U h r"));
        QCOMPARE(box.text,
                 std::string("Uhr läuft schon.\n\rEine andere Größe gilt erst, wenn Uhr mit „E n d e“ "
                             "beendet und neu gestartet wird."));
        QCOMPARE(box.buttons, MessageBox::Buttons::Ok);
        QCOMPARE(box.icon, MessageBox::Icon::Information);
    }
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestLaufendes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_laufendes.moc"
