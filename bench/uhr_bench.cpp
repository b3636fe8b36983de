// Benchmarks of what the child waits for: a hand step against a whole face, the start
// against an empty window, and the auto-run's share of one core. Each reports its ratio.

#include "clock/uhr.h"
#include "clock/zeigerschritt.h"
#include "core/anwendung.h"
#include "core/form1.h"
#include "core/modul1.h"
#include "ui/message_boxes.h"
#include "ui/picture_area.h"
#include "ui/printer.h"
#include "ui/random_source.h"
#include "ui/units.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Uhrzeit = std::chrono::steady_clock;

double sekunden(Uhrzeit::duration d)
{
    return std::chrono::duration<double>(d).count();
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0.0 : werte[werte.size() / 2];
}

// The main window as the program has it.
struct Programm {
    Modul1 m;
    SystemRandom zufall;
    QtMessageBoxes meldungen;
    QtPrinter drucker;
    Anwendung app{m, zufall, meldungen, drucker, [] {}};
};

// A window with the large clock of "Uhr stellen" and "Uhr ablesen".
struct GrosseUhr {
    GrosseUhr()
        : bild(new PictureArea(&fenster, 240, 480, 6015, 6015))
        , uhr(m, *bild)
    {
        fenster.setFixedSize(px(6510), px(8295));
        fenster.show();
    }
    Modul1 m;
    QWidget fenster;
    PictureArea *bild;
    Uhr uhr;
};

// One plus-minute step against a whole face, interleaved, each with its repaint.
void zeichnen(benchmark::State &state, Uhr &uhr, Modul1 &m)
{
    uhr.zifferblattzeichnen();
    QCoreApplication::sendPostedEvents();
    double schritte = 0;
    double gesichter = 0;
    long n = 0;
    long k = 0;
    for (auto _ : state) {
        const auto a = Uhrzeit::now();
        zeigerschritt(uhr, m, Zeigerschritt::MinutePlus);
        QCoreApplication::sendPostedEvents();
        schritte += sekunden(Uhrzeit::now() - a);
        ++n;
        if (n % 10 == 0) {
            const auto b = Uhrzeit::now();
            uhr.zifferblattzeichnen();
            QCoreApplication::sendPostedEvents();
            gesichter += sekunden(Uhrzeit::now() - b);
            ++k;
        }
    }
    const double schritt = schritte / static_cast<double>(std::max(n, 1L));
    const double gesicht = gesichter / static_cast<double>(std::max(k, 1L));
    state.counters["zeigerschritt_us"] = schritt * 1e6;
    state.counters["zifferblatt_us"] = gesicht * 1e6;
    state.counters["schritt_je_zifferblatt"] = gesicht > 0 ? schritt / gesicht : 0;
}

void BM_ZeigerschrittHauptuhr(benchmark::State &state)
{
    Programm p;
    p.app.form1().show();
    QCoreApplication::sendPostedEvents();
    // The main window's step also fills its read-out.
    zeichnen(state, p.app.form1().uhr(), p.m);
}
BENCHMARK(BM_ZeigerschrittHauptuhr)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_ZeigerschrittGrosseUhr(benchmark::State &state)
{
    GrosseUhr g;
    zeichnen(state, g.uhr, g.m);
}
BENCHMARK(BM_ZeigerschrittGrosseUhr)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

struct Start {
    double sekunden = 0;
    double peakMib = 0;
};

// Runs the start-up harness; the time is from the spawn to its report at the first paint.
Start starten(const char *art)
{
    int rohr[2];
    if (pipe(rohr) != 0)
        return {};
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    posix_spawn_file_actions_addclose(&aktionen, rohr[1]);
    std::string pfad = UHR_START;
    std::string argument = art;
    char *argumente[] = {pfad.data(), argument.data(), nullptr};
    const auto anfang = Uhrzeit::now();
    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, pfad.c_str(), &aktionen, nullptr, argumente, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    close(rohr[1]);
    Start s;
    if (fehler == 0) {
        if (FILE *aus = fdopen(rohr[0], "r")) {
            long kib = 0;
            if (std::fscanf(aus, "%ld", &kib) == 1) {
                s.sekunden = sekunden(Uhrzeit::now() - anfang);
                s.peakMib = static_cast<double>(kib) / 1024.0;
            }
            std::fclose(aus);
        }
        int status = 0;
        waitpid(pid, &status, 0);
    } else {
        close(rohr[0]);
    }
    return s;
}

// The main window against an empty window of the same client size and against that
// window with one line of text, taking turns.
void BM_Start(benchmark::State &state)
{
    const char *arten[] = {"form1", "leer", "text"};
    for (const char *art : arten)
        starten(art);
    std::vector<double> zeiten[3];
    double peak[3] = {0, 0, 0};
    int erste = 0;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            const int art = (erste + i) % 3;
            const Start s = starten(arten[art]);
            zeiten[art].push_back(s.sekunden);
            peak[art] = std::max(peak[art], s.peakMib);
        }
        erste = (erste + 1) % 3;
    }
    const double f = median(zeiten[0]);
    const double l = median(zeiten[1]);
    const double t = median(zeiten[2]);
    state.counters["form1_ms"] = f * 1e3;
    state.counters["leer_ms"] = l * 1e3;
    state.counters["text_ms"] = t * 1e3;
    state.counters["start_je_leer"] = l > 0 ? f / l : 0;
    state.counters["start_je_text"] = t > 0 ? f / t : 0;
    state.counters["form1_peak_MiB"] = peak[0];
    state.counters["leer_peak_MiB"] = peak[1];
    state.counters["peak_mehr_MiB"] = peak[0] - peak[1];
}
BENCHMARK(BM_Start)->Iterations(21)->Unit(benchmark::kMillisecond)->UseRealTime();

double prozessCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The auto-run left on: ten steps a second on the real timer, read-outs and repaints included.
void BM_Autolauf(benchmark::State &state)
{
    Programm p;
    Form1 &f = p.app.form1();
    f.show();
    QCoreApplication::processEvents();
    f.Befehl8->click();
    double cpu = 0;
    double wand = 0;
    int schritte = 0;
    for (auto _ : state) {
        const int minute = p.m.zeigermin;
        const double c = prozessCpu();
        const auto a = Uhrzeit::now();
        QEventLoop schleife;
        QTimer::singleShot(3000, &schleife, &QEventLoop::quit);
        schleife.exec();
        cpu += prozessCpu() - c;
        wand += sekunden(Uhrzeit::now() - a);
        schritte += (p.m.zeigermin - minute + 60) % 60;
    }
    state.counters["cpu_prozent_eines_kerns"] = wand > 0 ? 100.0 * cpu / wand : 0;
    state.counters["schritte_je_s"] = wand > 0 ? schritte / wand : 0;
}
BENCHMARK(BM_Autolauf)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
