// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <optional>

class QScreen;
class QWidget;

// What the windowing system tells and does in device pixels, beyond Qt's logical ones. On
// X11 windows stand on device pixels, of which logical coordinates at a fractional scale
// name only some. The program installs the system's at start; without one, windows are
// placed in logical pixels.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Where the client area of `window` stands on the screen; nothing before it exists there.
    virtual std::optional<QPoint> clientPlace(const QWidget &window) = 0;
    // The frame the window manager has put around the shown `window`.
    virtual std::optional<QMargins> frame(const QWidget &window) = 0;
    // The available area of `screen`.
    virtual QRect availableArea(const QScreen &screen) = 0;
    // Moves the client area of `window` to `place`.
    virtual void moveClient(QWidget &window, QPoint place) = 0;
    // Asks the window manager for the frame it will put around `window`, not yet shown,
    // where one runs that answers such a question.
    virtual void askForFrame(QWidget &window) = 0;
    // Its answer for `window` (asked now where it was not), waited for a moment.
    virtual std::optional<QMargins> announcedFrame(QWidget &window) = 0;
    // Maps `window` again where the window manager has withdrawn it although the program
    // shows it (Qt learns of that only as an unmap), for the window manager to take it anew.
    virtual void mapAgainIfWithdrawn(QWidget &window) = 0;
};

// The windowing system the program's windows are placed through; none before one is set.
WindowSystem *windowSystem();
void setWindowSystem(WindowSystem *system);
