// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

// A test run at a zoom, as `uhr --zoom` starts the program: UHR_TEST_ZOOM ("0.8") is read
// as the command line reads the factor and set before the application exists.

#include "app/kommandozeile.h"
#include "app/programmstart.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct Testzoom {
    double zoom = 1;
    // The desktop's own scale (QT_SCALE_FACTOR) that the zoom meets.
    double desktop = 1;
};

// Before the application: the zoom of UHR_TEST_ZOOM, or `ohne` where it is not set.
inline Testzoom testzoomVorbereiten(double ohne = 1)
{
    Testzoom t;
    bool ok = false;
    const double desktop = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    t.desktop = ok && desktop > 0 ? desktop : 1;
    const QByteArray wert = qgetenv("UHR_TEST_ZOOM");
    const QString faktor = wert.isEmpty() ? QString::number(ohne) : QString::fromLatin1(wert);
    const Aufruf aufruf = kommandozeileLesen({QStringLiteral("uhr"), QStringLiteral("--zoom"), faktor});
    if (aufruf.sofortEnde)
        qFatal("UHR_TEST_ZOOM=%s: %s", wert.constData(), qPrintable(aufruf.fehler));
    zoomVorbereiten(aufruf.zoom);
    t.zoom = aufruf.zoom;
    return t;
}
