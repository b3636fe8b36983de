// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QMargins>
#include <QSize>

#include <optional>

// The screen a program is about to start on, as the desktop has it before the program's
// application exists: Qt takes a scale factor only when the application is created.
struct StartScreen {
    // The available area, in device pixels.
    QSize availableArea;
    // Device pixels to the logical pixel, as the desktop already scales.
    double devicePixelRatio = 1;
    // The frame the window manager announces for a window framed as the program's are, in
    // device pixels; none where it announces none.
    std::optional<QMargins> frame;
};

// Opens the display for a moment through an application of its own, made from a copy of
// `argc` and `argv` (so Qt's own options count, and stay for the program's application).
// Nothing where Qt finds no screen. A display that cannot be opened ends the program as Qt
// ends it, through the message handler.
std::optional<StartScreen> measureStartScreen(int argc, char **argv);
