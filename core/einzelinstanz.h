// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <thread>

class Anwendung;
class MessageBoxes;

// One running program per user and display: a child who starts it twice gets the window
// already open, not a second copy on top of it. The first start listens on a local socket
// in the user's runtime directory; a later start hands its zoom over and ends. Plain Unix
// sockets: Qt's own network library would cost every start a few milliseconds to load.
// Within a second and a half a start knows; where a running copy does not answer, or the
// runtime directory does not let it find out, it runs itself and says why.
class Einzelinstanz : public QObject {
    Q_OBJECT
public:
    // `zoom`: what this start asks for.
    explicit Einzelinstanz(double zoom);
    ~Einzelinstanz() override;

    // True when a running program took the start over; this one then ends. Otherwise this
    // program answers later starts from now on (or, without a runtime directory, runs alone).
    bool anLaufendesUebergeben();
    // After a handover: the zoom the running program was started with.
    double zoomDesLaufenden() const { return m_zoomDesLaufenden; }
    // Without a handover: why this start may be a second copy, a line for standard error;
    // empty where it is not.
    QString warnung() const { return m_warnung; }

signals:
    // A later start arrived, asking for `zoom`.
    void erneutGestartet(double zoom);

private:
    // Runs on m_waechter until m_wecker is written.
    void antworten();
    void schliessen();

    const double m_zoom;
    double m_zoomDesLaufenden = 1;
    QString m_warnung;
    QByteArray m_pfad;
    int m_lauscher = -1;
    int m_wecker = -1;
    unsigned long m_inode = 0;
    std::thread m_waechter;
};

// A later start's answer: the visible window comes to the front; asked for another zoom,
// a message box says that Uhr runs already.
void erneuteStartsZeigen(Einzelinstanz &instanz, Anwendung &anwendung, MessageBoxes &meldungen,
                         double eigenerZoom);

// For the later start's standard error when its zoom differs from the running program's.
QString laeuftSchonZeile();
