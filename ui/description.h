// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <string>

class QWidget;

// What a picture says of itself: its tooltip and its accessible description, so that a
// screen reader says it too. `text` is UTF-8. Set only where it differs from what the
// widget has: each change reaches the screen reader, and the hands are read twice a step.
// A tooltip of the widget open under the mouse shows the new text at once.
void setDescription(QWidget &widget, const std::string &text);
