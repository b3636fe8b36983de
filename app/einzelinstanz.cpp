// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "app/einzelinstanz.h"

#include "app/anwendung.h"
#include "app/kommandozeile.h"
#include "core/zahltext.h"
#include "platform/single_instance.h"
#include "ui/message_boxes.h"
#include "ui/window_system.h"

#include <QApplication>
#include <QWidget>

namespace {

void nachVorn(QWidget &fenster)
{
    fenster.setWindowState(fenster.windowState() & ~Qt::WindowMinimized);
    // A window the program shows that the window manager has withdrawn all the same comes
    // back for it to take anew.
    if (WindowSystem *const system = windowSystem())
        system->mapAgainIfWithdrawn(fenster);
    fenster.raise();
    fenster.activateWindow();
}

}  // namespace

void erneuteStartsZeigen(SingleInstance &instanz, Anwendung &anwendung, MessageBoxes &meldungen,
                         double eigenerZoom)
{
    QObject::connect(
        &instanz, &SingleInstance::startedAgain, &instanz,
        [&anwendung, &meldungen, eigenerZoom](double zoom) {
            // A start is the child asking for the program: something of it is
            // to be seen, the main window where nothing else is.
            QWidget *fenster = anwendung.sichtbaresFenster();
            if (!fenster) {
                fenster = &anwendung.hauptfenster();
                fenster->show();
            }
            nachVorn(*fenster);
            // An open message box stays on top and is answered first; no second box.
            if (QWidget *offen = QApplication::activeModalWidget()) {
                nachVorn(*offen);
                return;
            }
            if (gleicherZoom(zoom, eigenerZoom))
                return;
            meldungen.show(MessageBox::info(
                "U h r", std::string("Uhr läuft schon.") + zeilenumbruch
                             + "Eine andere Größe gilt erst, wenn Uhr mit „E n d e“ beendet und neu "
                               "gestartet wird."));
        },
        // The box waits for the child: not inside the socket's own notification.
        Qt::QueuedConnection);
}

QString laeuftSchonZeile()
{
    return QStringLiteral("uhr: Uhr läuft schon; eine andere Größe gilt erst, wenn Uhr beendet und neu "
                          "gestartet wird.");
}
