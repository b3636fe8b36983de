// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/zeigerknoepfe.h"

#include "ui/fonts.h"
#include "ui/screen_window.h"

#include <QPushButton>

QPushButton *Zeigerknoepfe::zeigerknopf(ScreenWindow &fenster, const char *text, int left, int top,
                                        const char *name)
{
    return fenster.addButton(text, left, top, 615, 255, msSansSerif(8.25, false), name);
}

void Zeigerknoepfe::zeigerknoepfeVerbinden(QWidget &fenster,
                                           const std::function<void(Zeigerschritt)> &schritt)
{
    // The click comes after this function has returned, so the inner lambda holds its own copies
    // of schritt and s; capturing them by reference would leave them dangling. With fenster as the
    // context object, Qt drops the connection when the window is destroyed.
    const auto verbinden = [&](QPushButton *knopf, Zeigerschritt s) {
        QObject::connect(knopf, &QPushButton::clicked, &fenster, [schritt, s] { schritt(s); });
    };
    // The plus buttons have the higher number of each pair, 3 and 5.
    verbinden(Befehl3, Zeigerschritt::StundePlus);
    verbinden(Befehl2, Zeigerschritt::StundeMinus);
    verbinden(Befehl5, Zeigerschritt::MinutePlus);
    verbinden(Befehl4, Zeigerschritt::MinuteMinus);
}
