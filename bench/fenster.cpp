// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The windows the program's start is measured against, built with Qt Widgets alone, so that
// none of the program's libraries is loaded: an empty window of the main window's client
// size ("leer"), or that window with one line of text ("text"). At its first paint it
// writes the peak resident memory in KiB to standard output.

#include "bench/erste_zeichnung.h"

#include <QApplication>
#include <QLabel>

#include <cstring>

int main(int argc, char *argv[])
{
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("uhr"));
    QWidget fenster;
    // The main window's client size at scale 1: 6510 × 6030 twips.
    fenster.setFixedSize(434, 402);
    // The first text of any window makes Qt read the system's font list.
    if (text)
        (new QLabel(QStringLiteral("Uhr"), &fenster))->move(20, 20);
    ErsteZeichnung erste;
    fenster.installEventFilter(&erste);
    fenster.show();
    return app.exec();
}
