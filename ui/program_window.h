// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

class QWidget;

// The window a dialog of the program belongs to: the active one, or else the first one
// shown that is no dialog itself; none before any is shown.
QWidget *visibleProgramWindow();
