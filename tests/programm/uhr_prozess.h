// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

// The real program started as a process, as a desktop or a terminal starts it.

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

inline QString uhrProgramm()
{
    return QStringLiteral(UHR_PROGRAMM);
}

// The test's own environment without any display: no window could open.
inline QProcessEnvironment ohneAnzeige()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    return env;
}

// Its own runtime directory, so that no other test's program takes a start over.
inline QProcessEnvironment mitLaufzeitordner(const QString &ordner,
                                             const QString &plattform = QStringLiteral("offscreen"))
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), ordner);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), plattform);
    return env;
}

// What the test does to the process before the program starts in it.
using Vorbereitung = std::function<void(QProcess &)>;

// Started like an ordinary user's program also when the test runs as root: without the rights
// to override the folders' and files' permissions. They leave the process's bounding set, so
// that the program does not get them back when it starts.
inline void ohneVorrecht(QProcess &p)
{
    p.setChildProcessModifier([] {
        for (int recht : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            ::prctl(PR_CAPBSET_DROP, recht, 0, 0, 0);
    });
}

struct Lauf {
    bool beendet = false;
    int status = -1;
    QProcess::ExitStatus art = QProcess::CrashExit;
    QString aus;
    QString fehler;
};

// Runs the program to its end (or kills it after `ms`).
inline Lauf ausfuehren(const QStringList &argumente, const QProcessEnvironment &env, int ms = 20000,
                       const Vorbereitung &vorbereiten = {})
{
    QProcess p;
    p.setProcessEnvironment(env);
    if (vorbereiten)
        vorbereiten(p);
    p.start(uhrProgramm(), argumente);
    Lauf lauf;
    lauf.beendet = p.waitForStarted(ms) && p.waitForFinished(ms);
    if (!lauf.beendet) {
        p.kill();
        p.waitForFinished();
    }
    lauf.status = p.exitCode();
    lauf.art = p.exitStatus();
    lauf.aus = QString::fromUtf8(p.readAllStandardOutput());
    lauf.fehler = QString::fromUtf8(p.readAllStandardError());
    return lauf;
}

// A program that keeps running while the test goes on; killed at the end of the test.
struct Laufend {
    std::unique_ptr<QProcess> p = std::make_unique<QProcess>();

    Laufend(const QStringList &argumente, const QProcessEnvironment &env,
            const Vorbereitung &vorbereiten = {})
    {
        p->setProcessEnvironment(env);
        if (vorbereiten)
            vorbereiten(*p);
        p->start(uhrProgramm(), argumente);
        p->waitForStarted();
    }
    ~Laufend()
    {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished();
        }
    }
    bool laeuft() const { return p->state() == QProcess::Running; }
    // All the program has written to standard error, read until it holds `bis` or `ms`
    // have passed: what it wrote before its window reaches this process only as it waits.
    QString fehlerBis(const QString &bis, int ms = 20000)
    {
        const QDeadlineTimer frist(ms);
        for (;;) {
            m_fehler += QString::fromUtf8(p->readAllStandardError());
            if (m_fehler.contains(bis) || frist.hasExpired() || p->state() == QProcess::NotRunning)
                return m_fehler;
            p->waitForReadyRead(20);
        }
    }

    // Still running after `ms`: it did not hand over and did not fail.
    bool laeuftNoch(int ms) { return !p->waitForFinished(ms) && laeuft(); }

private:
    QString m_fehler;
};

// The local sockets a program listens on in `ordner`.
inline QStringList sockets(const QString &ordner)
{
    QStringList namen;
    for (const QFileInfo &f : QDir(ordner).entryInfoList(QDir::System | QDir::Files))
        if (f.fileName().startsWith(QLatin1String("uhr-")) && !f.isFile())
            namen << f.absoluteFilePath();
    return namen;
}

// A socket that takes connections and answers none (a speech service that never speaks, a
// program that hangs); afterwards it tells whether anyone knocked.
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
// Waits until a program listens in `ordner`: it is then ready for a later start.
inline bool lauscht(const QString &ordner, int ms = 20000)
{
    QDeadlineTimer frist(ms);
    while (sockets(ordner).isEmpty()) {
        if (frist.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}
