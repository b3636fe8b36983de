// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/anwendung.h"
#include "core/einzelinstanz.h"
#include "core/form1.h"
#include "core/kommandozeile.h"
#include "core/modul1.h"
#include "core/programmstart.h"
#include "ui/cups_druck.h"
#include "ui/light_look.h"
#include "ui/message_boxes.h"
#include "ui/programmsymbol.h"
#include "ui/random_source.h"

#include <QApplication>

#include <cstdio>

// Starts the program or passes the start on to an instance already running. The command line is
// judged before QApplication exists, so a call that ends at once needs no display. Otherwise the
// shared state and the services are built, handed to the Anwendung, and the event loop runs until
// exit is called.
int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("uhr"));
    QCoreApplication::setApplicationVersion(QStringLiteral(UHR_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Die Uhr-Autoren"));

    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const Aufruf aufruf = kommandozeileLesen(argumente);
    if (aufruf.sofortEnde) {
        // fputs adds no line end, so ausgabe has to bring its own; the error line below gets one
        // here.
        std::fputs(qPrintable(aufruf.ausgabe), stdout);
        if (!aufruf.fehler.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(aufruf.fehler));
        return aufruf.status;
    }
    zoomVorbereiten(aufruf.zoom);

    anzeigeFehlerAbfangen();
    QApplication app(argc, argv);
    anzeigeGefunden();

    Einzelinstanz einzelinstanz(aufruf.zoom);
    if (einzelinstanz.anLaufendesUebergeben()) {
        // The second start ends with status 0 either way; the line on stderr appears only when its
        // zoom differs from that of the running instance.
        if (!gleicherZoom(einzelinstanz.zoomDesLaufenden(), aufruf.zoom))
            std::fprintf(stderr, "%s\n", qPrintable(laeuftSchonZeile()));
        return 0;
    }
    if (!qtTexteDeutsch(app))
        std::fputs("uhr: Die deutsche Übersetzung von Qt (qtbase_de.qm) fehlt; Texte von Qt selbst bleiben englisch.\n", stderr);
    applyLightLook();
    zoomFertigstellen();
    programmsymbolSetzen();
    // Closing the last window by its frame is answered by the exit question, never by Qt.
    QApplication::setQuitOnLastWindowClosed(false);

    // Locals are destroyed in reverse order, so anwendung goes first, while the state and services
    // it was given still exist.
    Modul1 modul1;
    SystemRandom zufall;
    QtMessageBoxes meldungen;
    SystemPrinter drucker;
    // With quitting on the last closed window turned off, this callback is what ends the loop;
    // exec then returns 0.
    Anwendung anwendung(modul1, zufall, meldungen, drucker, [] { QCoreApplication::exit(0); });
    erneuteStartsZeigen(einzelinstanz, anwendung, meldungen, aufruf.zoom);
    anwendung.form1().show();
    return app.exec();
}
