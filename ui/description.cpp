// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/description.h"

#include "ui/text.h"

#include <QCursor>
#include <QToolTip>
#include <QWidget>

void setDescription(QWidget &widget, const std::string &text)
{
    const QString neu = fromUtf8(text);
    const QString alt = widget.toolTip();
    if (alt != neu) {
        widget.setToolTip(neu);
        // A tooltip on the screen keeps the text it opened with; the child hovering over
        // the running clock reads the time it shows now.
        if (QToolTip::isVisible() && QToolTip::text() == alt && widget.underMouse())
            QToolTip::showText(QCursor::pos(), neu, &widget);
    }
    if (widget.accessibleDescription() != neu)
        widget.setAccessibleDescription(neu);
}
