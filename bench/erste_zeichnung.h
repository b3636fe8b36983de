// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

// What a start reports at its first paint: its peak resident memory in KiB, one line on
// standard output.

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>

// VmHWM of /proc/self/status or of another process's status file, in KiB.
inline long peakResidentKib(const std::string &status = "/proc/self/status")
{
    std::ifstream datei(status);
    std::string name;
    while (datei >> name) {
        if (name == "VmHWM:") {
            long kib = 0;
            datei >> kib;
            return kib;
        }
        std::getline(datei, name);
    }
    return 0;
}

// Reports once the window it filters has done its first paint, children included.
class ErsteZeichnung : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_gesehen) {
            m_gesehen = true;
            QTimer::singleShot(0, [] {
                std::printf("%ld\n", peakResidentKib());
                std::fflush(stdout);
            });
        }
        return false;
    }

private:
    bool m_gesehen = false;
};
