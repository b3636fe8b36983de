// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The real program when the world around it fails: its X server goes away while it runs,
// after its clock found no speech service to start. It ends as a program without a
// display does, and in the sanitizer build with no finding of its own.
#include "tests/programm/uhr_prozess.h"
#include "ui/units.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs xdotool on `anzeige`; false when it fails.
bool xdotool(const QString &anzeige, const QStringList &argumente, QString *ausgabe = nullptr)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), anzeige);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), argumente);
    const bool ok = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ausgabe)
        *ausgabe = ok ? QString::fromUtf8(p.readAllStandardOutput()).trimmed() : QString();
    return ok;
}

// An X server of the test's own on a free display, ended with the object; verlieren()
// ends it under the programs that use it.
class EigeneAnzeige {
public:
    bool starten()
    {
        // -displayfd: the server takes a free display and says which.
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.start(QStringLiteral("sh"),
                       {QStringLiteral("-c"), QStringLiteral("exec Xvfb -displayfd 1 -nolisten tcp -noreset "
                                                             "-screen 0 1024x768x24 2>/dev/null")});
        if (!m_server.waitForStarted(10000))
            return false;
        QDeadlineTimer frist(60000);
        while (!m_server.canReadLine() && m_server.state() == QProcess::Running && !frist.hasExpired())
            m_server.waitForReadyRead(100);
        const QByteArray zeile = m_server.readLine().trimmed();
        if (zeile.isEmpty())
            return false;
        m_name = QStringLiteral(":") + QString::fromLatin1(zeile);
        return true;
    }
    ~EigeneAnzeige() { verlieren(); }

    void verlieren()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.kill();
        m_server.waitForFinished(10000);
    }
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

// The program's visible window on `anzeige`, once it is there; empty when it ends first
// or shows none in time.
QString fensterVon(const QString &anzeige, Laufend &uhr)
{
    QDeadlineTimer frist(60000);
    while (!frist.hasExpired() && uhr.laeuft()) {
        QString fenster;
        xdotool(anzeige, {"search", "--onlyvisible", "--pid", QString::number(uhr.p->processId())}, &fenster);
        if (!fenster.isEmpty())
            return fenster.section(QLatin1Char('\n'), 0, 0);
        QTest::qWait(50);
    }
    return {};
}

}  // namespace

class TestWeltfehler : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against a program that hangs, crashes or leaves a sanitizer finding when its
    // display goes away, also after its clock found no speech service to start.
    void verloreneAnzeigeBeendetDasProgramm_data();
    void verloreneAnzeigeBeendetDasProgramm();
};

void TestWeltfehler::initTestCase()
{
    for (const char *werkzeug : {"Xvfb", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(werkzeug)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed; run scripts/install-deps test")
                                 .arg(QLatin1String(werkzeug))));
}

void TestWeltfehler::verloreneAnzeigeBeendetDasProgramm_data()
{
    QTest::addColumn<bool>("sprechen");
    QTest::newRow("Anzeige geht verloren") << false;
    QTest::newRow("Anzeige geht verloren, nachdem die Uhr ohne Sprachdienst stumm blieb") << true;
}

void TestWeltfehler::verloreneAnzeigeBeendetDasProgramm()
{
    QFETCH(bool, sprechen);
    EigeneAnzeige anzeige;
    QVERIFY(anzeige.starten());
    QTemporaryDir laufzeit;
    QProcessEnvironment env = mitLaufzeitordner(laufzeit.path(), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), anzeige.name());
    // A session bus that is not there: the program does without, and libdbus does not
    // fork to launch one (which can hang a program under the sanitizers).
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + laufzeit.filePath(QStringLiteral("kein-bus")));
    // No speech service, and none that could be started.
    env.insert(QStringLiteral("SPEECHD_ADDRESS"),
               QStringLiteral("unix_socket:") + laufzeit.filePath(QStringLiteral("kein-sprachdienst")));
    env.insert(QStringLiteral("SPEECHD_CMD"), laufzeit.filePath(QStringLiteral("fehlt/speech-dispatcher")));

    Laufend uhr({}, env);
    const QString fenster = fensterVon(anzeige.name(), uhr);
    QVERIFY2(!fenster.isEmpty(), qPrintable(QString::fromLocal8Bit(uhr.p->readAllStandardError())));
    // Its first paint, which reads the system's fonts.
    QTest::qWait(1000);
    QString fehler;
    if (sprechen) {
        // A click on the main clock, which would say its time.
        const int mitte = px(240 + 4455 / 2);
        QVERIFY(xdotool(anzeige.name(), {"mousemove", "--window", fenster, QString::number(mitte),
                                         QString::number(mitte), "click", "1"}));
        QDeadlineTimer frist(60000);
        while (!fehler.contains(QLatin1String("Die Uhr bleibt stumm.")) && uhr.laeuft()
               && !frist.hasExpired()) {
            uhr.p->waitForReadyRead(100);
            fehler += QString::fromLocal8Bit(uhr.p->readAllStandardError());
        }
        QVERIFY2(
            fehler.contains(QLatin1String("uhr: Der Sprachdienst antwortet nicht oder hat keine Stimmen.")),
            qPrintable(fehler));
        QVERIFY(uhr.laeuft());
    }

    anzeige.verlieren();
    QVERIFY(uhr.p->waitForFinished(60000));
    fehler += QString::fromLocal8Bit(uhr.p->readAllStandardError());
    qInfo("%s", qPrintable(fehler));
    QCOMPARE(uhr.p->exitStatus(), QProcess::NormalExit);
    QVERIFY2(!fehler.contains(QLatin1String("Sanitizer")), qPrintable(fehler));
    QCOMPARE(uhr.p->exitCode(), 1);
}

QTEST_GUILESS_MAIN(TestWeltfehler)
#include "tst_weltfehler.moc"
