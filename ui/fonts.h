// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QFont>

// "MS Sans Serif" falls back to the desktop's sans font; Arial to Liberation Sans.
QFont msSansSerif(double points, bool bold = true);
QFont arial(double points, bool bold = false);
