// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

// Ticks on the GUI thread and keeps the longest gap between two ticks: how long a click
// on the window would wait at worst.
class Herzschlag {
public:
    Herzschlag()
    {
        m_takt.setTimerType(Qt::PreciseTimer);
        m_takt.setInterval(5);
        QObject::connect(&m_takt, &QTimer::timeout,
                         [this] { m_laengste = std::max(m_laengste, m_seit.restart()); });
        m_seit.start();
        m_takt.start();
    }
    qint64 laengste() const { return m_laengste; }

private:
    QTimer m_takt;
    QElapsedTimer m_seit;
    qint64 m_laengste = 0;
};
