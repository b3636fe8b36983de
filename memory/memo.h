// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "core/bildschirm.h"
#include "memory/memospiel.h"

#include <array>

class Label;
class PictureArea;
class QPushButton;

// "Memospiel": the memory game of hour cards over a picture of timepieces.
class memo : public Bildschirm {
    Q_OBJECT
public:
    explicit memo(Kontext k);

    // The client area in twips.
    static constexpr int clientBreite = 6510;
    static constexpr int clientHoehe = 7215;

    // A new deal, then the show.
    void vomHauptfenster() override;

    // The label name of card n: Bezeichnung1 ... Bezeichnung19, then Bezeichnung27 ... 31.
    static int bezeichnungsnummer(int n) { return n <= 19 ? n : n + 7; }

    Label *karte(int n) const { return karten[n - 1]; }
    const Memospiel &spiel() const { return m_spiel; }

    QPushButton *Befehl1;                           // "ENDE"
    Label *Bezeichnung26;                           // the instruction above the board
    PictureArea *Bild1;                             // the picture under the cards
    std::array<Label *, Memospiel::karten> karten;  // cards 1-24, children of Bild1

protected:
    // "ENDE": every card back face down; modus stays as it is.
    void verlassen() override;

private:
    void karteClick(int n);
    void anzeigen();

    Memospiel m_spiel;
};
