// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "clock/uhr.h"
#include "ui/picture_area.h"
#include "ui/units.h"

#include <QList>
#include <QPointingDevice>
#include <QTest>
#include <cmath>
#include <functional>
#include <numbers>

// Drags on a clock as a child makes them, with the mouse or a finger.

// A place on the clock of `bild` in its logical pixels: at `zifferblattminute` as the dial
// reads it (0 at twelve, 15 at three, 70 at two past the full turn), `anteil` of the minute
// hand's length from the centre.
inline QPoint aufDemZifferblatt(const PictureArea &bild, const Uhrgeometrie &g, double zifferblattminute,
                                double anteil)
{
    const double w = (180 - 6 * zifferblattminute) * std::numbers::pi / 180;
    const double r = anteil * g.minzeiger;
    return QPointF(pxF(g.cx + r * std::sin(w)) + bild.borderWidth(),
                   pxF(g.cy + r * std::cos(w)) + bild.borderWidth())
        .toPoint();
}

// The dial minutes from `von` to `bis` in steps of `schritt` (either way), both ends included.
inline QList<double> bogen(double von, double bis, double schritt)
{
    QList<double> minuten;
    const int n = static_cast<int>(std::lround(std::abs(bis - von) / schritt));
    for (int i = 0; i <= n; ++i)
        minuten << von + (bis - von) * i / std::max(n, 1);
    return minuten;
}

// A drag along `pfad` on `bild`: pressed at the first place, moved to each next and released
// at the last; with the mouse, or with `finger` as a touch screen gives it. `nachJedemZug`
// runs after each move.
inline void ziehen(QWidget *bild, const QList<QPoint> &pfad, QPointingDevice *finger = nullptr,
                   const std::function<void()> &nachJedemZug = {})
{
    if (pfad.isEmpty())
        return;
    if (finger)
        QTest::touchEvent(bild, finger).press(0, pfad.front(), bild);
    else
        QTest::mousePress(bild, Qt::LeftButton, {}, pfad.front());
    for (qsizetype i = 1; i < pfad.size(); ++i) {
        if (finger)
            QTest::touchEvent(bild, finger).move(0, pfad[i], bild);
        else
            QTest::mouseMove(bild, pfad[i]);
        if (nachJedemZug)
            nachJedemZug();
    }
    if (finger)
        QTest::touchEvent(bild, finger).release(0, pfad.back(), bild);
    else
        QTest::mouseRelease(bild, Qt::LeftButton, {}, pfad.back());
}
