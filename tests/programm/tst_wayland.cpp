// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The real program on a Wayland desktop, a headless weston of the test's own, with and
// without XWayland: it runs on X11 where XWayland is there, since only there it places its
// screens on the main window, and on Wayland where there is no X11 or it does not answer.
// Skipped (77) without weston, Xwayland or Qt's Wayland platform.
#include "tests/programm/uhr_prozess.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// A headless weston in `ordner`, its Wayland socket there; with XWayland it takes a free X
// display itself and says which in its log.
class Weston {
public:
    Weston(const QString &ordner, bool xwayland, const QString &xwaylandProgramm)
        : m_ordner(ordner)
    {
        QStringList argumente{QStringLiteral("--backend=headless-backend.so"),
                              QStringLiteral("--socket=") + socket(), QStringLiteral("--idle-time=0"),
                              QStringLiteral("--log=") + protokoll()};
        if (xwayland) {
            argumente << QStringLiteral("--xwayland");
            if (!xwaylandProgramm.isEmpty()) {
                QFile ini(ordner + QStringLiteral("/weston.ini"));
                if (ini.open(QIODevice::WriteOnly))
                    ini.write("[xwayland]\npath=" + QFile::encodeName(xwaylandProgramm) + '\n');
                argumente << QStringLiteral("--config=") + ini.fileName();
            }
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), ordner);
        m_weston.setProcessEnvironment(env);
        m_weston.setProcessChannelMode(QProcess::MergedChannels);
        m_weston.start(QStringLiteral("weston"), argumente);
    }
    ~Weston()
    {
        m_weston.terminate();
        if (!m_weston.waitForFinished(10000)) {
            m_weston.kill();
            m_weston.waitForFinished();
        }
    }

    QString socket() const { return QStringLiteral("wayland-uhr"); }

    // Ready for clients; with XWayland, `anzeige` is its display (":3"). False after 20 s.
    bool bereit(bool xwayland, QString *anzeige)
    {
        static const QRegularExpression lauscht(QStringLiteral("xserver listening on display (:\\d+)"));
        QDeadlineTimer frist(20000);
        while (!frist.hasExpired() && m_weston.state() != QProcess::NotRunning) {
            const bool wayland = QFile::exists(m_ordner + QLatin1Char('/') + socket());
            const QRegularExpressionMatch x = lauscht.match(log());
            if (wayland && (!xwayland || x.hasMatch())) {
                if (xwayland)
                    *anzeige = x.captured(1);
                return true;
            }
            QTest::qWait(50);
        }
        return false;
    }

    QString log()
    {
        QFile f(protokoll());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QString protokoll() const { return m_ordner + QStringLiteral("/weston.log"); }

    QString m_ordner;
    QProcess m_weston;
};

// Qt's platform plugins a process has loaded, by the file names of their libraries.
QStringList plattformen(qint64 pid)
{
    QFile karte(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!karte.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression plugin(QStringLiteral("/platforms/libq([a-z-]+)\\.so"));
    QStringList namen;
    for (auto it = plugin.globalMatch(QString::fromUtf8(karte.readAll())); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!namen.contains(name))
            namen << name;
    }
    return namen;
}

}  // namespace

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    // Guards against screens that open wherever the compositor puts them because the
    // program chose Wayland over the XWayland beside it; against no start at all on a
    // Wayland without X11 or with an XWayland that does not start, and Qt's English lines
    // about it; and against overriding a platform the user chose.
    void plattformNachDesktop_data();
    void plattformNachDesktop();
};

void TestWayland::plattformNachDesktop_data()
{
    QTest::addColumn<bool>("xwayland");
    // What weston starts as Xwayland; empty for the real one.
    QTest::addColumn<QString>("xwaylandProgramm");
    // The session's type, as a desktop's login sets it; empty for none.
    QTest::addColumn<QString>("sitzung");
    QTest::addColumn<QString>("gewaehlt");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("plattform");
    // What the start says on standard error.
    QTest::addColumn<QString>("meldung");

    const QString kaputt =
        QStringLiteral("uhr: Die X11-Anzeige „%1“ antwortet nicht; Uhr läuft darum unter Wayland, "
                       "und seine Fenster öffnen sich, wo die Arbeitsoberfläche sie hinsetzt.\n");
    const QString falsch = QStandardPaths::findExecutable(QStringLiteral("false"));
    // clang-format off
    QTest::newRow("Wayland mit XWayland") << true << QString() << "wayland" << QString() << QStringList{} << "xcb" << QString();
    QTest::newRow("Wayland mit XWayland, ohne Sitzungsart") << true << QString() << QString() << QString() << QStringList{} << "xcb" << QString();
    QTest::newRow("Wayland ohne X11") << false << QString() << "wayland" << QString() << QStringList{} << "wayland-generic" << QString();
    QTest::newRow("Wayland ohne X11, ohne Sitzungsart") << false << QString() << QString() << QString() << QStringList{} << "wayland-generic" << QString();
    QTest::newRow("XWayland, das nicht startet") << true << falsch << "wayland" << QString() << QStringList{} << "wayland-generic" << kaputt;
    QTest::newRow("QT_QPA_PLATFORM=wayland gewählt") << true << QString() << "wayland" << "wayland" << QStringList{} << "wayland-generic" << QString();
    QTest::newRow("-platform wayland gewählt") << true << QString() << "wayland" << QString() << QStringList{"-platform", "wayland"} << "wayland-generic" << QString();
    // clang-format on
}

void TestWayland::plattformNachDesktop()
{
    QFETCH(bool, xwayland);
    QFETCH(QString, xwaylandProgramm);
    QFETCH(QString, sitzung);
    QFETCH(QString, gewaehlt);
    QFETCH(QStringList, argumente);
    QFETCH(QString, plattform);
    QFETCH(QString, meldung);

    QTemporaryDir laufzeit;
    QVERIFY(QFile::setPermissions(laufzeit.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    Weston weston(laufzeit.path(), xwayland, xwaylandProgramm);
    QString anzeige;
    QVERIFY2(weston.bereit(xwayland, &anzeige), qPrintable(weston.log()));

    // The test desktop's own platform and display are not this desktop's.
    QProcessEnvironment env = ohneAnzeige();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), weston.socket());
    if (!anzeige.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), anzeige);
    if (!sitzung.isEmpty())
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), sitzung);
    if (!gewaehlt.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), gewaehlt);
    Laufend uhr(argumente, env);
    // Listening for later starts, the program has opened its display.
    const bool offen = lauscht(laufzeit.path());
    QVERIFY(uhr.laeuftNoch(500));
    const QString fehler = QString::fromUtf8(uhr.p->readAllStandardError());
    QVERIFY2(offen, qPrintable(fehler));

    // The plugin it runs on; a fallback leaves the one that failed loaded beside it.
    const QStringList geladen = plattformen(uhr.p->processId());
    QVERIFY2(geladen.contains(plattform), qPrintable(geladen.join(QLatin1Char(' '))));
    if (meldung.isEmpty())
        QCOMPARE(geladen, QStringList{plattform});
    QCOMPARE(fehler, meldung.contains(QLatin1String("%1")) ? meldung.arg(anzeige) : meldung);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList fehlt;
    for (const char *programm : {"weston", "Xwayland"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(programm)).isEmpty())
            fehlt << QString::fromLatin1(programm);
    }
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath)
                       + QStringLiteral("/platforms/libqwayland-generic.so")))
        fehlt << QStringLiteral("Qt's Wayland platform (qt6-wayland)");
    if (!fehlt.isEmpty()) {
        std::printf("tst_wayland: skipped, %s not installed (scripts/install-deps test)\n",
                    qPrintable(fehlt.join(QStringLiteral(", "))));
        return 77;
    }
    TestWayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"
