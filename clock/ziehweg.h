// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "clock/uhr.h"
#include "clock/zeigerschritt.h"

#include <optional>

// A hand dragged with the mouse, a finger or a pen, as values: which hand a press takes
// hold of, which minute or hour a place on the face means, and the steps of the "plus"
// and "minus" buttons that bring the held hand there.

// A place on the face, in twips from the top-left of the inner area, as the clock draws.
struct Ort {
    double x;
    double y;
};

// The hand a press has taken hold of.
enum class Griff { keiner, minute, stunde };

// The hand whose drawn line, from the centre to its tip, passes within `reichweite`
// (twips) of `p`: the nearer where both do, the hour hand where both are as near, as it
// lies on top. None before the first face.
Griff griff(const Uhrgeometrie &g, Zeigerstand z, Ort p, double reichweite);

// The internal minute 0-59 whose minute hand points nearest to `p`; none on the hub,
// where a place gives no direction.
std::optional<int> minuteBei(const Uhrgeometrie &g, Ort p);
// The stunde 0-11 whose hour hand, with `minute`, points nearest to `p`; none on the hub.
std::optional<int> stundeBei(const Uhrgeometrie &g, int minute, Ort p);

// So many clicks of one button.
struct Ziehweg {
    Zeigerschritt schritt = Zeigerschritt::MinutePlus;
    int anzahl = 0;
    bool operator==(const Ziehweg &) const = default;
};

// The clicks that turn a hand from `von` to `nach` of `teile` positions (60 minutes, 12
// hours) the shorter way round; half a turn goes forward. Internal values run opposite
// to the shown time: forward is "plus", which lowers them.
constexpr Ziehweg kuerzererWeg(int von, int nach, int teile, Zeigerschritt plus, Zeigerschritt minus)
{
    const int vorwaerts = (((von - nach) % teile) + teile) % teile;
    if (vorwaerts == 0)
        return {plus, 0};
    if (2 * vorwaerts <= teile)
        return {plus, vorwaerts};
    return {minus, teile - vorwaerts};
}

static_assert(kuerzererWeg(30, 29, 60, Zeigerschritt::MinutePlus, Zeigerschritt::MinuteMinus)
              == Ziehweg{Zeigerschritt::MinutePlus, 1});
static_assert(kuerzererWeg(0, 59, 60, Zeigerschritt::MinutePlus, Zeigerschritt::MinuteMinus)
              == Ziehweg{Zeigerschritt::MinutePlus, 1});
static_assert(kuerzererWeg(59, 0, 60, Zeigerschritt::MinutePlus, Zeigerschritt::MinuteMinus)
              == Ziehweg{Zeigerschritt::MinuteMinus, 1});
static_assert(kuerzererWeg(0, 30, 60, Zeigerschritt::MinutePlus, Zeigerschritt::MinuteMinus)
              == Ziehweg{Zeigerschritt::MinutePlus, 30});
static_assert(kuerzererWeg(2, 8, 12, Zeigerschritt::StundePlus, Zeigerschritt::StundeMinus)
              == Ziehweg{Zeigerschritt::StundePlus, 6});

// The clicks that bring the held hand to `p`; none off the hand, on the hub or where it
// already points. The minutes stay when the hour hand is dragged.
Ziehweg ziehweg(const Uhrgeometrie &g, Zeigerstand z, Griff griff, Ort p);

// Where the hands stand after the clicks of `w`, one by one as the buttons make them.
constexpr Zeigerstand gegangen(Zeigerstand z, Ziehweg w)
{
    for (int i = 0; i < w.anzahl; ++i)
        z = zeigerschritt(z, w.schritt);
    return z;
}

// Past half past the hour with its carry, as three clicks on "plus" make it.
static_assert(gegangen({11, 1}, {Zeigerschritt::MinutePlus, 3}) == Zeigerstand{10, 58});
static_assert(gegangen({7, 15}, {Zeigerschritt::StundePlus, 2}) == Zeigerstand{5, 15});
