// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/window_system.h"

#include <memory>

// The X server's own record of the program's windows, through the connection of Qt's X11
// platform; nothing where the program does not run on X11 or was built without libxcb.
std::unique_ptr<WindowSystem> x11WindowSystem();
