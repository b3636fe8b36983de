// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/zeigerknoepfe.h"

#include "clock/zeigerschritt.h"

#include <QPushButton>

void zeigerknoepfeVerbinden(QWidget &fenster, Uhr &uhr, Modul1 &m, QPushButton *stundePlus,
                            QPushButton *stundeMinus, QPushButton *minutePlus,
                            QPushButton *minuteMinus)
{
    const auto verbinden = [&](QPushButton *knopf, Zeigerschritt s) {
        QObject::connect(knopf, &QPushButton::clicked, &fenster,
                         [&uhr, &m, s] { zeigerschritt(uhr, m, s); });
    };
    verbinden(stundePlus, Zeigerschritt::StundePlus);
    verbinden(stundeMinus, Zeigerschritt::StundeMinus);
    verbinden(minutePlus, Zeigerschritt::MinutePlus);
    verbinden(minuteMinus, Zeigerschritt::MinuteMinus);
}
