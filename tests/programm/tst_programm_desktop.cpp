// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The real program on a private X server with a window manager (scripts/with-desktop):
// started again it brings its window to the front, and --zoom really sizes the window, no
// larger than the screen holds.
#include "app/einzelinstanz.h"
#include "app/zoomgrenze.h"
#include "tests/programm/uhr_prozess.h"
#include "ui/units.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <csignal>
#include <memory>

namespace {

// Runs an X tool; false when it fails.
bool xBefehl(const QString &programm, const QStringList &argumente, QString *ausgabe = nullptr)
{
    QProcess p;
    p.start(programm, argumente);
    const bool ok = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ausgabe)
        *ausgabe = ok ? QString::fromUtf8(p.readAllStandardOutput()).trimmed() : QString();
    return ok;
}

// What an X tool prints, empty when it fails.
QString xWerkzeug(const QString &programm, const QStringList &argumente)
{
    QString ausgabe;
    xBefehl(programm, argumente, &ausgabe);
    return ausgabe;
}

// The visible window of the running `uhr`, once it is there; empty when it ends first or
// shows none in time.
QString fensterVon(Laufend &uhr)
{
    QDeadlineTimer frist(20000);
    while (!frist.hasExpired() && uhr.laeuft()) {
        const QString fenster = xWerkzeug(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid",
                                                                      QString::number(uhr.p->processId())})
                                    .section(QLatin1Char('\n'), 0, 0);
        if (!fenster.isEmpty())
            return fenster;
        QTest::qWait(50);
    }
    return {};
}

// What became of `uhr`, for a test that waited for its window in vain: ended (how, and what
// it said), or running without a window.
QString verbleib(Laufend &uhr)
{
    const QString fehler = QString::fromLocal8Bit(uhr.p->readAllStandardError());
    if (uhr.laeuft())
        return QStringLiteral("uhr runs without a visible window; its standard error: ") + fehler;
    return QStringLiteral("uhr has ended (%1, exit code %2); its standard error: %3")
        .arg(uhr.p->exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed")
                                                        : QStringLiteral("exited"))
        .arg(uhr.p->exitCode())
        .arg(fehler);
}

qint64 pidDesAktivenFensters()
{
    const QString fenster = xWerkzeug(QStringLiteral("xdotool"), {"getactivewindow"});
    return fenster.isEmpty() ? -1
                             : xWerkzeug(QStringLiteral("xdotool"), {"getwindowpid", fenster}).toLongLong();
}

// The client area of `fenster` on the screen, in device pixels.
QRect fensterplatz(const QString &fenster)
{
    const QString info = xWerkzeug(QStringLiteral("xwininfo"), {"-id", fenster});
    const auto wert = [&](const char *name) {
        const qsizetype i = info.indexOf(QLatin1String(name));
        return i < 0 ? -1 : info.mid(i + qstrlen(name)).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
    };
    return QRect(wert("Absolute upper-left X:"), wert("Absolute upper-left Y:"), wert("Width:"),
                 wert("Height:"));
}

QSize fenstergroesse(const QString &fenster)
{
    return fensterplatz(fenster).size();
}

// The frame the window manager has put around `fenster`, as it says; none before it has.
QMargins rahmenVon(const QString &fenster)
{
    const QStringList m = xWerkzeug(QStringLiteral("xprop"), {"-id", fenster, "_NET_FRAME_EXTENTS"})
                              .section(QLatin1Char('='), 1)
                              .split(QLatin1Char(','));
    if (m.size() != 4)
        return {};
    // Left, right, top, bottom.
    return QMargins(m[0].toInt(), m[2].toInt(), m[1].toInt(), m[3].toInt());
}

// The X screen, in device pixels.
QRect xBildschirm()
{
    const QString d = xWerkzeug(QStringLiteral("xwininfo"), {"-root"});
    const auto wert = [&](const char *name) {
        const qsizetype i = d.indexOf(QLatin1String(name));
        return i < 0 ? -1 : d.mid(i + qstrlen(name)).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
    };
    return QRect(0, 0, wert("Width:"), wert("Height:"));
}

}  // namespace

class TestProgrammDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against a second start that leaves the child looking at another window, or
    // at nothing because Uhr was minimised.
    void zweiterStartHoltFensterNachVorn_data();
    void zweiterStartHoltFensterNachVorn();

    // Guards against a later start that shows nothing because the window manager has dropped
    // the window the running program still believes shown.
    void zweiterStartHoltVerlorenesFensterZurueck_data();
    void zweiterStartHoltVerlorenesFensterZurueck();

    // Guards against a start that shows nothing for seconds behind a running copy that is
    // frozen, or a socket that never answers, and against the frozen copy, once it goes on,
    // pushing itself in front of the window the child now works in.
    void startZeigtFensterTrotzStummemPlatz_data();
    void startZeigtFensterTrotzStummemPlatz();

    // Guards against a zoom that does not reach the window, or reaches it unevenly.
    void zoomGibtFenstergroesse_data();
    void zoomGibtFenstergroesse();

    // Guards against a zoom the screen cannot hold ("Eingabe" of "Uhr ablesen" below the
    // board), one made smaller without a word or with two, and a later start told that Uhr
    // runs at another size although it asked for the very size the screen gives.
    void zuGrosserZoomNimmtWasPasst_data();
    void zuGrosserZoomNimmtWasPasst();

    // Guards against a main window that never gets the program's icon, which it is given
    // only after its first frame, or gets it blank.
    void hauptfensterBekommtDasProgrammsymbol();
};

void TestProgrammDesktop::initTestCase()
{
    for (const char *werkzeug : {"xdotool", "xwininfo"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(werkzeug)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 fehlt").arg(QLatin1String(werkzeug))));
    // As on every desktop, a session bus: without one each Qt program forks to have libdbus
    // launch one, and under the sanitizers that child can hang the program for good before
    // its first window.
    if (!QStandardPaths::findExecutable(QStringLiteral("dbus-send")).isEmpty())
        QVERIFY(
            xBefehl(QStringLiteral("dbus-send"), {"--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                                  "/org/freedesktop/DBus", "org.freedesktop.DBus.GetId"}));
}

void TestProgrammDesktop::zweiterStartHoltFensterNachVorn_data()
{
    QTest::addColumn<bool>("minimiert");
    QTest::newRow("verdeckt") << false;
    QTest::newRow("minimiert") << true;
}

void TestProgrammDesktop::zweiterStartHoltFensterNachVorn()
{
    QFETCH(bool, minimiert);
    QTemporaryDir laufzeit;
    const QProcessEnvironment env = mitLaufzeitordner(laufzeit.path(), QStringLiteral("xcb"));
    Laufend erster({}, env);
    const QString fenster = fensterVon(erster);
    if (fenster.isEmpty())
        QFAIL(qPrintable(verbleib(erster)));
    QTRY_COMPARE(pidDesAktivenFensters(), erster.p->processId());

    // Another program's window covers Uhr and has the focus, or Uhr is minimised.
    QWidget anderes;
    anderes.resize(1200, 1000);
    anderes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anderes));
    anderes.activateWindow();
    QTRY_VERIFY(anderes.isActiveWindow());
    if (minimiert) {
        QVERIFY(xBefehl(QStringLiteral("xdotool"), {"windowminimize", "--sync", fenster}));
        QTRY_VERIFY(xWerkzeug(QStringLiteral("xprop"), {"-id", fenster, "WM_STATE"})
                        .contains(QLatin1String("Iconic")));
    }
    QVERIFY(pidDesAktivenFensters() != erster.p->processId());

    const Lauf zweiter = ausfuehren({}, env);
    QVERIFY(zweiter.beendet);
    QCOMPARE(zweiter.status, 0);
    QTRY_COMPARE(pidDesAktivenFensters(), erster.p->processId());
    QVERIFY(
        xWerkzeug(QStringLiteral("xprop"), {"-id", fenster, "WM_STATE"}).contains(QLatin1String("Normal")));
    QTRY_VERIFY(!anderes.isActiveWindow());
    // Uhr is on top of the other window.
    QTRY_VERIFY(xWerkzeug(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"})
                    .endsWith(QStringLiteral("0x%1").arg(fenster.toULongLong(), 0, 16)));
    QVERIFY(erster.laeuft());
}

void TestProgrammDesktop::zweiterStartHoltVerlorenesFensterZurueck_data()
{
    QTest::addColumn<int>("menuepunkt");
    QTest::addColumn<QString>("titel");
    QTest::newRow("Hauptfenster") << 0 << "U h r";
    // "Uhr lesen": the centre of its button in the menu column.
    QTest::newRow("Uhr lesen") << 960 << "Uhr ablesen";
}

void TestProgrammDesktop::zweiterStartHoltVerlorenesFensterZurueck()
{
    QFETCH(int, menuepunkt);
    QFETCH(QString, titel);
    QTemporaryDir laufzeit;
    const QProcessEnvironment env = mitLaufzeitordner(laufzeit.path(), QStringLiteral("xcb"));
    Laufend erster({}, env);
    QString fenster = fensterVon(erster);
    if (fenster.isEmpty())
        QFAIL(qPrintable(verbleib(erster)));
    QTRY_COMPARE(pidDesAktivenFensters(), erster.p->processId());
    if (menuepunkt) {
        QVERIFY(xBefehl(QStringLiteral("xdotool"),
                        {"mousemove", "--window", fenster, QString::number(px(5040 + 1215 / 2)),
                         QString::number(px(menuepunkt + 495 / 2)), "click", "1"}));
        QTRY_COMPARE_WITH_TIMEOUT(xWerkzeug(QStringLiteral("xdotool"), {"getactivewindow", "getwindowname"}),
                                  titel, 20000);
        fenster = xWerkzeug(QStringLiteral("xdotool"), {"getactivewindow"});
    }
    const auto zustand = [&] { return xWerkzeug(QStringLiteral("xprop"), {"-id", fenster, "WM_STATE"}); };
    QVERIFY(zustand().contains(QLatin1String("Normal")));

    // Another X client takes the window off the screen; the window manager lets it go, and
    // the program, which did not hide it, still has it for shown.
    QVERIFY(xBefehl(QStringLiteral("xdotool"), {"windowunmap", "--sync", fenster}));
    QTRY_VERIFY(zustand().contains(QLatin1String("not found")));
    const QString pid = QString::number(erster.p->processId());
    QVERIFY(xWerkzeug(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", pid}).isEmpty());

    const Lauf zweiter = ausfuehren({}, env);
    QVERIFY(zweiter.beendet);
    QCOMPARE(zweiter.status, 0);
    QTRY_VERIFY_WITH_TIMEOUT(zustand().contains(QLatin1String("Normal")), 20000);
    QTRY_COMPARE(xWerkzeug(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", pid}), fenster);
    QTRY_COMPARE(xWerkzeug(QStringLiteral("xdotool"), {"getactivewindow"}), fenster);
}

void TestProgrammDesktop::startZeigtFensterTrotzStummemPlatz_data()
{
    QTest::addColumn<bool>("eingefroren");
    QTest::newRow("eingefrorenes Uhr") << true;
    QTest::newRow("Socket, der nie antwortet") << false;
}

void TestProgrammDesktop::startZeigtFensterTrotzStummemPlatz()
{
    QFETCH(bool, eingefroren);
    QTemporaryDir laufzeit;
    const QProcessEnvironment env = mitLaufzeitordner(laufzeit.path(), QStringLiteral("xcb"));
    std::unique_ptr<Laufend> erster = std::make_unique<Laufend>(QStringList{}, env);
    QVERIFY(!fensterVon(*erster).isEmpty());
    std::unique_ptr<Horchposten> stumm;
    if (eingefroren) {
        QCOMPARE(::kill(static_cast<pid_t>(erster->p->processId()), SIGSTOP), 0);
    } else {
        // The program's place taken by a socket that never answers.
        const QString platz = sockets(laufzeit.path()).value(0);
        erster.reset();
        QVERIFY(!platz.isEmpty());
        QFile::remove(platz);
        stumm = std::make_unique<Horchposten>(platz);
        QVERIFY(stumm->bereit());
    }

    QElapsedTimer uhr;
    uhr.start();
    Laufend zweiter({}, env);
    const QString fenster = fensterVon(zweiter);
    const qint64 bisZumFenster = uhr.elapsed();
    if (fenster.isEmpty())
        QFAIL(qPrintable(verbleib(zweiter)));
    QVERIFY2(bisZumFenster < 2000, qPrintable(QStringLiteral("a window after %1 ms").arg(bisZumFenster)));
    QTRY_COMPARE(pidDesAktivenFensters(), zweiter.p->processId());
    const QString zeile = QStringLiteral(
        "uhr: Uhr läuft schon, antwortet aber nicht; dieser Start öffnet darum ein eigenes Fenster.\n");
    QVERIFY(zweiter.fehlerBis(zeile).contains(zeile));

    if (eingefroren) {
        // The frozen copy goes on: it stays behind.
        QCOMPARE(::kill(static_cast<pid_t>(erster->p->processId()), SIGCONT), 0);
        QTest::qWait(1000);
        QCOMPARE(pidDesAktivenFensters(), zweiter.p->processId());
    }
    // Later starts come to the new one.
    QCOMPARE(ausfuehren({}, env).status, 0);
    QTRY_COMPARE(pidDesAktivenFensters(), zweiter.p->processId());
    QVERIFY(zweiter.laeuft());
}

void TestProgrammDesktop::zoomGibtFenstergroesse_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<double>("faktor");
    QTest::newRow("ohne zoom") << QStringList{} << 1.0;
    QTest::newRow("zoom 1.5") << QStringList{"--zoom", "1.5"} << 1.5;
    QTest::newRow("zoom 1.7") << QStringList{"--zoom=1.7"} << 1.7;
    QTest::newRow("zoom 0.8") << QStringList{"--zoom", "0.8"} << 0.8;
    QTest::newRow("zoom 0,5") << QStringList{"--zoom=0,5"} << 0.5;
}

void TestProgrammDesktop::zoomGibtFenstergroesse()
{
    QFETCH(QStringList, argumente);
    QFETCH(double, faktor);
    QTemporaryDir laufzeit;
    Laufend uhr(argumente, mitLaufzeitordner(laufzeit.path(), QStringLiteral("xcb")));
    const QString fenster = fensterVon(uhr);
    if (fenster.isEmpty())
        QFAIL(qPrintable(verbleib(uhr)));
    const QSize erwartet(qRound(px(6510) * faktor), qRound(px(6030) * faktor));
    QTRY_COMPARE(fenstergroesse(fenster), erwartet);
}

void TestProgrammDesktop::zuGrosserZoomNimmtWasPasst_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("geschrieben");  // the factor as written; none for max
    QTest::newRow("zoom 4") << QStringList{"--zoom", "4"} << "4";
    QTest::newRow("zoom 3,9 mit Komma") << QStringList{"--zoom=3,9"} << "3,9";
    QTest::newRow("zoom max") << QStringList{"--zoom", "max"} << QString();
}

void TestProgrammDesktop::zuGrosserZoomNimmtWasPasst()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, geschrieben);
    QTemporaryDir laufzeit;
    const QProcessEnvironment env = mitLaufzeitordner(laufzeit.path(), QStringLiteral("xcb"));
    Laufend uhr(argumente, env);
    const QString fenster = fensterVon(uhr);
    if (fenster.isEmpty())
        QFAIL(qPrintable(verbleib(uhr)));
    QTRY_VERIFY(!rahmenVon(fenster).isNull());
    const QRect bildschirm = xBildschirm();
    const double zoom =
        groessterPassenderZoom(bildschirm.size(), 1, rahmenVon(fenster), bildschirmgroessen());
    qInfo("screen %dx%d: %s", bildschirm.width(), bildschirm.height(), qPrintable(zoomtext(zoom)));
    QVERIFY(zoom < 3.9);
    QTRY_COMPARE(fenstergroesse(fenster), QSize(qRound(px(6510) * zoom), qRound(px(6030) * zoom)));
    const QString zeile =
        QStringLiteral("uhr: --zoom %1 passt nicht auf diesen Bildschirm; die Uhr nimmt %2.\n")
            .arg(geschrieben, zoomtext(zoom));
    if (geschrieben.isEmpty()) {
        // A line that should not come is given a moment to come all the same.
        const QString fehler = uhr.fehlerBis(QStringLiteral("passt nicht"), 200);
        QVERIFY2(!fehler.contains(QLatin1String("passt nicht")), qPrintable(fehler));
    } else {
        QCOMPARE(uhr.fehlerBis(zeile).count(zeile), 1);
    }

    // "Uhr lesen", the tallest screen, with its frame on the screen.
    QVERIFY(xBefehl(QStringLiteral("xdotool"),
                    {"mousemove", "--window", fenster, QString::number(qRound(px(5040 + 1215 / 2) * zoom)),
                     QString::number(qRound(px(960 + 495 / 2) * zoom)), "click", "1"}));
    QTRY_COMPARE_WITH_TIMEOUT(xWerkzeug(QStringLiteral("xdotool"), {"getactivewindow", "getwindowname"}),
                              QStringLiteral("Uhr ablesen"), 20000);
    const QString lesen = xWerkzeug(QStringLiteral("xdotool"), {"getactivewindow"});
    QTRY_VERIFY(!rahmenVon(lesen).isNull());
    QTRY_VERIFY2(bildschirm.contains(fensterplatz(lesen).marginsAdded(rahmenVon(lesen))),
                 qPrintable(QStringLiteral("client %1,%2 %3x%4")
                                .arg(fensterplatz(lesen).x())
                                .arg(fensterplatz(lesen).y())
                                .arg(fensterplatz(lesen).width())
                                .arg(fensterplatz(lesen).height())));

    // Later starts: as large as the screen holds is the size this one runs at.
    for (const QStringList &spaeter : {QStringList{"--zoom", "max"}, QStringList{"--zoom=4"}}) {
        const Lauf b = ausfuehren(spaeter, env);
        QVERIFY(b.beendet);
        QCOMPARE(b.status, 0);
        QCOMPARE(b.fehler, QString());
    }
    const Lauf kleiner = ausfuehren({"--zoom", "1"}, env);
    QCOMPARE(kleiner.status, 0);
    QCOMPARE(kleiner.fehler, laeuftSchonZeile() + QLatin1Char('\n'));
    QVERIFY(uhr.laeuft());
}

void TestProgrammDesktop::hauptfensterBekommtDasProgrammsymbol()
{
    QTemporaryDir laufzeit;
    Laufend uhr({}, mitLaufzeitordner(laufzeit.path(), QStringLiteral("xcb")));
    const QString fenster = fensterVon(uhr);
    if (fenster.isEmpty())
        QFAIL(qPrintable(verbleib(uhr)));
    // The window manager's picture of it, each size as xprop draws it in characters.
    QString symbol;
    QTRY_VERIFY_WITH_TIMEOUT((symbol = xWerkzeug(QStringLiteral("xprop"), {"-id", fenster, "_NET_WM_ICON"}))
                                 .contains(QLatin1String("Icon (32 x 32)")),
                             20000);
    for (const char *groesse : {"16 x 16", "64 x 64", "128 x 128"})
        QVERIFY2(symbol.contains(QStringLiteral("Icon (%1)").arg(QLatin1String(groesse))), groesse);
    // Drawn: more than a quarter of the 32-pixel picture is not blank.
    const QString bild =
        symbol.section(QStringLiteral("Icon (32 x 32):"), 1).section(QStringLiteral("Icon ("), 0, 0);
    const qsizetype zeichen = bild.count(QRegularExpression(QStringLiteral("[^\\s]")));
    QVERIFY2(zeichen > 32 * 32 / 4, qPrintable(bild));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestProgrammDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programm_desktop.moc"
