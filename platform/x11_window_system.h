// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/window_system.h"

#include <QMargins>

#include <memory>
#include <optional>

class QWindow;

// The X server's own record of the program's windows, through the connection of Qt's X11
// platform; nothing where the program does not run on X11 or was built without libxcb.
std::unique_ptr<WindowSystem> x11WindowSystem();

// The frame the window manager announces for `window`, created and not shown, in device
// pixels; nothing off X11, without libxcb, or where no window manager answers.
std::optional<QMargins> x11AnnouncedFrame(QWindow &window);
