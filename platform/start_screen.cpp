// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "platform/start_screen.h"

#include "platform/x11_window_system.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <vector>

std::optional<StartScreen> measureStartScreen(int argc, char **argv)
{
    // Qt takes its own options out of the arguments it is given.
    std::vector<char *> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    // The desktop's session manager is not to see a program that comes and goes at once.
    const QByteArray session = qgetenv("SESSION_MANAGER");
    qunsetenv("SESSION_MANAGER");
    std::optional<StartScreen> measured;
    {
        const QGuiApplication application(count, arguments.data());
        // Where Qt puts a new window.
        if (const QScreen *s = QGuiApplication::primaryScreen()) {
            const double f = s->devicePixelRatio();
            const QSize area = s->availableGeometry().size();
            measured = StartScreen{QSize(static_cast<int>(std::floor(area.width() * f + 1e-6)),
                                         static_cast<int>(std::floor(area.height() * f + 1e-6))),
                                   f, std::nullopt};
            // A window manager may frame a window of fixed size without buttons it cannot use
            // more thinly; this one is framed as the program's windows are.
            QWindow probe;
            probe.setFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
            probe.setMinimumSize(QSize(100, 100));
            probe.setMaximumSize(QSize(100, 100));
            probe.create();
            measured->frame = x11AnnouncedFrame(probe);
        }
    }
    if (!session.isNull())
        qputenv("SESSION_MANAGER", session);
    return measured;
}
