// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/fonts.h"

#include "ui/units.h"

#include <QApplication>
#include <QFontInfo>

#include <algorithm>
#include <cmath>

namespace {
// Both layout fonts are built here from a family and a size in points, then pass through
// atLayoutScale, which the application font takes too.
QFont font(const QString &family, double points, bool bold)
{
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return atLayoutScale(f);
}
}  // namespace

QFont msSansSerif(double points, bool bold)
{
    return font(QStringLiteral("MS Sans Serif"), points, bold);
}

QFont arial(double points, bool bold)
{
    return font(QStringLiteral("Arial"), points, bold);
}

QFont atLayoutScale(QFont f)
{
    if (layoutScale() == 1)
        return f;
    const int pixels = QFontInfo(f).pixelSize();
    // At scale 0.75, 15 pixels give 11.25, so 11. The 1e-9 keeps a product a hair under a whole
    // number from losing a pixel.
    f.setPixelSize(std::max(1, static_cast<int>(std::floor(pixels * layoutScale() + 1e-9))));
    return f;
}

void applicationFontToLayoutScale()
{
    if (layoutScale() != 1)
        QApplication::setFont(atLayoutScale(QApplication::font()));
}
