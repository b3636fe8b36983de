// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "platform/qt_speech.h"
#include "tests/support/recording_speech.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const std::string halbAcht = "Es ist halb acht. Das ist sieben Uhr dreißig oder neunzehn Uhr dreißig.";

// Longer than any pause the event loop takes under load, far shorter than an engine
// that connects to its service on the program's thread (about two seconds here).
constexpr qint64 laengsteErlaubteStockungMs = 500;
// What one sentence may cost the program's thread.
constexpr qint64 sagenDarfDauernMs = 50;

// The longest time the program's thread went without running its event loop.
class Herzschlag : public QObject {
public:
    Herzschlag()
    {
        m_takt.setInterval(5);
        QObject::connect(&m_takt, &QTimer::timeout, this,
                         [this] { m_laengste = std::max(m_laengste, m_seit.restart()); });
        m_seit.start();
        m_takt.start();
    }
    qint64 laengsteMs() const { return std::max(m_laengste, m_seit.elapsed()); }

private:
    QTimer m_takt;
    QElapsedTimer m_seit;
    qint64 m_laengste = 0;
};

// How long `say` kept the program's thread, in ms.
qint64 sagenDauer(Speech &s, const std::string &text)
{
    QElapsedTimer uhr;
    uhr.start();
    s.say(text);
    return uhr.elapsed();
}

int faeden()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

bool maschineDa()
{
    return QTextToSpeech::availableEngines().contains(QStringLiteral("speechd"));
}

sockaddr_un unixAdresse(const QString &pfad)
{
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(pfad);
    std::memcpy(a.sun_path, p.constData(), std::min<std::size_t>(p.size(), sizeof a.sun_path - 1));
    return a;
}

// Where the engine finds its service, for every engine made from now on.
void dienstAdresse(const QString &socket)
{
    qputenv("SPEECHD_ADDRESS", QByteArray("unix_socket:") + QFile::encodeName(socket));
}

// A speech service of the test's own: configuration, socket, pid file and log in a
// temporary folder, beside any the desktop runs; its sound into ALSA's null device. Ended with the object,
// also when a check fails.
class EigenerSprachdienst {
public:
    // One output module: its name, binary (in the service's module folder) and configuration.
    bool starten(const QString &modul, const QString &programm, const QByteArray &konfiguration)
    {
        const QString dienst = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
        if (dienst.isEmpty()) {
            m_fehlt = QStringLiteral("speech-dispatcher is not installed");
            return false;
        }
        const QString modulDatei = QStringLiteral("/usr/lib/speech-dispatcher-modules/") + programm;
        if (!QFileInfo::exists(modulDatei)) {
            m_fehlt = modulDatei + QStringLiteral(" is not installed");
            return false;
        }
        const QDir d(m_dir.path());
        d.mkpath(QStringLiteral("conf/modules"));
        d.mkpath(QStringLiteral("log"));
        schreiben(QStringLiteral("conf/speechd.conf"),
                  QStringLiteral("AudioOutputMethod \"alsa\"\nAudioALSADevice \"null\"\n"
                                 "AddModule \"%1\" \"%2\" \"%1.conf\"\nDefaultModule %1\n")
                      .arg(modul, programm)
                      .toUtf8());
        schreiben(QStringLiteral("conf/modules/") + modul + QStringLiteral(".conf"), konfiguration);
        m_socket = d.filePath(QStringLiteral("speechd.sock"));
        m_prozess.setProcessChannelMode(QProcess::MergedChannels);
        // -t: a service left behind by a test that crashed ends by itself.
        m_prozess.start(dienst, {QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("120"),
                                 QStringLiteral("-c"), QStringLiteral("unix_socket"), QStringLiteral("-S"),
                                 m_socket, QStringLiteral("-C"), d.filePath(QStringLiteral("conf")),
                                 QStringLiteral("-L"), d.filePath(QStringLiteral("log")),
                                 QStringLiteral("-P"), d.filePath(QStringLiteral("speechd.pid"))});
        if (!m_prozess.waitForStarted(5000)) {
            m_fehlt = QStringLiteral("speech-dispatcher does not start");
            return false;
        }
        if (!QTest::qWaitFor([this] { return m_prozess.state() != QProcess::Running || nimmtAn(); }, 10000)
            || m_prozess.state() != QProcess::Running) {
            m_fehlt = QStringLiteral("speech-dispatcher does not listen: ")
                    + QString::fromLocal8Bit(m_prozess.readAll());
            return false;
        }
        return true;
    }

    ~EigenerSprachdienst()
    {
        if (m_prozess.state() == QProcess::NotRunning)
            return;
        m_prozess.terminate();
        // It may hang closing its modules; nothing of it is wanted any more.
        if (!m_prozess.waitForFinished(2000))
            m_prozess.kill();
        m_prozess.waitForFinished(2000);
    }

    QString socket() const { return m_socket; }
    QString fehlt() const { return m_fehlt; }

private:
    bool nimmtAn() const
    {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a = unixAdresse(m_socket);
        const bool ok = ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
        ::close(s);
        return ok;
    }

    void schreiben(const QString &name, const QByteArray &inhalt)
    {
        QFile f(QDir(m_dir.path()).filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
    }

    QTemporaryDir m_dir;
    QString m_socket;
    QString m_fehlt;
    QProcess m_prozess;
};

// A module that offers voices of the given language and says nothing aloud.
QByteArray stilleStimme(const char *sprache, const char *name)
{
    return QByteArray("GenericExecuteSynth \"true\"\nAddVoice \"") + sprache + "\" \"MALE1\" \"" + name
         + "\"\n";
}

// A socket that takes connections and never answers: a speech service that hangs.
class StummerSocket {
public:
    explicit StummerSocket(const QString &pfad)
        : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un a = unixAdresse(pfad);
        m_bereit = ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 && ::listen(m_fd, 8) == 0;
    }
    ~StummerSocket() { schliessen(); }
    bool bereit() const { return m_bereit; }
    // The waiting connections are refused: a client's wait ends with an error.
    void schliessen()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
    bool m_bereit = false;
};

}  // namespace

class TestSprecher : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    // Guards against a test double that loses or reorders what the screens would say.
    void aufzeichnenderSprecherBehaeltJedenSatz();

    // Guards against a start that is slowed by speech: nothing is made before the first sentence.
    void vorDemErstenSatzEntstehtNichts();

    // Guards against a program that waits, shows an error or speaks English where the
    // desktop has no engine, no service or no German voice.
    void ohneDeutscheStimmeStummUndSofort_data();
    void ohneDeutscheStimmeStummUndSofort();

    // Guards against an engine that is made or asked on the program's thread, and against
    // a voice chosen by the desktop's language instead of German.
    void deutscheStimmeSprichtOhneAufzuhalten_data();
    void deutscheStimmeSprichtOhneAufzuhalten();

    // Guards against a window that freezes, now or at the end, behind a service that
    // takes the connection and never answers.
    void haengenderDienstHaeltNichtsAuf();
};

void TestSprecher::initTestCase()
{
    // However a check goes, the machine's own speech service is never started.
    qputenv("SPEECHD_CMD", "/nonexistent/speech-dispatcher");
}

void TestSprecher::init()
{
    qunsetenv("SPEECHD_ADDRESS");
}

void TestSprecher::aufzeichnenderSprecherBehaeltJedenSatz()
{
    RecordingSpeech s;
    Speech &sprecher = s;
    sprecher.say(halbAcht);
    sprecher.say("halb acht");
    sprecher.say("halb acht");
    QCOMPARE(s.count(), 3u);
    QCOMPARE(s.gesagt().front(), halbAcht);
    QCOMPARE(s.last(), std::string("halb acht"));
    s.clear();
    QCOMPARE(s.count(), 0u);
}

void TestSprecher::vorDemErstenSatzEntstehtNichts()
{
    const int vorher = faeden();
    QtSpeech s;
    QSignalSpy stumm(&s, &QtSpeech::silent);
    QTest::qWait(100);
    QCOMPARE(faeden(), vorher);
    QCOMPARE(stumm.count(), 0);
}

void TestSprecher::ohneDeutscheStimmeStummUndSofort_data()
{
    // clang-format off
    QTest::addColumn<QString>("maschine");
    QTest::addColumn<QString>("dienst");  // "", "keiner", or the language of the service's one voice
    QTest::newRow("Sprachausgabe nicht installiert") << QStringLiteral("keine-solche") << QString();
    QTest::newRow("kein Sprachdienst erreichbar") << QStringLiteral("speechd") << QStringLiteral("keiner");
    QTest::newRow("Sprachdienst nur mit englischer Stimme") << QStringLiteral("speechd") << QStringLiteral("en");
    // clang-format on
}

void TestSprecher::ohneDeutscheStimmeStummUndSofort()
{
    QFETCH(QString, maschine);
    QFETCH(QString, dienst);
    QTemporaryDir ordner;
    EigenerSprachdienst eigener;
    if (!dienst.isEmpty() && !maschineDa())
        QSKIP("Qt's speechd engine (qt6-speech-speechd-plugin) is not installed");
    if (dienst == QLatin1String("keiner")) {
        dienstAdresse(ordner.filePath(QStringLiteral("niemand.sock")));
    } else if (!dienst.isEmpty()) {
        if (!eigener.starten(QStringLiteral("englisch"), QStringLiteral("sd_generic"),
                             stilleStimme("en", "englisch")))
            QSKIP(qPrintable(eigener.fehlt()));
        dienstAdresse(eigener.socket());
    }

    Herzschlag herz;
    QtSpeech s(maschine);
    QSignalSpy stumm(&s, &QtSpeech::silent);
    QSignalSpy bereit(&s, &QtSpeech::ready);
    QSignalSpy spricht(&s, &QtSpeech::speaking);
    QVERIFY(sagenDauer(s, halbAcht) < sagenDarfDauernMs);
    QVERIFY(stumm.wait(20000));
    // Silent from then on: the next click costs nothing and asks nobody.
    QVERIFY(sagenDauer(s, halbAcht) < sagenDarfDauernMs);
    QTest::qWait(300);
    QCOMPARE(stumm.count(), 1);
    QCOMPARE(bereit.count(), 0);
    QCOMPARE(spricht.count(), 0);
    QVERIFY2(herz.laengsteMs() < laengsteErlaubteStockungMs, qPrintable(QString::number(herz.laengsteMs())));
}

void TestSprecher::deutscheStimmeSprichtOhneAufzuhalten_data()
{
    // clang-format off
    QTest::addColumn<QString>("modul");
    QTest::addColumn<QString>("programm");
    QTest::addColumn<QByteArray>("konfiguration");
    QTest::addColumn<QString>("stimme");
    // The service of Debian's desktops, with all its voices; its plain German voice.
    QFile espeak(QStringLiteral("/etc/speech-dispatcher/modules/espeak-ng.conf"));
    espeak.open(QIODevice::ReadOnly);
    QTest::newRow("espeak-ng") << QStringLiteral("espeak-ng") << QStringLiteral("sd_espeak-ng") << espeak.readAll()
                               << QStringLiteral("German");
    // German is not the desktop's language here (the tests run in C.UTF-8), and the
    // service has no voice for that: the engine reports an error, German still speaks.
    QTest::newRow("nur eine deutsche Stimme") << QStringLiteral("deutsch") << QStringLiteral("sd_generic")
                                            << stilleStimme("de", "Deutsch") << QStringLiteral("Deutsch");
    // clang-format on
}

void TestSprecher::deutscheStimmeSprichtOhneAufzuhalten()
{
    QFETCH(QString, modul);
    QFETCH(QString, programm);
    QFETCH(QByteArray, konfiguration);
    QFETCH(QString, stimme);
    if (!maschineDa())
        QSKIP("Qt's speechd engine (qt6-speech-speechd-plugin) is not installed");
    EigenerSprachdienst dienst;
    if (!dienst.starten(modul, programm, konfiguration))
        QSKIP(qPrintable(dienst.fehlt()));
    dienstAdresse(dienst.socket());

    Herzschlag herz;
    QtSpeech s;
    QSignalSpy stumm(&s, &QtSpeech::silent);
    QSignalSpy bereit(&s, &QtSpeech::ready);
    QSignalSpy spricht(&s, &QtSpeech::speaking);
    QVERIFY(sagenDauer(s, halbAcht) < sagenDarfDauernMs);
    QVERIFY2(bereit.wait(30000),
             stumm.isEmpty() ? "no answer" : qPrintable(stumm.first().first().toString()));
    const QString gefunden = bereit.first().first().toString();
    qInfo("German voice: %s", qPrintable(gefunden));
    QCOMPARE(gefunden, stimme);
    QTRY_VERIFY_WITH_TIMEOUT(spricht.count() >= 1, 20000);

    // Clicks in quick succession: each returns at once, and the newest is said.
    const int vorher = spricht.count();
    QVERIFY(sagenDauer(s, "halb neun") < sagenDarfDauernMs);
    QVERIFY(sagenDauer(s, "halb zehn") < sagenDarfDauernMs);
    QTRY_VERIFY_WITH_TIMEOUT(spricht.count() > vorher, 20000);
    QCOMPARE(stumm.count(), 0);
    qInfo("longest stall of the program's thread: %lld ms", herz.laengsteMs());
    QVERIFY2(herz.laengsteMs() < laengsteErlaubteStockungMs, qPrintable(QString::number(herz.laengsteMs())));
}

void TestSprecher::haengenderDienstHaeltNichtsAuf()
{
    if (!maschineDa())
        QSKIP("Qt's speechd engine (qt6-speech-speechd-plugin) is not installed");
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("haengt.sock"));
    StummerSocket haengt(pfad);
    QVERIFY(haengt.bereit());
    dienstAdresse(pfad);
    const int vorher = faeden();

    Herzschlag herz;
    auto s = std::make_unique<QtSpeech>();
    QSignalSpy stumm(s.get(), &QtSpeech::silent);
    QSignalSpy bereit(s.get(), &QtSpeech::ready);
    for (const char *text : {"halb acht", "halb neun", "halb zehn"})
        QVERIFY(sagenDauer(*s, text) < sagenDarfDauernMs);
    QTest::qWait(1000);
    QCOMPARE(stumm.count() + bereit.count(), 0);
    QVERIFY2(herz.laengsteMs() < laengsteErlaubteStockungMs, qPrintable(QString::number(herz.laengsteMs())));

    // The end of the program waits a moment for the engine, then goes.
    QElapsedTimer ende;
    ende.start();
    s.reset();
    QVERIFY2(ende.elapsed() < QtSpeech::closingMs + 300, qPrintable(QString::number(ende.elapsed())));

    // Once the service is gone the left thread ends by itself and nothing of it stays.
    haengt.schliessen();
    QTRY_COMPARE_WITH_TIMEOUT(faeden(), vorher, 20000);
}

QTEST_GUILESS_MAIN(TestSprecher)
#include "tst_sprecher.moc"
