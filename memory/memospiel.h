// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <array>
#include <string>

class RandomSource;

// The memory game of 24 hour cards without any window: the click on a card and what
// every card looks like. Two cards are a pair when their hours differ by 12 (3 Uhr and
// 15 Uhr).
class Memospiel {
public:
    static constexpr int karten = 24;
    // The hour under card n in slot n; slot 0 is unused, as in Modul1::zahl.
    using Stunden = std::array<int, karten + 1>;

    enum class Ansicht { Verdeckt, Aufgedeckt, Entfernt };

    Memospiel();

    // The dealt hours go under the cards and every card is in play again.
    void austeilen(const Stunden &stunden);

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

    Stunden m_stunden{};
    std::string m_imSpiel = std::string(karten, '1');
    int m_erstes = 0;
    int m_zweites = 0;
    int m_zuletzt = 0;
    // What the card shows: its hour (face up, also while removed) and whether it is on the board.
    std::array<bool, karten + 1> m_offen{};
    std::array<bool, karten + 1> m_sichtbar{};
};

// A new deal: the hours 0..23 in a random order under cards 1..24.
Memospiel::Stunden memomischen(RandomSource &zufall);

// The face-up text of a card: CR, the hour, CR, "Uhr".
std::string kartentext(int stunde);
