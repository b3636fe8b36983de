// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <array>
#include <string>

struct Modul1;
class RandomSource;

// The memory game of 24 hour cards without any window: the deal, the click on a
// card and what every card looks like. Two cards are a pair when their hours
// differ by 12 (3 Uhr and 15 Uhr). The hours lie in zahl(1) ... zahl(24).
class Memospiel {
public:
    static constexpr int karten = 24;

    enum class Ansicht { Verdeckt, Aufgedeckt, Entfernt };

    Memospiel(Modul1 &m, RandomSource &zufall);

    // Deal a new game: zahl(1..24) a random order of 0..23, every card in play.
    void memomischen();

    // Click on card n (1..24). True when this click found the last pair.
    bool klick(int n);

    // Leave the game: every card face down and visible again, none open.
    void memoende();

    Ansicht ansicht(int n) const;
    // Empty when face down; CR, the hour, CR, "Uhr" when face up or removed.
    std::string text(int n) const;

    // "1" card still in play, "0" its pair has been found; character n - 1 for card n.
    const std::string &imSpiel() const { return m_imSpiel; }
    // The open cards (0 = none) and the card clicked last.
    int erstes() const { return m_erstes; }
    int zweites() const { return m_zweites; }
    int zuletzt() const { return m_zuletzt; }

private:
    bool feldaufdecken();
    void felderzudecken();
    void paarentfernen();
    bool gueltig(int n) const { return n >= 1 && n <= karten; }

    Modul1 &m_m;
    RandomSource &m_zufall;
    std::string m_imSpiel = std::string(karten, '1');
    int m_erstes = 0;
    int m_zweites = 0;
    int m_zuletzt = 0;
    // What the card shows: its hour (face up, also while removed) and whether it is on the board.
    std::array<bool, karten + 1> m_offen{};
    std::array<bool, karten + 1> m_sichtbar{};
};

// The face-up text of a card: CR, the hour, CR, "Uhr".
std::string kartentext(int stunde);
