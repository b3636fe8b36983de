// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "platform/x11_destroyed_windows.h"
#include "platform/x11_window_system.h"

#include <memory>

// The program's windows on the X server while this lives: placed to the device pixel, and
// a window that another X client destroys taken as closed. Nothing off X11.
class X11Integration {
public:
    X11Integration()
        : m_system(x11WindowSystem())
    {
        setWindowSystem(m_system.get());
        watchForDestroyedWindows();
    }
    ~X11Integration() { setWindowSystem(nullptr); }
    X11Integration(const X11Integration &) = delete;
    X11Integration &operator=(const X11Integration &) = delete;

private:
    std::unique_ptr<WindowSystem> m_system;
};
