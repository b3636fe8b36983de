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

#include <memory>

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
inline QProcessEnvironment mitLaufzeitordner(const QString &ordner, const QString &plattform = QStringLiteral("offscreen"))
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), ordner);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), plattform);
    return env;
}

struct Lauf {
    bool beendet = false;
    int status = -1;
    QProcess::ExitStatus art = QProcess::CrashExit;
    QString aus;
    QString fehler;
};

// Runs the program to its end (or kills it after `ms`).
inline Lauf ausfuehren(const QStringList &argumente, const QProcessEnvironment &env, int ms = 20000)
{
    QProcess p;
    p.setProcessEnvironment(env);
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

    Laufend(const QStringList &argumente, const QProcessEnvironment &env)
    {
        p->setProcessEnvironment(env);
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
    // Still running after `ms`: it did not hand over and did not fail.
    bool laeuftNoch(int ms) { return !p->waitForFinished(ms) && laeuft(); }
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
