// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <thread>

// One running program per user and display: a child who starts it twice gets the window
// already open, not a second copy on top of it. The first start listens on a local socket
// in the user's runtime directory; a later start hands its zoom over and ends. Plain Unix
// sockets: Qt's own network library would cost every start a few milliseconds to load.
// Within a second and a half a start knows; where a running copy does not answer, or the
// runtime directory does not let it find out, it runs itself and says why.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `zoom`: what this start asks for.
    explicit SingleInstance(double zoom);
    ~SingleInstance() override;

    // True when a running program took the start over; this one then ends. Otherwise this
    // program answers later starts from now on (or, without a runtime directory, runs alone).
    bool handOverToRunning();
    // After a handover: the zoom the running program was started with.
    double runningZoom() const { return m_runningZoom; }
    // Without a handover: why this start may be a second copy, a line for standard error in
    // German; empty where it is not.
    QString warning() const { return m_warning; }

signals:
    // A later start arrived, asking for `zoom`.
    void startedAgain(double zoom);

private:
    // Runs on m_answering until m_wake is written.
    void answer();
    void close();

    const double m_zoom;
    double m_runningZoom = 1;
    QString m_warning;
    QByteArray m_path;
    int m_listener = -1;
    int m_wake = -1;
    unsigned long m_inode = 0;
    std::thread m_answering;
};
