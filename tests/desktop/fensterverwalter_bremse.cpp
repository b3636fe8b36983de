// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren

// A window manager held up between its requests, as a loaded machine may hold it up:
//   fensterverwalter_bremse MS PROGRAM [ARGUMENTS...]
// starts PROGRAM (the window manager) on an X display of its own that passes everything on to
// $DISPLAY, and holds back each move of a window (a ConfigureWindow that sets x and y only)
// by MS milliseconds. Withdrawing a window, openbox moves the frame to where the client stood
// and then the client inside it to the frame's corner: the moment in between, when the client
// stands off by its frame, lasts that long. Ends with PROGRAM, and ends it on SIGTERM.

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

pid_t fensterverwalter = 0;

void weitergeben(int signal)
{
    if (fensterverwalter > 0)
        kill(fensterverwalter, signal);
}

// The socket of display `n` in the abstract namespace, where libxcb looks first; nothing in
// the file system to clean up.
sockaddr_un abstrakt(int n, socklen_t &laenge)
{
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const int l = std::snprintf(a.sun_path + 1, sizeof a.sun_path - 1, "/tmp/.X11-unix/X%d", n);
    laenge = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<std::size_t>(l));
    return a;
}

// All `n` bytes at `p`, as `schritt` (a read or a send) moves them a part at a time.
template<typename Byte, typename Schritt>
bool ganz(Byte *p, std::size_t n, Schritt schritt)
{
    while (n > 0) {
        const ssize_t r = schritt(p, n);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        p += r;
        n -= static_cast<std::size_t>(r);
    }
    return true;
}

bool lesen(int fd, unsigned char *p, std::size_t n)
{
    return ganz(p, n, [fd](unsigned char *q, std::size_t m) { return read(fd, q, m); });
}

bool schreiben(int fd, const unsigned char *p, std::size_t n)
{
    return ganz(p, n, [fd](const unsigned char *q, std::size_t m) { return send(fd, q, m, MSG_NOSIGNAL); });
}

// The window manager's requests to the server, one by one, moves held back.
void anfragen(int wm, int server, std::chrono::milliseconds bremse)
{
    // The connection setup: byte order, version, and the lengths of the authorisation's name
    // and data, each padded to four bytes.
    std::vector<unsigned char> b(12);
    if (lesen(wm, b.data(), 12)) {
        const bool lsb = b[0] == 'l';
        const auto u16 = [lsb](const unsigned char *p) {
            return static_cast<std::uint32_t>(lsb ? p[0] | p[1] << 8 : p[0] << 8 | p[1]);
        };
        const auto u32 = [lsb](const unsigned char *p) {
            return lsb
                     ? static_cast<std::uint32_t>(p[0] | p[1] << 8 | p[2] << 16) | std::uint32_t{p[3]} << 24
                     : std::uint32_t{p[0]} << 24 | static_cast<std::uint32_t>(p[1] << 16 | p[2] << 8 | p[3]);
        };
        const std::size_t rest = (u16(&b[6]) + 3) / 4 * 4 + (u16(&b[8]) + 3) / 4 * 4;
        b.resize(12 + rest);
        bool weiter = lesen(wm, &b[12], rest) && schreiben(server, b.data(), b.size());
        while (weiter) {
            // A request: opcode, a byte, its length in four-byte units (0: BIG-REQUESTS, the
            // length follows).
            b.resize(8);
            if (!lesen(wm, b.data(), 4))
                break;
            std::size_t kopf = 4;
            std::size_t laenge = u16(&b[2]) * 4u;
            if (laenge == 0) {
                if (!lesen(wm, &b[4], 4))
                    break;
                kopf = 8;
                laenge = u32(&b[4]) * 4u;
            }
            if (laenge < kopf)
                break;
            b.resize(laenge);
            if (!lesen(wm, &b[kopf], laenge - kopf))
                break;
            // ConfigureWindow: window, then the mask of the values; x is 1, y is 2.
            constexpr unsigned char configureWindow = 12;
            if (b[0] == configureWindow && laenge >= kopf + 6 && u16(&b[kopf + 4]) == 3)
                std::this_thread::sleep_for(bremse);
            weiter = schreiben(server, b.data(), b.size());
        }
    }
    shutdown(server, SHUT_WR);
}

// The server's answers and events, as they come.
void antworten(int server, int wm)
{
    unsigned char b[65536];
    for (;;) {
        const ssize_t r = read(server, b, sizeof b);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0 || !schreiben(wm, b, static_cast<std::size_t>(r)))
            break;
    }
    shutdown(wm, SHUT_WR);
}

// A connection to the real server, named as ":N" or ":N.S" in DISPLAY.
int zumServer()
{
    const char *display = std::getenv("DISPLAY");
    if (!display || display[0] != ':')
        return -1;
    const int n = std::atoi(display + 1);
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    socklen_t laenge = 0;
    sockaddr_un a = abstrakt(n, laenge);
    if (connect(s, reinterpret_cast<sockaddr *>(&a), laenge) == 0)
        return s;
    sockaddr_un datei{};
    datei.sun_family = AF_UNIX;
    std::snprintf(datei.sun_path, sizeof datei.sun_path, "/tmp/.X11-unix/X%d", n);
    if (connect(s, reinterpret_cast<sockaddr *>(&datei), sizeof datei) == 0)
        return s;
    close(s);
    return -1;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s MS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const std::chrono::milliseconds bremse(std::atoi(argv[1]));

    // A free display: far above those Xvfb -displayfd takes, counting up from 0.
    int lauscher = -1;
    int nummer = 0;
    for (int i = 0; i < 4000 && lauscher < 0; ++i) {
        nummer = 5000 + static_cast<int>((getpid() + i) % 4000);
        const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        socklen_t laenge = 0;
        sockaddr_un a = abstrakt(nummer, laenge);
        if (bind(s, reinterpret_cast<sockaddr *>(&a), laenge) == 0 && listen(s, 16) == 0)
            lauscher = s;
        else
            close(s);
    }
    if (lauscher < 0) {
        std::perror("fensterverwalter_bremse: no free display");
        return 1;
    }

    std::signal(SIGTERM, weitergeben);
    std::signal(SIGINT, weitergeben);
    fensterverwalter = fork();
    if (fensterverwalter == 0) {
        const std::string display = ":" + std::to_string(nummer);
        setenv("DISPLAY", display.c_str(), 1);
        execvp(argv[2], argv + 2);
        std::perror("fensterverwalter_bremse");
        _exit(127);
    }
    if (fensterverwalter < 0) {
        std::perror("fensterverwalter_bremse");
        return 1;
    }

    std::thread([lauscher, bremse] {
        for (;;) {
            const int wm = accept4(lauscher, nullptr, nullptr, SOCK_CLOEXEC);
            if (wm < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            const int server = zumServer();
            if (server < 0) {
                close(wm);
                continue;
            }
            std::thread(anfragen, wm, server, bremse).detach();
            std::thread(antworten, server, wm).detach();
        }
    }).detach();

    int status = 0;
    while (waitpid(fensterverwalter, &status, 0) < 0 && errno == EINTR) {}
    // Past here the threads may still hold sockets: the process ends with them.
    std::_Exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}
