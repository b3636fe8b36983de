// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/ziehweg.h"

#include <cmath>
#include <numbers>

namespace {
// Closer to the centre than the hub, a place gives no direction a child could mean.
constexpr double nabenreichweite = 30;

struct Polar {
    double abstand;  // from the centre, twips
    double winkel;   // degrees 0-360, as the hands count: 0 straight down, counter-clockwise
};

Polar polar(const Uhrgeometrie &g, Ort p)
{
    const double dx = p.x - g.cx;
    const double dy = p.y - g.cy;
    double w = std::atan2(dx, dy) * 180 / std::numbers::pi;
    if (w < 0)
        w += 360;
    return {std::hypot(dx, dy), w};
}

// How far `p` lies from the line of a hand at `winkel`, `laenge` long from the centre.
double abstandZumZeiger(Polar p, int winkel, double laenge)
{
    const double d = (p.winkel - winkel) * std::numbers::pi / 180;
    const double entlang = p.abstand * std::cos(d);
    const double quer = p.abstand * std::abs(std::sin(d));
    if (entlang < 0)
        return p.abstand;
    if (entlang > laenge)
        return std::hypot(entlang - laenge, quer);
    return quer;
}

int rest(int zahl, int teiler)
{
    return ((zahl % teiler) + teiler) % teiler;
}
}  // namespace

Griff griff(const Uhrgeometrie &g, Zeigerstand z, Ort p, double reichweite)
{
    if (g.minzeiger <= 0)
        return Griff::keiner;
    const Polar q = polar(g, p);
    const double minute = abstandZumZeiger(q, minutenwinkel(z.minute), g.minzeiger);
    const double stunde = abstandZumZeiger(q, stundenwinkel(z.stunde, z.minute), g.stdzeiger);
    if (stunde <= reichweite && stunde <= minute)
        return Griff::stunde;
    if (minute <= reichweite)
        return Griff::minute;
    return Griff::keiner;
}

std::optional<int> minuteBei(const Uhrgeometrie &g, Ort p)
{
    const Polar q = polar(g, p);
    if (q.abstand < nabenreichweite)
        return std::nullopt;
    return rest(static_cast<int>(std::lround(q.winkel / minutenwinkel(1))), 60);
}

std::optional<int> stundeBei(const Uhrgeometrie &g, int minute, Ort p)
{
    const Polar q = polar(g, p);
    if (q.abstand < nabenreichweite)
        return std::nullopt;
    // stundenwinkel(s, minute) = 30 s + stundenwinkel(0, minute).
    const double s = (q.winkel - stundenwinkel(0, minute)) / 30;
    return rest(static_cast<int>(std::lround(s)), 12);
}

Ziehweg ziehweg(const Uhrgeometrie &g, Zeigerstand z, Griff griff, Ort p)
{
    if (griff == Griff::minute) {
        if (const std::optional<int> ziel = minuteBei(g, p))
            return kuerzererWeg(rest(z.minute, 60), *ziel, 60, Zeigerschritt::MinutePlus,
                                Zeigerschritt::MinuteMinus);
    } else if (griff == Griff::stunde) {
        if (const std::optional<int> ziel = stundeBei(g, rest(z.minute, 60), p))
            return kuerzererWeg(rest(z.stunde, 12), *ziel, 12, Zeigerschritt::StundePlus,
                                Zeigerschritt::StundeMinus);
    }
    return {};
}
