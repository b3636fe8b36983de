// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/description.h"

#include "ui/text.h"

#include <QCursor>
#include <QToolTip>
#include <QWidget>

void setDescription(QWidget &widget, const std::string &text)
{
    const QString fresh = fromUtf8(text);
    const QString old = widget.toolTip();
    if (old != fresh) {
        widget.setToolTip(fresh);
        // A tooltip on the screen keeps the text it opened with; the child hovering over
        // the running clock reads the time it shows now.
        if (QToolTip::isVisible() && QToolTip::text() == old && widget.underMouse())
            QToolTip::showText(QCursor::pos(), fresh, &widget);
    }
    if (widget.accessibleDescription() != fresh)
        widget.setAccessibleDescription(fresh);
}
