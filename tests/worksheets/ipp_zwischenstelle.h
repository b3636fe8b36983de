// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A print server's stand-in in front of a scheduler's Unix socket, itself at a Unix
// socket or on 127.0.0.1, as a print server on this machine or another: it passes every
// connection on, byte for byte, except the first one on which a job is created. Once
// the scheduler's answer to Create-Job has gone through, that connection breaks as
// `Bruch` says; every later connection goes through untouched.
class IppZwischenstelle {
public:
    enum class Bruch {
        Keiner,            // passes everything on
        VorDemDokument,    // closed as the next request (the document) begins
        MittenImDokument,  // closed after the next few kilobytes of the request
        Stocken,           // reads nothing more from the program, and stays open
        AntwortVerloren,   // passes the document on, and closes instead of its answer
    };

    IppZwischenstelle(QString ziel, Bruch bruch)
        : m_ziel(std::move(ziel))
        , m_bruch(bruch)
    {
    }
    IppZwischenstelle(const IppZwischenstelle &) = delete;
    IppZwischenstelle &operator=(const IppZwischenstelle &) = delete;

    ~IppZwischenstelle()
    {
        if (m_faden.joinable()) {
            m_ende = true;
            m_faden.join();
        }
        for (Verbindung &v : m_verbindungen)
            schliessen(v);
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Listens at the Unix socket `pfad`, and passes on from a thread of its own.
    bool lokal(const QString &pfad)
    {
        sockaddr_un a{};
        return adresse(pfad, a) && lauschen(AF_UNIX, reinterpret_cast<const sockaddr *>(&a), sizeof a);
    }

    // Listens on a free port of 127.0.0.1, and passes on from a thread of its own.
    bool tcp()
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (!lauschen(AF_INET, reinterpret_cast<const sockaddr *>(&a), sizeof a))
            return false;
        socklen_t l = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &l);
        m_port = ntohs(a.sin_port);
        return true;
    }
    quint16 port() const { return m_port; }

    // The job was created on a connection, and that connection broke as asked.
    bool gebrochen() const { return m_gebrochen; }

private:
    struct Verbindung {
        int programm = -1;
        int dienst = -1;
        bool scharf = false;            // the job is created: the next request is the document
        std::size_t weitergegeben = 0;  // bytes of the document passed on
        std::string ende;               // the scheduler's last bytes, to find "job-uri" across reads
    };

    // A little of the document reaches the scheduler before the cut: its request line,
    // its attributes and the first of the PDF.
    static constexpr std::size_t dokumentanfang = 3000;

    bool lauschen(int familie, const sockaddr *a, socklen_t l)
    {
        m_fd = ::socket(familie, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0 || ::bind(m_fd, a, l) != 0 || ::listen(m_fd, 16) != 0)
            return false;
        m_faden = std::thread([this] { laufen(); });
        return true;
    }

    static bool adresse(const QString &pfad, sockaddr_un &a)
    {
        a.sun_family = AF_UNIX;
        const QByteArray p = pfad.toUtf8();
        if (p.size() >= static_cast<qsizetype>(sizeof a.sun_path))
            return false;
        std::copy(p.begin(), p.end(), a.sun_path);
        return true;
    }

    static bool senden(int fd, const char *daten, std::size_t laenge)
    {
        while (laenge > 0) {
            const ssize_t n = ::send(fd, daten, laenge, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            daten += n;
            laenge -= static_cast<std::size_t>(n);
        }
        return true;
    }

    static void schliessen(Verbindung &v)
    {
        for (int *fd : {&v.programm, &v.dienst}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
    }

    void annehmen()
    {
        const int programm = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (programm < 0)
            return;
        sockaddr_un a{};
        adresse(m_ziel, a);
        const int dienst = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (dienst < 0 || ::connect(dienst, reinterpret_cast<const sockaddr *>(&a), sizeof a) != 0) {
            ::close(programm);
            if (dienst >= 0)
                ::close(dienst);
            return;
        }
        Verbindung v;
        v.programm = programm;
        v.dienst = dienst;
        m_verbindungen.push_back(std::move(v));
    }

    // The scheduler's answer on its way to the program; the first that carries a job's
    // address makes its connection the one that breaks.
    void vomDienst(Verbindung &v)
    {
        char puffer[16384];
        const ssize_t n = ::read(v.dienst, puffer, sizeof puffer);
        const bool weiter = std::string_view(puffer, static_cast<std::size_t>(std::max<ssize_t>(n, 0)))
                                .starts_with("HTTP/1.1 100 ");
        if (v.scharf && m_bruch == Bruch::AntwortVerloren && n > 0 && !weiter) {
            m_gebrochen = true;
            schliessen(v);
            return;
        }
        if (n <= 0 || !senden(v.programm, puffer, static_cast<std::size_t>(n))) {
            schliessen(v);
            return;
        }
        if (m_bruch == Bruch::Keiner || m_scharf)
            return;
        v.ende.append(puffer, static_cast<std::size_t>(n));
        if (v.ende.find("job-uri") != std::string::npos) {
            v.scharf = m_scharf = true;
            if (m_bruch == Bruch::Stocken)
                m_gebrochen = true;
        }
        if (v.ende.size() > 16)
            v.ende.erase(0, v.ende.size() - 16);
    }

    void vomProgramm(Verbindung &v)
    {
        char puffer[16384];
        const ssize_t n = ::read(v.programm, puffer, sizeof puffer);
        if (n <= 0) {
            schliessen(v);
            return;
        }
        std::size_t weiter = static_cast<std::size_t>(n);
        if (v.scharf && m_bruch == Bruch::VorDemDokument)
            weiter = 0;
        if (v.scharf && m_bruch == Bruch::MittenImDokument)
            weiter = std::min(weiter, dokumentanfang - v.weitergegeben);
        if (v.scharf)
            v.weitergegeben += weiter;
        if (!senden(v.dienst, puffer, weiter)) {
            schliessen(v);
            return;
        }
        const bool abbrechen = v.scharf
                            && (m_bruch == Bruch::VorDemDokument
                                || (m_bruch == Bruch::MittenImDokument && v.weitergegeben >= dokumentanfang));
        if (abbrechen) {
            m_gebrochen = true;
            schliessen(v);
        }
    }

    void laufen()
    {
        while (!m_ende) {
            std::vector<pollfd> fds{{m_fd, POLLIN, 0}};
            std::vector<std::pair<Verbindung *, bool>> wer;  // and whether the program's side
            for (Verbindung &v : m_verbindungen) {
                if (v.dienst < 0)
                    continue;
                fds.push_back({v.dienst, POLLIN, 0});
                wer.emplace_back(&v, false);
                // A stalled connection leaves the program's bytes where they are.
                if (!(v.scharf && m_bruch == Bruch::Stocken)) {
                    fds.push_back({v.programm, POLLIN, 0});
                    wer.emplace_back(&v, true);
                }
            }
            if (::poll(fds.data(), fds.size(), 50) <= 0)
                continue;
            for (std::size_t i = 1; i < fds.size(); ++i) {
                Verbindung &v = *wer[i - 1].first;
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)) || v.dienst < 0)
                    continue;
                if (wer[i - 1].second)
                    vomProgramm(v);
                else
                    vomDienst(v);
            }
            // New connections last: the pointers above stay valid until here.
            if (fds[0].revents & POLLIN)
                annehmen();
        }
    }

    const QString m_ziel;
    const Bruch m_bruch;
    int m_fd = -1;
    quint16 m_port = 0;
    std::vector<Verbindung> m_verbindungen;  // only the thread touches them while it runs
    bool m_scharf = false;
    std::atomic<bool> m_gebrochen = false;
    std::atomic<bool> m_ende = false;
    std::thread m_faden;
};
