// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/window_system.h"

namespace {
WindowSystem *installed = nullptr;
}  // namespace

WindowSystem *windowSystem()
{
    return installed;
}

void setWindowSystem(WindowSystem *system)
{
    installed = system;
}
