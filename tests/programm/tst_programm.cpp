// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The installed program as a terminal and a desktop start it: help, version and errors
// without a display, the German line without one, and one running program per user and
// display, with two and three real processes.
#include "tests/programm/uhr_prozess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// A start that hands over ends at once; one that runs on is still there after this.
constexpr int bleibtMs = 1500;

int zeilen(const QString &text)
{
    return text.count(QLatin1Char('\n'));
}

// The names of a process's threads.
QStringList faeden(qint64 pid)
{
    QStringList namen;
    const QString task = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &id : QDir(task).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(task + QLatin1Char('/') + id + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            namen << QString::fromUtf8(comm.readAll()).trimmed();
    }
    return namen;
}

// Whether process `pid` listens on a local socket whose address ends in `/name`.
bool lauschtAuf(qint64 pid, const QString &name)
{
    QStringList eigene;
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QFileInfo &fd : QDir(fds).entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        eigene << fd.symLinkTarget().section(QLatin1Char('/'), -1);
    QFile liste(QStringLiteral("/proc/net/unix"));
    if (!liste.open(QIODevice::ReadOnly))
        return false;
    // Num RefCount Protocol Flags Type St Inode Path; a listening socket has the flag 00010000.
    for (const QByteArray &zeile : liste.readAll().split('\n')) {
        const QList<QByteArray> teile = zeile.simplified().split(' ');
        if (teile.size() >= 8 && teile[3] == "00010000" && teile[7].endsWith('/' + QFile::encodeName(name))
            && eigene.contains(QStringLiteral("socket:[%1]").arg(QLatin1String(teile[6]))))
            return true;
    }
    return false;
}

}  // namespace

class TestProgramm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against help or version that need a display, open a window or end badly.
    void hilfeUndVersionOhneAnzeige_data();
    void hilfeUndVersionOhneAnzeige();

    // Guards against an English, missing or long error, a status other than 2, or a
    // mistake that only shows once a window opens.
    void fehlerOhneAnzeige_data();
    void fehlerOhneAnzeige();

    // Guards against Qt's English abort (and a core dump) on a machine without a desktop.
    void ohneAnzeigeEineDeutscheZeile_data();
    void ohneAnzeigeEineDeutscheZeile();

    // Guards against a second copy on top of the first: the second start ends at once,
    // the first keeps running; another zoom is answered in German.
    void zweiterStartUebergibt_data();
    void zweiterStartUebergibt();

    // Guards against starts that hand over across runtime directories (parallel tests,
    // other users).
    void getrennteLaufzeitordnerLaufenNebeneinander();

    // Guards against a program that never starts again after a crash left its socket.
    void verwaisterSocketNachAbsturz();

    // Guards against two copies from a double click: of two starts at once one runs.
    void zweiStartsZugleich();

    // Guards against a start that shows nothing for seconds behind a frozen copy or a socket
    // that never answers, and against a place in the runtime folder, taken by something else
    // or too long for a socket, that makes every start open another copy without a word.
    void einProgrammTrotzGestoertemPlatz_data();
    void einProgrammTrotzGestoertemPlatz();

    // Guards against a start slowed or made loud by speech: before the first click no
    // speech engine is loaded, no thread of it runs, no speech service is asked or started.
    void startOhneSprachausgabe();

private:
    // The name of the socket in the runtime folder, as a program has it.
    QString m_socketname;
};

void TestProgramm::initTestCase()
{
    QTemporaryDir laufzeit;
    Laufend uhr({}, mitLaufzeitordner(laufzeit.path()));
    QVERIFY(lauscht(laufzeit.path()));
    m_socketname = QFileInfo(sockets(laufzeit.path()).front()).fileName();
}

void TestProgramm::hilfeUndVersionOhneAnzeige_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("anfang");
    QTest::newRow("--version") << "--version" << QStringLiteral("uhr " UHR_VERSION "\n");
    QTest::newRow("-v") << "-v" << QStringLiteral("uhr " UHR_VERSION "\n");
    QTest::newRow("--help") << "--help" << QStringLiteral("Aufruf: uhr [--zoom FAKTOR] [--stufe STUFE]\n");
    QTest::newRow("-h") << "-h" << QStringLiteral("Aufruf: uhr [--zoom FAKTOR] [--stufe STUFE]\n");
}

void TestProgramm::hilfeUndVersionOhneAnzeige()
{
    QFETCH(QString, option);
    QFETCH(QString, anfang);
    const Lauf lauf = ausfuehren({option}, ohneAnzeige());
    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.art, QProcess::NormalExit);
    QCOMPARE(lauf.status, 0);
    QCOMPARE(lauf.fehler, QString());
    QVERIFY2(lauf.aus.startsWith(anfang), qPrintable(lauf.aus));
    if (option.contains(QLatin1Char('h'))) {
        QVERIFY(lauf.aus.contains(
            QStringLiteral("--zoom FAKTOR   alle Fenster FAKTOR-mal so groß zeigen, von 0.5 bis 4\n")));
        QVERIFY(lauf.aus.contains(QStringLiteral(
            "                  max oder zu groß für den Bildschirm: so groß, wie er fasst\n")));
        QVERIFY(zeilen(lauf.aus) <= 12);
    } else {
        QCOMPARE(zeilen(lauf.aus), 1);
    }
}

void TestProgramm::fehlerOhneAnzeige_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("fehler");
    QTest::newRow("unbekannte Option") << QStringList{"--farbe"}
                                       << "uhr: Unbekannte Option „--farbe“. „uhr --help“ zeigt die Optionen.\n";
    QTest::newRow("zoom ohne Faktor") << QStringList{"--zoom"} << "uhr: Nach „--zoom“ fehlt der Faktor (0.5 bis 4 oder max).\n";
    const QString zoomFehler = QStringLiteral("uhr: Der Faktor für --zoom muss eine Zahl von 0.5 bis 4 oder „max“ sein, nicht „%1“.\n");
    for (const char *wert : {"0.49", "0", "4.01", "5", "abc", "1.5x", "-1", "inf"})
        QTest::addRow("zoom %s", wert) << QStringList{"--zoom", wert} << zoomFehler.arg(QLatin1String(wert));
    // clang-format on
}

void TestProgramm::fehlerOhneAnzeige()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, fehler);
    const Lauf lauf = ausfuehren(argumente, ohneAnzeige());
    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.art, QProcess::NormalExit);
    QCOMPARE(lauf.status, 2);
    QCOMPARE(lauf.aus, QString());
    QCOMPARE(lauf.fehler, fehler);
}

void TestProgramm::ohneAnzeigeEineDeutscheZeile_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("anzeige");
    QTest::newRow("keine Anzeige gesetzt") << QStringList{} << QString();
    QTest::newRow("Anzeige nicht erreichbar") << QStringList{} << QStringLiteral(":987");
    QTest::newRow("mit zoom") << QStringList{"--zoom", "2"} << QString();
    QTest::newRow("mit kleinem zoom") << QStringList{"--zoom", "0.8"} << QString();
}

void TestProgramm::ohneAnzeigeEineDeutscheZeile()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, anzeige);
    QTemporaryDir laufzeit;
    QProcessEnvironment env = ohneAnzeige();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
    if (!anzeige.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), anzeige);
    const Lauf lauf = ausfuehren(argumente, env);
    QVERIFY(lauf.beendet);
    QCOMPARE(lauf.art, QProcess::NormalExit);
    QCOMPARE(lauf.status, 1);
    QCOMPARE(lauf.aus, QString());
    QCOMPARE(
        lauf.fehler,
        QStringLiteral(
            "uhr: Uhr braucht eine grafische Arbeitsoberfläche, es ist aber keine Anzeige erreichbar.\n"));
}

void TestProgramm::zweiterStartUebergibt_data()
{
    QTest::addColumn<QStringList>("erster");
    QTest::addColumn<QStringList>("zweiter");
    QTest::addColumn<bool>("meldung");
    QTest::newRow("beide ohne Option") << QStringList{} << QStringList{} << false;
    QTest::newRow("beide mit zoom 1.5") << QStringList{"--zoom", "1.5"} << QStringList{"--zoom=1,5"} << false;
    QTest::newRow("zoom 1 wie ohne Option") << QStringList{} << QStringList{"--zoom", "1"} << false;
    QTest::newRow("zweiter groesser") << QStringList{} << QStringList{"--zoom", "1.5"} << true;
    QTest::newRow("zweiter ohne zoom") << QStringList{"--zoom", "2"} << QStringList{} << true;
}

void TestProgramm::zweiterStartUebergibt()
{
    QFETCH(QStringList, erster);
    QFETCH(QStringList, zweiter);
    QFETCH(bool, meldung);
    QTemporaryDir laufzeit;
    const QProcessEnvironment env = mitLaufzeitordner(laufzeit.path());
    Laufend a(erster, env);
    QVERIFY(lauscht(laufzeit.path()));

    const Lauf b = ausfuehren(zweiter, env);
    QVERIFY(b.beendet);
    QCOMPARE(b.art, QProcess::NormalExit);
    QCOMPARE(b.status, 0);
    QCOMPARE(b.aus, QString());
    const QString zeile =
        QStringLiteral("uhr: Uhr läuft schon; eine andere Größe gilt erst, wenn Uhr beendet und neu "
                       "gestartet wird.\n");
    QVERIFY2(b.fehler.contains(zeile) == meldung, qPrintable(b.fehler));
    QVERIFY(a.laeuft());

    // And again: the first still takes starts over.
    QCOMPARE(ausfuehren(zweiter, env).status, 0);
    QVERIFY(a.laeuftNoch(200));
}

void TestProgramm::getrennteLaufzeitordnerLaufenNebeneinander()
{
    QTemporaryDir erster;
    QTemporaryDir zweiter;
    Laufend a({}, mitLaufzeitordner(erster.path()));
    QVERIFY(lauscht(erster.path()));
    Laufend b({}, mitLaufzeitordner(zweiter.path()));
    QVERIFY(b.laeuftNoch(bleibtMs));
    QVERIFY(a.laeuft());
    QCOMPARE(sockets(zweiter.path()).size(), 1);
}

void TestProgramm::verwaisterSocketNachAbsturz()
{
    QTemporaryDir laufzeit;
    const QProcessEnvironment env = mitLaufzeitordner(laufzeit.path());
    {
        Laufend abgestuerzt({}, env);
        QVERIFY(lauscht(laufzeit.path()));
        ::kill(static_cast<pid_t>(abgestuerzt.p->processId()), SIGKILL);
        QVERIFY(abgestuerzt.p->waitForFinished());
    }
    QCOMPARE(sockets(laufzeit.path()).size(), 1);

    // The next start finds nobody behind the socket and runs itself ...
    Laufend neu({}, env);
    QVERIFY(neu.laeuftNoch(bleibtMs));
    // ... and takes the one after it over.
    const Lauf danach = ausfuehren({}, env);
    QVERIFY(danach.beendet);
    QCOMPARE(danach.status, 0);
    QVERIFY(neu.laeuft());
}

void TestProgramm::zweiStartsZugleich()
{
    QTemporaryDir laufzeit;
    const QProcessEnvironment env = mitLaufzeitordner(laufzeit.path());
    for (int runde = 0; runde < 5; ++runde) {
        Laufend a({}, env);
        Laufend b({}, env);
        QTest::qWait(bleibtMs);
        QCOMPARE(int(a.laeuft()) + int(b.laeuft()), 1);
        Laufend &geendet = a.laeuft() ? b : a;
        QCOMPARE(geendet.p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(geendet.p->exitCode(), 0);
    }
}

void TestProgramm::einProgrammTrotzGestoertemPlatz_data()
{
    QTest::addColumn<QString>("stoerung");
    // The later start takes the place over; every start after it hands over to it.
    QTest::addColumn<bool>("uebernimmt");
    // What it says on standard error, the beginning of its line.
    QTest::addColumn<QString>("zeile");
    const QString stumm =
        QStringLiteral("uhr: Uhr läuft schon, antwortet aber nicht; dieser Start öffnet darum ein "
                       "eigenes Fenster.\n");
    QTest::newRow("eingefrorenes Uhr") << "eingefroren" << true << stumm;
    QTest::newRow("Socket, der nie antwortet") << "stumm" << true << stumm;
    QTest::newRow("leerer Ordner am Platz des Sockets") << "Ordner" << true << QString();
    QTest::newRow("Ordner mit Inhalt am Platz des Sockets")
        << "Ordner mit Inhalt" << false
        << QStringLiteral(
               "uhr: Uhr kann nicht prüfen, ob es schon läuft, denn an der Stelle „%1“ liegt ein Ordner, "
               "der nicht leer ist; dieser Start öffnet darum ein eigenes Fenster.\n");
    QTest::newRow("Sperrdatei eines anderen Benutzers") << "fremde Sperre" << true << QString();
    QTest::newRow("Socket eines anderen Benutzers") << "fremder Socket" << true << QString();
    QTest::newRow("Laufzeitordner mit langem Pfad") << "langer Pfad" << true << QString();
}

void TestProgramm::einProgrammTrotzGestoertemPlatz()
{
    QFETCH(QString, stoerung);
    QFETCH(bool, uebernimmt);
    QFETCH(QString, zeile);
    QTemporaryDir basis;
    QString ort = basis.path();
    if (stoerung == QLatin1String("langer Pfad")) {
        // Longer than a socket's address can hold.
        ort += QLatin1Char('/') + QString(110, QLatin1Char('l'));
        QVERIFY(QDir().mkdir(ort, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const QProcessEnvironment env = mitLaufzeitordner(ort);
    const QString platz = ort + QLatin1Char('/') + m_socketname;
    const QByteArray datei = QFile::encodeName(platz);
    if (zeile.contains(QLatin1String("%1")))
        zeile = zeile.arg(platz);
    // Where the test has to make a file of another user, the programs run as ordinary users.
    Vorbereitung vorbereiten;

    std::unique_ptr<Laufend> eingefroren;
    std::unique_ptr<Horchposten> stumm;
    if (stoerung == QLatin1String("eingefroren")) {
        eingefroren = std::make_unique<Laufend>(QStringList{}, env);
        QVERIFY(lauscht(ort));
        QCOMPARE(::kill(static_cast<pid_t>(eingefroren->p->processId()), SIGSTOP), 0);
    } else if (stoerung == QLatin1String("stumm")) {
        stumm = std::make_unique<Horchposten>(platz);
        QVERIFY(stumm->bereit());
    } else if (stoerung.startsWith(QLatin1String("Ordner"))) {
        QVERIFY(QDir().mkdir(platz));
        if (stoerung.endsWith(QLatin1String("Inhalt"))) {
            QFile inhalt(platz + QStringLiteral("/Notiz.txt"));
            QVERIFY(inhalt.open(QIODevice::WriteOnly));
        }
    } else if (stoerung.startsWith(QLatin1String("fremde"))) {
        // Left by a start as another user (root, say) with the same runtime folder.
        const bool socket = stoerung.endsWith(QLatin1String("Socket"));
        const QByteArray fremd = socket ? datei : datei + ".lock";
        if (socket) {
            Horchposten verlassen(platz);
            QVERIFY(verlassen.bereit());
        } else {
            QFile sperre(QString::fromLocal8Bit(fremd));
            QVERIFY(sperre.open(QIODevice::WriteOnly));
        }
        QCOMPARE(::chmod(fremd.constData(), 0600), 0);
        if (::chown(fremd.constData(), 65534, 65534) != 0)
            QSKIP("a file of another user can only be made as root");
        vorbereiten = ohneVorrecht;
    }

    // The later start decides in time: it listens on the place (a socket of its own there), or
    // it says why it cannot.
    QElapsedTimer uhr;
    uhr.start();
    Laufend spaeter({}, env, vorbereiten);
    QString fehler;
    const auto entschieden = [&] {
        fehler += QString::fromUtf8(spaeter.p->readAllStandardError());
        struct stat jetzt {};
        const bool eigenerSocket = ::lstat(datei.constData(), &jetzt) == 0 && S_ISSOCK(jetzt.st_mode)
                                && lauschtAuf(spaeter.p->processId(), m_socketname);
        return (!uebernimmt || eigenerSocket) && (zeile.isEmpty() || fehler.contains(zeile));
    };
    QVERIFY2(QTest::qWaitFor(entschieden, 20000), qPrintable(fehler));
    QVERIFY2(uhr.elapsed() < 2000, qPrintable(QStringLiteral("decided after %1 ms").arg(uhr.elapsed())));
    QVERIFY(spaeter.laeuftNoch(200));
    if (zeile.isEmpty())
        QVERIFY2(!fehler.contains(QLatin1String("uhr:")), qPrintable(fehler));

    // One more start: it hands over to the one that took the place over, or says why not.
    if (uebernimmt) {
        const Lauf danach = ausfuehren({}, env, 20000, vorbereiten);
        QVERIFY(danach.beendet);
        QCOMPARE(danach.status, 0);
        QVERIFY2(danach.fehler.isEmpty(), qPrintable(danach.fehler));
    } else {
        Laufend danach({}, env, vorbereiten);
        QVERIFY(danach.laeuftNoch(bleibtMs));
        QVERIFY(QString::fromUtf8(danach.p->readAllStandardError()).contains(zeile));
    }
    QVERIFY(spaeter.laeuft());
}

void TestProgramm::startOhneSprachausgabe()
{
    QTemporaryDir laufzeit;
    QTemporaryDir sprache;
    Horchposten dienst(sprache.filePath(QStringLiteral("speechd.sock")));
    QVERIFY(dienst.bereit());
    // What the speech library would run to start a service of its own.
    const QString starter = sprache.filePath(QStringLiteral("speech-dispatcher"));
    const QString gerufen = sprache.filePath(QStringLiteral("gerufen"));
    {
        QFile skript(starter);
        QVERIFY(skript.open(QIODevice::WriteOnly));
        skript.write(QByteArray("#!/bin/sh\ntouch '") + QFile::encodeName(gerufen) + "'\n");
        QVERIFY(skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner));
    }
    QProcessEnvironment env = mitLaufzeitordner(laufzeit.path());
    env.insert(QStringLiteral("SPEECHD_ADDRESS"),
               QStringLiteral("unix_socket:") + sprache.filePath(QStringLiteral("speechd.sock")));
    env.insert(QStringLiteral("SPEECHD_CMD"), starter);

    Laufend uhr({}, env);
    QVERIFY(lauscht(laufzeit.path()));
    QVERIFY(uhr.laeuftNoch(bleibtMs));
    const qint64 pid = uhr.p->processId();
    QFile karte(QStringLiteral("/proc/%1/maps").arg(pid));
    QVERIFY(karte.open(QIODevice::ReadOnly));
    const QByteArray geladen = karte.readAll();
    QVERIFY2(!geladen.contains("texttospeech_speechd"), "Qt's speechd engine is loaded");
    QVERIFY2(!geladen.contains("libspeechd"), "the speech library is loaded");
    const QStringList namen = faeden(pid);
    QVERIFY2(!namen.contains(QStringLiteral("Sprecher")), qPrintable(namen.join(QLatin1Char(' '))));
    QVERIFY(!dienst.angeklopft());
    QVERIFY(!QFile::exists(gerufen));
}

QTEST_GUILESS_MAIN(TestProgramm)
#include "tst_programm.moc"
