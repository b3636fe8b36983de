// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "memory/memo.h"

#include "core/modul1.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/label.h"
#include "ui/message_boxes.h"
#include "ui/picture_area.h"
#include "ui/units.h"

#include <algorithm>

using namespace colour;

namespace {
// Where the board lies in the window, in twips.
constexpr int brettLinks = 360;
constexpr int brettOben = 1080;

// Card n on the board (`brett`: the board's size in pixels). Its edges lie where the
// window's pixels put them, and each card reaches one pixel over its right and lower
// neighbour, so that two borders make one line also where the layout is drawn smaller.
QRect kartenplatz(int n, QSize brett)
{
    const int spalte = (n - 1) % 6;
    const int zeile = (n - 1) / 6;
    const auto x = [](int twips) { return px(brettLinks + twips) - px(brettLinks); };
    const auto y = [](int twips) { return px(brettOben + twips) - px(brettOben); };
    const int links = x(960 * spalte);
    const int oben = y(1440 * zeile);
    const int rechts = spalte < 5 ? x(960 * (spalte + 1)) + 1 : brett.width();
    // Card 18 reaches 45 twips further down, under card 24.
    const int unten = n == 18   ? y(1440 * zeile + 1485)
                    : zeile < 3 ? y(1440 * (zeile + 1)) + 1
                                : brett.height();
    return QRect(links, oben, rechts - links, unten - oben);
}
}  // namespace

// The picture lives in a static library: its resource must be pulled in by hand
// (and outside any namespace).
static void bilderLaden()
{
    Q_INIT_RESOURCE(memory);
}

memo::memo(Kontext k)
    : Bildschirm(k, "Memospiel", clientBreite, clientHoehe, white)
{
    bilderLaden();
    setFont(msSansSerif(8.25));

    Befehl1 = rueckknopf("ENDE", 240, 120, 735, 525, font(), "Befehl1");
    const Label::Style hinweis{.font = msSansSerif(9.75),
                               .textColour = darkBlue,
                               .background = lightCyan,
                               .align = Label::Align::Centre,
                               .border = true};
    Bezeichnung26 = new Label(this,
                              " Immer 2 Felder haben die gleiche Uhrzeit, klicke jedes Einzelfeld an "
                              "und suche alle Uhrenpaare !",
                              1080, 120, 5175, 525, hinweis, "Bezeichnung26");
    Bezeichnung26->fitFont();
    addRectangle(240, 960, 6015, 6015);  // Shape1, the frame around the board

    // Without a border the cards cover the picture area edge to edge, as the layout
    // means; the frame around the board is Shape1's.
    Bild1 = new PictureArea(this, brettLinks, brettOben, 5775, 5775, "Bild1");
    Bild1->setAccessibleName(QStringLiteral("Bild mit Uhren"));
    Bild1->setBorderless();
    Bild1->setBackground(lightCyan);
    Bild1->setPicture(QStringLiteral(":/memory/uhrenbild.svg"));

    const Label::Style karte{.font = msSansSerif(13.5),
                             .textColour = blue,
                             .background = lightCyan,
                             .align = Label::Align::Centre,
                             .border = true};
    for (int n = 1; n <= Memospiel::karten; ++n) {
        Label *l = new Label(Bild1, "", 0, 0, 975, 1455, karte);
        l->setGeometry(kartenplatz(n, Bild1->size()));
        l->setObjectName(QStringLiteral("Bezeichnung%1").arg(bezeichnungsnummer(n)));
        // Beside the hour it shows once turned: which card it is.
        l->setAccessibleDescription(QStringLiteral("Karte %1").arg(n));
        connect(l, &Label::clicked, this, [this, n] { karteClick(n); });
        karten[n - 1] = l;
    }
}

void memo::vomHauptfenster()
{
    const Memospiel::Stunden stunden = memomischen(m_k.zufall);
    // zahl(1..24) holds the hours of the cards for whoever looks; 25-30 stay as they are.
    std::copy(stunden.begin() + 1, stunden.end(), m_k.m.zahl.begin() + 1);
    m_spiel.austeilen(stunden);
    anzeigen();
    show();
}

void memo::karteClick(int n)
{
    const bool gewonnen = m_spiel.klick(n);
    anzeigen();
    if (gewonnen)
        m_k.meldungen.show(MessageBox::plain("Uhrmemory", "Du hast das Spiel gewonnen ..."));
}

void memo::verlassen()
{
    m_spiel.memoende();
    anzeigen();
}

void memo::anzeigen()
{
    for (int n = 1; n <= Memospiel::karten; ++n) {
        Label *l = karte(n);
        l->setText(m_spiel.text(n));
        l->setVisible(m_spiel.ansicht(n) != Memospiel::Ansicht::Entfernt);
    }
}
