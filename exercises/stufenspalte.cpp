// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/stufenspalte.h"

#include "exercises/uhrstufen.h"
#include "ui/fonts.h"
#include "ui/label.h"
#include "ui/screen_window.h"

#include <QPushButton>

namespace {
constexpr int knopfbreite = Stufenspalte::breite - 255;
constexpr int oben = 480;
}  // namespace

Stufenspalte::Stufenspalte(ScreenWindow &fenster, std::function<void(Uhrstufe)> gewaehlt)
    : QObject(&fenster)
{
    const QFont schrift = msSansSerif(9.75);
    new Label(&fenster, "Stufe", links, oben, knopfbreite, 255,
              {.font = schrift, .align = Label::Align::Centre}, "BezeichnungStufe");
    for (std::size_t i = 0; i < stufenknoepfe.size(); ++i) {
        const Stufenknopf &s = stufenknoepfe[i];
        QPushButton *knopf = fenster.addButton(s.beschriftung, links, oben + 360 + 480 * static_cast<int>(i),
                                               knopfbreite, 375, schrift, s.objektname);
        knopf->setAccessibleName(QString::fromUtf8(s.zugangsname));
        // Released only by pressing another. Kept so here rather than by an exclusive group,
        // whose keyboard reaches only the pressed button by Tab and changes the level with
        // every arrow key.
        knopf->setCheckable(true);
        connect(knopf, &QPushButton::clicked, this, [this, gewaehlt, stufe = s.stufe] {
            zeigen(stufe);
            gewaehlt(stufe);
        });
        m_knoepfe[i] = knopf;
    }
}

void Stufenspalte::zeigen(Uhrstufe stufe)
{
    for (QPushButton *k : m_knoepfe)
        k->setChecked(k == knopf(stufe));
}

QPushButton *Stufenspalte::knopf(Uhrstufe stufe) const
{
    return m_knoepfe[static_cast<std::size_t>(stufe)];
}
