// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "core/navigation.h"

#include <QWidget>

// Stands in for the main window in tests of a single screen.
class FakeNavigation : public Navigation {
public:
    QWidget &hauptfenster() override { return main; }
    void zurueckZumHauptfenster(QWidget &screen) override
    {
        screen.hide();
        main.show();
        ++returns;
    }

    QWidget main;
    int returns = 0;
};
