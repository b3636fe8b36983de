// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/fonts.h"

namespace {
QFont font(const QString &family, double points, bool bold)
{
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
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
