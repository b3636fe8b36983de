// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/program_window.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

// Finds a dialog's parent: the active window wins even when it is a dialog itself, so a message
// box can belong to that dialog.
QWidget *visibleProgramWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !qobject_cast<QDialog *>(w))
            return w;
    }
    return nullptr;
}
