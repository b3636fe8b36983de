// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/light_look.h"

#include <QApplication>
#include <QStyle>

namespace {
const QString fusion = QStringLiteral("Fusion");

bool isFusion(const QStyle *style)
{
    return style && style->name().compare(fusion, Qt::CaseInsensitive) == 0;
}

// Qt's own light Fusion colours, written out: Qt derives the style's standard palette from
// the desktop's scheme, and a dark GTK theme (Adwaita:dark) makes that dark too. Inactive
// windows look as active ones.
struct Role {
    QPalette::ColorRole role;
    QRgb active;
    QRgb locked;
};
// One role a line.
// clang-format off
constexpr Role light[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};
// clang-format on
}  // namespace

QPalette lightPalette()
{
    // Every role set: a later change of the desktop's scheme then leaves the whole
    // palette as it is.
    QPalette p;
    for (const Role &r : light) {
        const QColor active = QColor::fromRgba(r.active);
        p.setColor(QPalette::Active, r.role, active);
        p.setColor(QPalette::Inactive, r.role, active);
        p.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.locked));
    }
    return p;
}

void applyLightLook()
{
    // A desktop style may draw with colours of its own scheme beside the palette.
    if (!isFusion(QApplication::style()))
        QApplication::setStyle(fusion);
    QApplication::setPalette(lightPalette());
}
