// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// A class set of forty sheets and their forty answer sheets, made and written as the
// worksheet screen does it: drawn from its number, laid out on the PDF maker's thread,
// written whole. Its time against the target of a second, and how far the peak of
// resident memory grows with the count against the size of the PDF.

#include "worksheets/klassensatz.h"
#include "platform/whole_file.h"
#include "ui/pdf_maker.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::size_t statusKib(const std::string &feld)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        if (name == feld + ":") {
            std::size_t kib = 0;
            status >> kib;
            return kib;
        }
        std::getline(status, name);
    }
    return 0;
}

struct Gemacht {
    double sekunden = 0;
    std::size_t pdfBytes = 0;
    std::size_t mehrKib = 0;  // peak resident memory above what was resident before
    bool geschrieben = false;
};

Gemacht satzMachen(int anzahl, const QString &pfad)
{
    // The peak of resident memory starts again from what is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::size_t vorher = statusKib("VmRSS");
    const auto anfang = std::chrono::steady_clock::now();
    Gemacht g;
    {
        PdfMaker macher;
        QEventLoop schleife;
        QObject::connect(&macher, &PdfMaker::finished, &schleife, [&](const QByteArray &pdf) {
            g.pdfBytes = static_cast<std::size_t>(pdf.size());
            g.geschrieben = !pdf.isEmpty() && !writeWholeFile(pfad.toStdString(), pdf);
            schleife.quit();
        });
        macher.start(satzseiten(klassensatz(4711, Blatt::Blatt1, anzahl)), {QPageSize(QPageSize::A4), {}});
        schleife.exec();
    }
    g.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    const std::size_t spitze = statusKib("VmHWM");
    g.mehrKib = spitze > vorher ? spitze - vorher : 0;
    return g;
}

// A round in a process of its own (this program again), after one sheet that loads the
// fonts: what one round leaves to the allocator would otherwise hide what the next takes.
constexpr const char *kindVariable = "UHR_BENCH_SATZKIND";

void BM_Satzkind(benchmark::State &state)
{
    QTemporaryDir ort;
    const QString pfad = QDir(ort.path()).filePath(QStringLiteral("satz.pdf"));
    satzMachen(1, pfad);
    Gemacht g;
    for (auto _ : state)
        g = satzMachen(std::atoi(std::getenv(kindVariable)), pfad);
    std::fprintf(stderr, "satzkind %zu %zu\n", g.mehrKib, g.pdfBytes);
}

const bool kindAngemeldet = [] {
    if (std::getenv(kindVariable))
        benchmark::RegisterBenchmark("Satzkind", BM_Satzkind)->Iterations(1);
    return true;
}();

Gemacht imEigenenProzess(int anzahl)
{
    const std::string befehl = std::string(kindVariable) + "=" + std::to_string(anzahl) + " '"
                             + QCoreApplication::applicationFilePath().toStdString()
                             + "' --benchmark_filter=^Satzkind/ 2>&1 >/dev/null";
    Gemacht g;
    if (FILE *aus = ::popen(befehl.c_str(), "r")) {
        char zeile[256];
        while (std::fgets(zeile, sizeof zeile, aus))
            std::sscanf(zeile, "satzkind %zu %zu", &g.mehrKib, &g.pdfBytes);
        ::pclose(aus);
    }
    return g;
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0 : werte[werte.size() / 2];
}

void BM_Klassensatz40(benchmark::State &state)
{
    QTemporaryDir ort;
    const QString pfad = QDir(ort.path()).filePath(QStringLiteral("Klassensatz-4711-Blatt-1.pdf"));
    // Fonts and Qt's caches are loaded once, by the first sheet of the run.
    satzMachen(1, pfad);
    std::vector<double> zeiten;
    Gemacht vierzig;
    for (auto _ : state) {
        vierzig = satzMachen(40, pfad);
        state.SetIterationTime(vierzig.sekunden);
        zeiten.push_back(vierzig.sekunden);
    }
    // What forty sheets take beyond one is what grows with the count.
    std::vector<double> eins;
    std::vector<double> viele;
    for (int i = 0; i < 9; ++i) {
        eins.push_back(static_cast<double>(imEigenenProzess(1).mehrKib));
        viele.push_back(static_cast<double>(imEigenenProzess(40).mehrKib));
    }
    const double pdfKib = static_cast<double>(vierzig.pdfBytes) / 1024.0;
    const double zuwachs = median(viele) - median(eins);
    state.counters["seiten"] = 80;
    state.counters["sekunden"] = median(zeiten);
    state.counters["geschrieben"] = vierzig.geschrieben ? 1 : 0;
    state.counters["pdf_KiB"] = pdfKib;
    state.counters["speicher_mehr_KiB"] = median(viele);
    state.counters["speicher_mehr_1_Blatt_KiB"] = median(eins);
    state.counters["zuwachs_KiB"] = zuwachs;
    state.counters["zuwachs_je_pdf"] = pdfKib > 0 ? zuwachs / pdfKib : 0;
}
BENCHMARK(BM_Klassensatz40)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
