// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// Start-up harness. "reihe N [PROGRAMM]" starts the program (`uhr`, or PROGRAMM), an empty
// window of its main window's client size and that window with one line of text (both
// `uhr_fenster`, Qt Widgets alone) by turns, N times each, and writes the medians of the
// time to the first frame and the largest peak resident memory ("form1_ms 51.2",
// "form1_peak_MiB 31.0" and so on, one a line) and how many starts failed.
//
// On an X server with a window manager (scripts/with-desktop) it measures from outside, as
// the child sees it: from the spawn to the first pixel of the new window that differs from
// what was on the screen before, and the peak memory at that moment. Elsewhere (offscreen)
// each start writes its peak memory at its first paint, the program through this harness
// ("form1": the program as `uhr` starts it, `uhrStarten`), and the time runs to that report.

#include "app/programmstart.h"
#include "bench/erste_zeichnung.h"

#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#ifdef UHR_BENCH_XCB
#include <xcb/xcb.h>
#endif

extern char **environ;

namespace {

using Zeit = std::chrono::steady_clock;

struct Start {
    double ms = 0;
    double peakMib = 0;
};

// A started process with its own runtime folder, so that no start hands over to another;
// killed and reaped at the end.
class Kind {
public:
    Kind(std::vector<std::string> argumente, bool bericht)
    {
        char muster[] = "/tmp/uhr-start-XXXXXX";
        if (mkdtemp(muster))
            m_laufzeit = muster;
        int rohr[2] = {-1, -1};
        if (bericht && pipe(rohr) != 0)
            return;
        std::vector<std::string> env{"XDG_RUNTIME_DIR=" + m_laufzeit};
        for (char **e = environ; *e; ++e) {
            if (std::strncmp(*e, "XDG_RUNTIME_DIR=", 16) != 0)
                env.emplace_back(*e);
        }
        std::vector<char *> argv;
        for (std::string &a : argumente)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<char *> envp;
        for (std::string &e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        if (bericht) {
            posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
            posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
            posix_spawn_file_actions_addclose(&aktionen, rohr[1]);
        } else {
            posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        }
        anfang = Zeit::now();
        if (posix_spawn(&m_pid, argv[0], &aktionen, nullptr, argv.data(), envp.data()) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&aktionen);
        if (bericht) {
            close(rohr[1]);
            m_aus = fdopen(rohr[0], "r");
        }
    }
    ~Kind()
    {
        if (m_aus)
            std::fclose(m_aus);
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
        if (!m_laufzeit.empty()) {
            std::error_code egal;
            std::filesystem::remove_all(m_laufzeit, egal);
        }
    }
    Kind(const Kind &) = delete;
    Kind &operator=(const Kind &) = delete;

    pid_t pid() const { return m_pid; }
    // The peak memory it reports at its first paint, in KiB; nothing if it ends first.
    std::optional<long> bericht()
    {
        long kib = 0;
        if (m_aus && std::fscanf(m_aus, "%ld", &kib) == 1)
            return kib;
        return std::nullopt;
    }
    long peakKib() const { return peakResidentKib("/proc/" + std::to_string(m_pid) + "/status"); }

    Zeit::time_point anfang;

private:
    pid_t m_pid = 0;
    FILE *m_aus = nullptr;
    std::string m_laufzeit;
};

double msSeit(Zeit::time_point t)
{
    return std::chrono::duration<double, std::milli>(Zeit::now() - t).count();
}

// Until its report: for a platform without a screen to look at.
Start nachBericht(const std::vector<std::string> &argumente)
{
    Kind kind(argumente, true);
    Start s;
    if (const std::optional<long> kib = kind.bericht()) {
        s.ms = msSeit(kind.anfang);
        s.peakMib = static_cast<double>(*kib) / 1024.0;
    }
    return s;
}

#ifdef UHR_BENCH_XCB
template<typename T>
using XAntwort = std::unique_ptr<T, decltype(&std::free)>;

// The screen as the child sees it, read from the X server.
class Schirm {
public:
    Schirm()
        : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            return;
        const xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_wurzel = s->root;
        m_breite = s->width_in_pixels;
        m_hoehe = s->height_in_pixels;
        m_liste = atom("_NET_CLIENT_LIST");
        m_pid = atom("_NET_WM_PID");
    }
    ~Schirm() { xcb_disconnect(m_c); }
    Schirm(const Schirm &) = delete;
    Schirm &operator=(const Schirm &) = delete;

    // With a window manager that lists its windows.
    bool bereit() const { return !xcb_connection_has_error(m_c) && m_liste != XCB_ATOM_NONE; }

    struct Rechteck {
        int x = 0, y = 0, breite = 0, hoehe = 0;
    };
    std::vector<std::uint8_t> bild(const Rechteck &r)
    {
        XAntwort<xcb_get_image_reply_t> a(
            xcb_get_image_reply(m_c,
                                xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_wurzel,
                                              static_cast<std::int16_t>(r.x), static_cast<std::int16_t>(r.y),
                                              static_cast<std::uint16_t>(r.breite),
                                              static_cast<std::uint16_t>(r.hoehe), ~0u),
                                nullptr),
            &std::free);
        if (!a)
            return {};
        const std::uint8_t *d = xcb_get_image_data(a.get());
        return {d, d + xcb_get_image_data_length(a.get())};
    }
    Rechteck ganz() const { return {0, 0, m_breite, m_hoehe}; }

    // The window the window manager lists for process `pid`.
    std::optional<xcb_window_t> fensterVon(pid_t pid)
    {
        for (xcb_window_t w : fenster()) {
            const std::vector<std::uint32_t> p = eigenschaft(w, m_pid, XCB_ATOM_CARDINAL);
            if (!p.empty() && p.front() == static_cast<std::uint32_t>(pid))
                return w;
        }
        return std::nullopt;
    }
    // Where the inside of `fenster` is on the screen, cut to the screen.
    std::optional<Rechteck> ort(xcb_window_t fenster)
    {
        XAntwort<xcb_get_geometry_reply_t> g(
            xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, fenster), nullptr), &std::free);
        XAntwort<xcb_translate_coordinates_reply_t> t(
            xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, fenster, m_wurzel, 0, 0),
                                            nullptr),
            &std::free);
        if (!g || !t)
            return std::nullopt;
        Rechteck r{std::max(0, int(t->dst_x)), std::max(0, int(t->dst_y)), 0, 0};
        r.breite = std::min(int(g->width), m_breite - r.x);
        r.hoehe = std::min(int(g->height), m_hoehe - r.y);
        if (r.breite <= 0 || r.hoehe <= 0)
            return std::nullopt;
        return r;
    }

private:
    std::vector<xcb_window_t> fenster() { return eigenschaft(m_wurzel, m_liste, XCB_ATOM_WINDOW); }
    xcb_atom_t atom(const char *name)
    {
        XAntwort<xcb_intern_atom_reply_t> a(
            xcb_intern_atom_reply(
                m_c, xcb_intern_atom(m_c, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
            &std::free);
        return a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    std::vector<std::uint32_t> eigenschaft(xcb_window_t w, xcb_atom_t name, xcb_atom_t typ)
    {
        XAntwort<xcb_get_property_reply_t> r(
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, name, typ, 0, 4096), nullptr),
            &std::free);
        if (!r || r->format != 32)
            return {};
        const auto *anfang = static_cast<const std::uint32_t *>(xcb_get_property_value(r.get()));
        return {anfang, anfang + xcb_get_property_value_length(r.get()) / 4};
    }

    xcb_connection_t *m_c;
    xcb_window_t m_wurzel = XCB_WINDOW_NONE;
    int m_breite = 0;
    int m_hoehe = 0;
    xcb_atom_t m_liste = XCB_ATOM_NONE;
    xcb_atom_t m_pid = XCB_ATOM_NONE;
};

// The rows of `r` in an image of the whole screen `s`.
bool gleich(const std::vector<std::uint8_t> &ganz, const Schirm::Rechteck &s,
            const std::vector<std::uint8_t> &teil, const Schirm::Rechteck &r)
{
    if (ganz.empty() || teil.empty())
        return true;
    const std::size_t bpp = ganz.size() / static_cast<std::size_t>(s.breite * s.hoehe);
    const std::size_t zeile = static_cast<std::size_t>(r.breite) * bpp;
    for (int y = 0; y < r.hoehe; ++y) {
        const std::size_t oben = (static_cast<std::size_t>(r.y + y) * s.breite + r.x) * bpp;
        if (!std::equal(teil.begin() + static_cast<std::ptrdiff_t>(y * zeile),
                        teil.begin() + static_cast<std::ptrdiff_t>((y + 1) * zeile),
                        ganz.begin() + static_cast<std::ptrdiff_t>(oben)))
            return false;
    }
    return true;
}

// Until the first pixel of its window that differs from the screen before it started.
Start nachPixel(Schirm &schirm, const std::vector<std::string> &argumente)
{
    const Schirm::Rechteck ganz = schirm.ganz();
    const std::vector<std::uint8_t> vorher = schirm.bild(ganz);
    Start s;
    {
        Kind kind(argumente, false);
        std::optional<xcb_window_t> w;
        while (kind.pid() > 0 && msSeit(kind.anfang) < 20000) {
            if (!w)
                w = schirm.fensterVon(kind.pid());
            const std::optional<Schirm::Rechteck> r = w ? schirm.ort(*w) : std::nullopt;
            if (r && !gleich(vorher, ganz, schirm.bild(*r), *r)) {
                s.ms = msSeit(kind.anfang);
                s.peakMib = static_cast<double>(kind.peakKib()) / 1024.0;
                break;
            }
            if (waitpid(kind.pid(), nullptr, WNOHANG) != 0)
                break;
            // The X server serves the starting program too.
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    // The next start finds the screen as before this one.
    const auto frist = Zeit::now() + std::chrono::seconds(5);
    while (!gleich(vorher, ganz, schirm.bild(ganz), ganz) && Zeit::now() < frist)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return s;
}
#endif

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0.0 : werte[werte.size() / 2];
}

// The three kinds by turns, each kind first in every third round.
int reihe(const std::string &selbst, int runden, std::string programm)
{
    const std::string fenster = selbst.substr(0, selbst.rfind('/') + 1) + "uhr_fenster";
    const char *arten[] = {"form1", "leer", "text"};
    bool pixel = false;
#ifdef UHR_BENCH_XCB
    std::unique_ptr<Schirm> schirm;
    const char *plattform = std::getenv("QT_QPA_PLATFORM");
    if (std::getenv("DISPLAY") && (!plattform || std::strcmp(plattform, "xcb") == 0)) {
        schirm = std::make_unique<Schirm>();
        pixel = schirm->bereit();
    }
#endif
    if (programm.empty())
        programm = pixel ? UHR_PROGRAMM : selbst;
    const auto messen = [&](int art) {
        std::vector<std::string> argumente{fenster, arten[art]};
        if (art == 0)
            argumente =
                pixel ? std::vector<std::string>{programm} : std::vector<std::string>{programm, "form1"};
#ifdef UHR_BENCH_XCB
        if (pixel)
            return nachPixel(*schirm, argumente);
#endif
        return nachBericht(argumente);
    };
    for (int art = 0; art < 3; ++art)
        messen(art);  // files into the page cache
    std::vector<double> zeiten[3];
    double peak[3] = {0, 0, 0};
    int fehlstarts = 0;
    for (int runde = 0; runde < runden; ++runde) {
        for (int i = 0; i < 3; ++i) {
            const int art = (runde + i) % 3;
            const Start s = messen(art);
            if (s.ms <= 0) {
                ++fehlstarts;
                continue;
            }
            zeiten[art].push_back(s.ms);
            peak[art] = std::max(peak[art], s.peakMib);
        }
    }
    std::printf("pixel %d\n", pixel ? 1 : 0);
    for (int art = 0; art < 3; ++art) {
        std::printf("%s_ms %.2f\n", arten[art], median(zeiten[art]));
        std::printf("%s_peak_MiB %.2f\n", arten[art], peak[art]);
    }
    std::printf("fehlstarts %d\n", fehlstarts);
    return zeiten[0].empty() || zeiten[2].empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc > 2 && std::strcmp(argv[1], "reihe") == 0)
        return reihe(argv[0], std::max(1, std::atoi(argv[2])), argc > 3 ? argv[3] : "");
    // "form1": the program sees no argument of the harness.
    ErsteZeichnung erste;
    int nurName = 1;
    return uhrStarten(nurName, argv,
                      [&erste](QWidget &hauptfenster) { hauptfenster.installEventFilter(&erste); });
}
