// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "core/bildschirm.h"
#include "exercises/zeit.h"

#include <array>
#include <functional>
#include <string>

class HScrollBar;
class Label;
class QPushButton;

// Where a control sits, in twips.
struct Platz {
    int left;
    int top;
    int width;
    int height;
};

// What the three time arithmetic screens have in common: "Abbruch", "Eingabe", an
// hour and a minute slider that write the entry, and the entry's reset before a task.
class Zeitrechenfenster : public Bildschirm {
    Q_OBJECT
public:
    // The client width in twips, the same on all three.
    static constexpr int clientBreite = 6510;

    QPushButton *Befehl1;            // "Abbruch"
    QPushButton *Befehl2;            // "Eingabe"
    QPushButton *Befehl3 = nullptr;  // first kind or level: "Bruchteile", "leicht"
    QPushButton *Befehl4 = nullptr;  // second: "Std + Min", "mittel"
    QPushButton *Befehl5 = nullptr;  // third: "Ergänzen", "schwer"
    HScrollBar *HBildlauf1;          // hours, 0-23
    HScrollBar *HBildlauf2;          // minutes, 0-59

protected:
    struct Layout {
        Platz abbruch;
        Platz eingabe;
        Platz stunden;
        Platz minuten;
    };
    Zeitrechenfenster(Kontext k, const std::string &caption, int clientHeight, const Layout &layout);

    // The column of kind or level buttons at `left`, 9.75 pt bold: Befehl3 to Befehl5 for
    // the three values of `Art` in their order, captioned by `name`; a click hands its value
    // to `gewaehlt`.
    template<typename Art>
    void auswahlAnlegen(int left, const char *(*name)(Art), std::function<void(Art)> gewaehlt)
    {
        knoepfeAnlegen(left, {name(Art{0}), name(Art{1}), name(Art{2})},
                       [gewaehlt](int i) { gewaehlt(static_cast<Art>(i)); });
    }
    // The instruction: dark blue, 9.75 pt bold, centred, word-wrapped.
    Label *hinweisAnlegen(const std::string &text, int left, int top, int width, int height,
                          const char *name);

    // A new task of the current kind or level, entry back to 0 first.
    virtual void aufgabe() = 0;
    // The answer the entry zahlstd:zahlmin is judged against; by default aufgstd:aufgmin.
    virtual Zeit erwartet() const;
    // Show a slider's value in the entry fields.
    virtual void stundeZeigen(int wert) = 0;
    virtual void minuteZeigen(int wert) = 0;
    // What the fields show after the reset; by default the sliders' values, 0.
    virtual void eingabefelderLeeren();

    // After a kind or level button: its code in modus for the other parts, the caption, and
    // a task.
    void modusWaehlen(int modus, const std::string &caption);

    // A task's time where the judgement and the other parts read it, e.g. aufgstd:aufgmin.
    static void ablegen(Zeit zeit, int &stunden, int &minuten);

    // Both sliders and the entry to 0; the fields show "0" afterwards, whatever the
    // sliders' change notifications wrote meanwhile.
    void eingabeZuruecksetzen();

private:
    void knoepfeAnlegen(int left, const std::array<const char *, 3> &texte,
                        std::function<void(int)> gewaehlt);
    void Befehl2_Click();
};
