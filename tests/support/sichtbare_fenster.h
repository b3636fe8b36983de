// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>

// Every top-level window shown now, in no particular order.
inline QList<QWidget *> sichtbareFenster()
{
    QList<QWidget *> sichtbar;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            sichtbar << w;
    return sichtbar;
}
