// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "app/zoomgrenze.h"

#include "app/form1.h"
#include "app/kommandozeile.h"
#include "exercises/form3.h"
#include "exercises/form4.h"
#include "exercises/form5.h"
#include "exercises/form6.h"
#include "exercises/form8.h"
#include "memory/memo.h"
#include "worksheets/form7.h"

#include <algorithm>
#include <cmath>

namespace {

// Device pixels, rounded up, of `twips` at `zoom` on a desktop of `desktopfaktor`, made as
// the start makes them: from 1 up Qt scales the layout's whole pixels; below 1 the program
// lays out smaller itself at the desktop's scale.
int geraetepixel(int twips, double zoom, double desktopfaktor)
{
    const double logisch = zoom >= 1 ? twips / 15 * zoom : std::lround(twips / 15.0 * zoom);
    // Qt rounds to the nearest device pixel; a hair of floating point must not add one.
    return static_cast<int>(std::ceil(logisch * desktopfaktor - 1e-6));
}

bool passt(QSize bereich, double desktopfaktor, const QMargins &rahmen, const std::vector<QSize> &bildschirme,
           double zoom)
{
    return std::all_of(bildschirme.begin(), bildschirme.end(), [&](QSize b) {
        return geraetepixel(b.width(), zoom, desktopfaktor) + rahmen.left() + rahmen.right()
                <= bereich.width()
            && geraetepixel(b.height(), zoom, desktopfaktor) + rahmen.top() + rahmen.bottom()
                   <= bereich.height();
    });
}

}  // namespace

std::vector<QSize> bildschirmgroessen()
{
    return {
        {Form1::clientBreite, Form1::clientHoehe}, {Form3::clientBreite, Form3::clientHoehe},
        {Form4::clientBreite, Form4::clientHoehe}, {Form5::clientBreite, Form5::clientHoehe},
        {Form6::clientBreite, Form6::clientHoehe}, {Form7::clientBreite, Form7::clientHoehe},
        {Form8::clientBreite, Form8::clientHoehe}, {memo::clientBreite, memo::clientHoehe},
    };
}

QMargins ersatzrahmen(double desktopfaktor)
{
    const int halb = static_cast<int>(std::ceil(20 * desktopfaktor));
    return {halb, halb, halb, halb};
}

double groessterPassenderZoom(QSize bereich, double desktopfaktor, const QMargins &rahmen,
                              const std::vector<QSize> &bildschirme)
{
    // Whole hundredths: a factor a teacher can read and type again.
    const int hoechstens = static_cast<int>(std::lround(groessterZoom * 100));
    const int mindestens = static_cast<int>(std::lround(kleinsterZoom * 100));
    for (int hundertstel = hoechstens; hundertstel > mindestens; --hundertstel)
        if (passt(bereich, desktopfaktor, rahmen, bildschirme, hundertstel / 100.0))
            return hundertstel / 100.0;
    return kleinsterZoom;
}

Zoomwahl zoomWaehlen(const Aufruf &aufruf, double passend)
{
    if (aufruf.zoomMax)
        return {std::min(passend, groessterZoom), {}};
    if (aufruf.zoom <= passend || gleicherZoom(aufruf.zoom, passend))
        return {aufruf.zoom, {}};
    return {passend, QStringLiteral("uhr: --zoom %1 passt nicht auf diesen Bildschirm; die Uhr nimmt %2.")
                         .arg(aufruf.zoomText, zoomtext(passend))};
}

QString zoomtext(double zoom)
{
    QString text = QString::number(zoom, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}
