// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// Benchmarks of a dragged hand on the main clock and on "Uhr stellen": one pointer move
// that turns the minute hand a minute on (the state, the repaint of what changed, and on the
// main clock the read-outs with the clock's words) against the face drawn anew, and sixty
// such moves a second on a real timer as a share of one core; at the process's scale and at
// zoom 2 in a process of its own.

#include "app/form1.h"
#include "bench/programm.h"
#include "clock/uhr.h"
#include "exercises/form8.h"
#include "ui/picture_area.h"
#include "ui/units.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>
#include <string>

namespace {

double prozesszeit()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The clocks a child can drag.
enum class Ziehuhr { Hauptuhr, UhrStellen };

// The main window or "Uhr stellen" with its minute hand held by the left button, as a child
// drags it.
struct GehaltenerZeiger {
    explicit GehaltenerZeiger(Ziehuhr welche)
    {
        if (welche == Ziehuhr::UhrStellen) {
            Form8 &f = p.app.form8();
            f.vomHauptfenster();
            fenster = &f;
            bild = f.Bild1;
            uhr = &f.uhr();
        } else {
            Form1 &f = p.app.form1();
            f.show();
            fenster = &f;
            bild = f.Bild1;
            uhr = &f.uhr();
        }
        QCoreApplication::processEvents();
        minute = ablesen(uhr->stand()).zeigermin;
        senden(QEvent::MouseButtonPress, Qt::LeftButton);
        // Farther than a click may move: from here on the hand follows.
        weiter();
    }
    ~GehaltenerZeiger()
    {
        senden(QEvent::MouseButtonRelease, Qt::LeftButton);
        fenster->hide();
    }
    // The pointer a minute on along the dial.
    void weiter()
    {
        minute += 1;
        senden(QEvent::MouseMove, Qt::NoButton);
    }
    void senden(QEvent::Type art, Qt::MouseButton knopf)
    {
        // On the minute hand's line at 0.8 of its length, as the hands count angles.
        const Uhrgeometrie &g = uhr->geometrie();
        const double w = (180 - 6 * minute) * std::numbers::pi / 180;
        const double r = 0.8 * g.minzeiger;
        const QPointF p(pxF(g.cx + r * std::sin(w)) + bild->borderWidth(),
                        pxF(g.cy + r * std::cos(w)) + bild->borderWidth());
        QMouseEvent e(art, p, bild->mapToGlobal(p), knopf,
                      art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        QApplication::sendEvent(bild, &e);
    }

    Programm p;
    QWidget *fenster = nullptr;
    PictureArea *bild = nullptr;
    const Uhr *uhr = nullptr;
    double minute = 0;
};

// One move, its repaint included, against the face drawn anew with its repaint, interleaved.
void BM_Ziehschritt(benchmark::State &state, Ziehuhr welche)
{
    GehaltenerZeiger z(welche);
    QCoreApplication::sendPostedEvents();
    double zuege = 0;
    double gesichter = 0;
    long n = 0;
    long k = 0;
    long verfehlt = 0;
    for (auto _ : state) {
        const int vorher = z.p.m.zeigermin;
        const auto a = Uhrzeit::now();
        z.weiter();
        QCoreApplication::sendPostedEvents();
        zuege += sekunden(Uhrzeit::now() - a);
        verfehlt += z.p.m.zeigermin == vorher;
        ++n;
        if (n % 10 == 0) {
            const auto b = Uhrzeit::now();
            Uhr(*z.bild).zifferblattzeichnen(z.uhr->stand());
            QCoreApplication::sendPostedEvents();
            gesichter += sekunden(Uhrzeit::now() - b);
            ++k;
        }
    }
    const double zug = zuege / static_cast<double>(std::max(n, 1L));
    const double gesicht = gesichter / static_cast<double>(std::max(k, 1L));
    state.counters["faktor"] = z.bild->image().devicePixelRatio();
    state.counters["ziehschritt_us"] = zug * 1e6;
    state.counters["zifferblatt_us"] = gesicht * 1e6;
    state.counters["schritt_je_zifferblatt"] = gesicht > 0 ? zug / gesicht : 0;
    state.counters["cpu_prozent_bei_60_zuegen_je_s"] = zug * 60 * 100;
    // Moves that did not turn the hand: 0, or the figures measure nothing.
    state.counters["ohne_schritt"] = static_cast<double>(verfehlt);
}
BENCHMARK_CAPTURE(BM_Ziehschritt, Hauptuhr, Ziehuhr::Hauptuhr)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Ziehschritt, UhrStellen, Ziehuhr::UhrStellen)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

// Sixty moves a second on a real timer for three seconds, each a minute on: the process's
// time per wall time, the event loop and the screen's flushes included.
void BM_Ziehen60(benchmark::State &state, Ziehuhr welche)
{
    GehaltenerZeiger z(welche);
    QTimer takt;
    takt.setTimerType(Qt::PreciseTimer);
    takt.setInterval(1000 / 60);
    QObject::connect(&takt, &QTimer::timeout, [&z] { z.weiter(); });
    double cpu = 0;
    double wand = 0;
    double zuege = 0;
    for (auto _ : state) {
        const double minute = z.minute;
        const double c = prozesszeit();
        const auto a = Uhrzeit::now();
        takt.start();
        QEventLoop schleife;
        QTimer::singleShot(3000, &schleife, &QEventLoop::quit);
        schleife.exec();
        takt.stop();
        cpu += prozesszeit() - c;
        wand += sekunden(Uhrzeit::now() - a);
        zuege += z.minute - minute;
    }
    state.counters["cpu_prozent_eines_kerns"] = wand > 0 ? 100.0 * cpu / wand : 0;
    state.counters["zuege_je_s"] = wand > 0 ? zuege / wand : 0;
}
BENCHMARK_CAPTURE(BM_Ziehen60, Hauptuhr, Ziehuhr::Hauptuhr)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Ziehen60, UhrStellen, Ziehuhr::UhrStellen)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Both again in a process at zoom 2 (QT_SCALE_FACTOR is read once, at the start), their
// figures taken over with its name before them.
void BM_ZiehenZoom2(benchmark::State &state)
{
    QJsonArray ergebnisse;
    for (auto _ : state) {
        const std::string befehl =
            "QT_SCALE_FACTOR=2 '" + QCoreApplication::applicationFilePath().toStdString()
            + "' --benchmark_filter='^BM_Zieh(schritt|en60)/' --benchmark_format=json 2>/dev/null";
        QByteArray json;
        if (FILE *aus = popen(befehl.c_str(), "r")) {
            char puffer[4096];
            std::size_t gelesen = 0;
            while ((gelesen = std::fread(puffer, 1, sizeof puffer, aus)) > 0)
                json.append(puffer, static_cast<qsizetype>(gelesen));
            pclose(aus);
        }
        ergebnisse = QJsonDocument::fromJson(json).object().value(QStringLiteral("benchmarks")).toArray();
    }
    for (const QJsonValue &b : ergebnisse) {
        const QJsonObject o = b.toObject();
        // "BM_Ziehschritt/Hauptuhr/min_time:1.000" as "Ziehschritt_Hauptuhr".
        const std::string name = o.value(QStringLiteral("name"))
                                     .toString()
                                     .section(QLatin1Char('/'), 0, 1)
                                     .replace(QLatin1Char('/'), QLatin1Char('_'))
                                     .toStdString();
        for (const char *wert :
             {"faktor", "ziehschritt_us", "zifferblatt_us", "schritt_je_zifferblatt",
              "cpu_prozent_bei_60_zuegen_je_s", "ohne_schritt", "cpu_prozent_eines_kerns", "zuege_je_s"})
            if (o.contains(QLatin1String(wert)))
                state.counters[name.substr(3) + "_" + wert] = o.value(QLatin1String(wert)).toDouble();
    }
    if (ergebnisse.isEmpty())
        state.SkipWithError("the process at zoom 2 gave no figures");
}
BENCHMARK(BM_ZiehenZoom2)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
