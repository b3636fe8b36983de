// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// Benchmarks of what the child waits for: a hand step against a whole face, the start
// against an empty window, the auto-run's share of one core and what the clock's words
// add to a step. Each reports its ratio.

#include "app/form1.h"
#include "bench/programm.h"
#include "clock/uhr.h"
#include "clock/zeigerschritt.h"
#include "clock/zeitworte.h"
#include "ui/description.h"
#include "ui/picture_area.h"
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
#include <map>
#include <string>
#include <vector>

namespace {

// A window with the large clock of "Uhr stellen" and "Uhr ablesen".
struct GrosseUhr {
    GrosseUhr()
        : bild(new PictureArea(&fenster, 240, 480, 6015, 6015))
        , uhr(*bild)
    {
        fenster.setFixedSize(px(6510), px(8295));
        fenster.show();
        // Exposed: only then does a step's repaint reach the window's backing store.
        QCoreApplication::processEvents();
    }
    QWidget fenster;
    PictureArea *bild;
    Uhr uhr;
};

// One plus-minute step against a whole face, interleaved, each with its repaint. The
// face is drawn anew, as at a clock's first visit and as a step would cost if it redrew
// the picture, and brought back from the picture, as at every later visit.
template<typename Schritt>
void zeichnen(benchmark::State &state, PictureArea &bild, const Uhr &uhr, Schritt schritt)
{
    Uhr wieder(bild);
    wieder.zifferblattzeichnen(uhr.stand());
    QCoreApplication::sendPostedEvents();
    double schritte = 0;
    double gesichter = 0;
    double behaltene = 0;
    long n = 0;
    long k = 0;
    for (auto _ : state) {
        const auto a = Uhrzeit::now();
        schritt();
        QCoreApplication::sendPostedEvents();
        schritte += sekunden(Uhrzeit::now() - a);
        ++n;
        if (n % 10 == 0) {
            const auto b = Uhrzeit::now();
            Uhr(bild).zifferblattzeichnen(uhr.stand());
            QCoreApplication::sendPostedEvents();
            gesichter += sekunden(Uhrzeit::now() - b);
            const auto c = Uhrzeit::now();
            wieder.zifferblattzeichnen(uhr.stand());
            QCoreApplication::sendPostedEvents();
            behaltene += sekunden(Uhrzeit::now() - c);
            ++k;
        }
    }
    const double einSchritt = schritte / static_cast<double>(std::max(n, 1L));
    const double gesicht = gesichter / static_cast<double>(std::max(k, 1L));
    const double behalten = behaltene / static_cast<double>(std::max(k, 1L));
    state.counters["zeigerschritt_us"] = einSchritt * 1e6;
    state.counters["zifferblatt_us"] = gesicht * 1e6;
    state.counters["schritt_je_zifferblatt"] = gesicht > 0 ? einSchritt / gesicht : 0;
    state.counters["behaltenes_zifferblatt_us"] = behalten * 1e6;
}

void BM_ZeigerschrittHauptuhr(benchmark::State &state)
{
    Programm p;
    Form1 &f = p.app.form1();
    f.show();
    // Exposed: only then does a step's repaint reach the window's backing store.
    QCoreApplication::processEvents();
    // The main window's step, as a click gives it, also fills its read-out.
    zeichnen(state, *f.Bild1, f.uhr(), [&f] { f.Befehl5->click(); });
}
BENCHMARK(BM_ZeigerschrittHauptuhr)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_ZeigerschrittGrosseUhr(benchmark::State &state)
{
    GrosseUhr g;
    g.uhr.zifferblattzeichnen(startstand);
    zeichnen(state, *g.bild, g.uhr,
             [&g] { g.uhr.zeigen(zeigerschritt(g.uhr.stand(), Zeigerschritt::MinutePlus)); });
}
BENCHMARK(BM_ZeigerschrittGrosseUhr)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// What the main clock's words cost a step of the hands: the sentence of the time read and
// the picture's tooltip and description. The share of a core is that of the auto-run's ten
// steps a second.
void BM_Uhrsatz(benchmark::State &state)
{
    QWidget fenster;
    auto *bild = new PictureArea(&fenster, 240, 240, 4455, 4455);
    fenster.show();
    QCoreApplication::sendPostedEvents();
    int minute = 0;
    double zeit = 0;
    long n = 0;
    for (auto _ : state) {
        minute = (minute + 1) % 60;
        const auto a = Uhrzeit::now();
        setDescription(*bild, uhrsatz(7, minute));
        zeit += sekunden(Uhrzeit::now() - a);
        ++n;
    }
    const double schritt = zeit / static_cast<double>(std::max(n, 1L));
    state.counters["je_schritt_us"] = schritt * 1e6;
    state.counters["cpu_prozent_bei_10_schritten_je_s"] = schritt * 10 * 100;
}
BENCHMARK(BM_Uhrsatz)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// Runs `befehl` and reads its "name value" lines.
std::map<std::string, double> werte(const std::string &befehl)
{
    std::map<std::string, double> w;
    FILE *aus = popen(befehl.c_str(), "r");
    if (!aus)
        return w;
    char name[64];
    double wert = 0;
    while (std::fscanf(aus, "%63s %lf", name, &wert) == 2)
        w[name] = wert;
    pclose(aus);
    return w;
}

// The program's first frame against an empty window of the main window's client size and
// against that window with one line of text, taking turns: medians of 41 rounds. As a
// desktop starts the program, on an X server with a window manager and a session bus where
// the machine has them (desktop = 1), measured there from outside, to the first changed
// pixel (pixel = 1); otherwise on the platform given, to the first paint.
void BM_Start(benchmark::State &state)
{
    const std::string reihe = std::string("'") + UHR_START + "' reihe 41";
    std::map<std::string, double> w;
    bool desktop = false;
    for (auto _ : state) {
        // The private desktop brings its own session bus.
        w = werte("'" UHR_WITH_DESKTOP "' " + reihe + " 2>/dev/null");
        desktop = w.count("text_ms") != 0;
        if (!desktop)
            w = werte(reihe);
    }
    const double f = w["form1_ms"];
    const double l = w["leer_ms"];
    const double t = w["text_ms"];
    state.counters["desktop"] = desktop ? 1 : 0;
    state.counters["pixel"] = w["pixel"];
    state.counters["form1_ms"] = f;
    state.counters["leer_ms"] = l;
    state.counters["text_ms"] = t;
    state.counters["start_je_leer"] = l > 0 ? f / l : 0;
    state.counters["start_je_text"] = t > 0 ? f / t : 0;
    state.counters["form1_peak_MiB"] = w["form1_peak_MiB"];
    state.counters["leer_peak_MiB"] = w["leer_peak_MiB"];
    state.counters["peak_mehr_MiB"] = w["form1_peak_MiB"] - w["leer_peak_MiB"];
    state.counters["fehlstarts"] = w["fehlstarts"];
}
BENCHMARK(BM_Start)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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
