// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/beschreibung.h"

#include "ui/text.h"

#include <QWidget>

// Gives a widget one text as both tooltip and accessible description, calling each setter only
// where the stored value differs.
void beschreibungSetzen(QWidget &widget, const std::string &text)
{
    const QString neu = fromUtf8(text);
    if (widget.toolTip() != neu)
        widget.setToolTip(neu);
    if (widget.accessibleDescription() != neu)
        widget.setAccessibleDescription(neu);
}
