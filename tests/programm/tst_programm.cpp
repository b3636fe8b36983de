// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The installed program as a terminal and a desktop start it: help, version and errors
// without a display, the German line without one, and one running program per user and
// display, with two and three real processes.
#include "tests/programm/uhr_prozess.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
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

// A speech service's socket that takes connections and answers none; afterwards it tells
// whether anyone knocked.
class Horchposten {
public:
    explicit Horchposten(const QString &pfad)
        : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0))
    {
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const QByteArray p = QFile::encodeName(pfad);
        std::memcpy(a.sun_path, p.constData(), std::min<std::size_t>(p.size(), sizeof a.sun_path - 1));
        m_bereit = ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 && ::listen(m_fd, 8) == 0;
    }
    ~Horchposten() { ::close(m_fd); }
    bool bereit() const { return m_bereit; }
    bool angeklopft() const
    {
        const int c = ::accept(m_fd, nullptr, nullptr);
        if (c < 0)
            return false;
        ::close(c);
        return true;
    }

private:
    int m_fd;
    bool m_bereit = false;
};
}  // namespace

class TestProgramm : public QObject {
    Q_OBJECT
private slots:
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

    // Guards against a start slowed or made loud by speech: before the first click no
    // speech engine is loaded, no thread of it runs, no speech service is asked or started.
    void startOhneSprachausgabe();
};

void TestProgramm::hilfeUndVersionOhneAnzeige_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("anfang");
    QTest::newRow("--version") << "--version" << QStringLiteral("uhr " UHR_VERSION "\n");
    QTest::newRow("-v") << "-v" << QStringLiteral("uhr " UHR_VERSION "\n");
    QTest::newRow("--help") << "--help" << QStringLiteral("Aufruf: uhr [--zoom FAKTOR]\n");
    QTest::newRow("-h") << "-h" << QStringLiteral("Aufruf: uhr [--zoom FAKTOR]\n");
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
        QVERIFY(lauf.aus.contains(QStringLiteral("--zoom FAKTOR   alle Fenster FAKTOR-mal so groß zeigen, von 0.5 bis 4\n")));
        QVERIFY(zeilen(lauf.aus) <= 10);
    } else {
        QCOMPARE(zeilen(lauf.aus), 1);
    }
}

void TestProgramm::fehlerOhneAnzeige_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("fehler");
    QTest::newRow("unbekannte Option") << QStringList{"--farbe"}
                                       << "uhr: Unbekannte Option „--farbe“. „uhr --help“ zeigt die Optionen.\n";
    QTest::newRow("zoom ohne Faktor") << QStringList{"--zoom"} << "uhr: Nach „--zoom“ fehlt der Faktor (0.5 bis 4).\n";
    const QString zoomFehler = QStringLiteral("uhr: Der Faktor für --zoom muss eine Zahl von 0.5 bis 4 sein, nicht „%1“.\n");
    for (const char *wert : {"0.49", "0", "4.01", "5", "abc", "1.5x", "-1", "inf"})
        QTest::addRow("zoom %s", wert) << QStringList{"--zoom", wert} << zoomFehler.arg(QLatin1String(wert));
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
    QCOMPARE(lauf.fehler,
             QStringLiteral("uhr: Uhr braucht eine grafische Arbeitsoberfläche, es ist aber keine Anzeige erreichbar.\n"));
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
    const QString zeile = QStringLiteral("uhr: Uhr läuft schon; eine andere Größe gilt erst, wenn Uhr beendet und neu "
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
    env.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + sprache.filePath(QStringLiteral("speechd.sock")));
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
