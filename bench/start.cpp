// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// Start-up harness: starts the program as `uhr` does and shows its main window ("form1"),
// or shows an empty window of the same client size ("leer") or that window with one line
// of text ("text"), and at its first paint writes the peak resident memory in KiB to
// standard output and ends.
//
// "reihe N" runs the three by turns N times, each from its spawn to that report, and
// writes the medians ("form1_ms 51.2" and so on, one a line) and how many starts failed.
// Run it on a real X server
// with a session bus, as a desktop starts the program.

#include "app/programmstart.h"
#include "ui/units.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

long peakResidentKib()
{
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        if (name == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        std::getline(status, name);
    }
    return 0;
}

// Reports once the window's first paint, children included, is done.
class ErsteZeichnung : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_gesehen) {
            m_gesehen = true;
            QTimer::singleShot(0, [] {
                std::printf("%ld\n", peakResidentKib());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_gesehen = false;
};

struct Start {
    double ms = 0;
    double peakMib = 0;
};

// Starts this harness for `art`; the time runs from the spawn to its report.
Start starten(const char *selbst, const char *art)
{
    int rohr[2];
    if (pipe(rohr) != 0)
        return {};
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    posix_spawn_file_actions_addclose(&aktionen, rohr[1]);
    std::string pfad = selbst;
    std::string argument = art;
    char *argumente[] = {pfad.data(), argument.data(), nullptr};
    const auto anfang = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, pfad.c_str(), &aktionen, nullptr, argumente, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    close(rohr[1]);
    Start s;
    if (fehler == 0) {
        if (FILE *aus = fdopen(rohr[0], "r")) {
            long kib = 0;
            if (std::fscanf(aus, "%ld", &kib) == 1) {
                s.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang)
                           .count();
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

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0.0 : werte[werte.size() / 2];
}

// The three kinds by turns, each kind first in every third round.
int reihe(const char *selbst, int runden)
{
    const char *arten[] = {"form1", "leer", "text"};
    for (const char *art : arten)
        starten(selbst, art);  // files into the page cache
    std::vector<double> zeiten[3];
    double peak[3] = {0, 0, 0};
    int fehlstarts = 0;
    for (int runde = 0; runde < runden; ++runde) {
        for (int i = 0; i < 3; ++i) {
            const int art = (runde + i) % 3;
            const Start s = starten(selbst, arten[art]);
            if (s.ms <= 0) {
                ++fehlstarts;
                continue;
            }
            zeiten[art].push_back(s.ms);
            peak[art] = std::max(peak[art], s.peakMib);
        }
    }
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
        return reihe(argv[0], std::max(1, std::atoi(argv[2])));
    const bool leer = argc > 1 && std::strcmp(argv[1], "leer") == 0;
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    ErsteZeichnung erste;
    if (!leer && !text) {
        // The program sees no argument of the harness.
        int nurName = 1;
        return uhrStarten(nurName, argv,
                          [&erste](QWidget &hauptfenster) { hauptfenster.installEventFilter(&erste); });
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("uhr"));
    QApplication::setQuitOnLastWindowClosed(false);
    QWidget fenster;
    fenster.setFixedSize(px(6510), px(6030));
    // The first text of any window makes Qt read the system's font list.
    if (text)
        (new QLabel(QStringLiteral("Uhr"), &fenster))->move(20, 20);
    fenster.installEventFilter(&erste);
    fenster.show();
    return app.exec();
}
