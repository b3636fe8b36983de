// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

// From the first call on, a window of the program that another X client destroys
// (XDestroyWindow) is taken as closed: a message box or dialog as by its cancel, a
// ScreenWindow as it decides (ScreenWindow::destroyedWhileShown); the next show of the
// same widget gets a new native window. Qt itself goes on drawing into the window it
// had; its complaints about that window are dropped. Idempotent; nothing off X11.
void watchForDestroyedWindows();
