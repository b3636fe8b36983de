// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/light_look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace {
const QString fusion = QStringLiteral("Fusion");

bool isFusion(const QStyle *style)
{
    return style && style->name().compare(fusion, Qt::CaseInsensitive) == 0;
}
}  // namespace

QPalette lightPalette()
{
    QPalette p;
    if (isFusion(QApplication::style())) {
        p = QApplication::style()->standardPalette();
    } else {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(fusion));
        p = style->standardPalette();
    }
    // Every colour set, links too: a later change of the desktop's scheme then leaves
    // the whole palette as it is.
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            if (r != QPalette::NoRole)
                p.setBrush(QPalette::ColorGroup(g), QPalette::ColorRole(r),
                           p.brush(QPalette::ColorGroup(g), QPalette::ColorRole(r)));
    return p;
}

void applyLightLook()
{
    // A desktop style may draw with colours of its own scheme beside the palette.
    if (!isFusion(QApplication::style()))
        QApplication::setStyle(fusion);
    QApplication::setPalette(lightPalette());
}
