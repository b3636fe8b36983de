// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QIcon>

// The id under which the desktop entry, the metainfo and the icon are installed.
inline constexpr char programId[] = "org.example.uhr";

// The program's own icon, drawn from its vector picture at any size.
QIcon programIcon();

// The desktop links the windows to the installed desktop entry; before the first window.
void useDesktopEntry();

// Every window of the program, message boxes included, shows the icon; the desktop
// links the windows to the installed desktop entry.
void useProgramIcon();
