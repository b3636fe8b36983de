// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/window_system.h"

#include <memory>

// The X server's own record of the program's windows, through the connection of Qt's X11
// platform; nothing where the program does not run on X11 or was built without libxcb.
std::unique_ptr<WindowSystem> x11WindowSystem();

// The X server's window system installed for the program's windows while this lives.
class X11WindowSystemInstalled {
public:
    X11WindowSystemInstalled()
        : m_system(x11WindowSystem())
    {
        setWindowSystem(m_system.get());
    }
    ~X11WindowSystemInstalled() { setWindowSystem(nullptr); }
    X11WindowSystemInstalled(const X11WindowSystemInstalled &) = delete;
    X11WindowSystemInstalled &operator=(const X11WindowSystemInstalled &) = delete;

private:
    std::unique_ptr<WindowSystem> m_system;
};
