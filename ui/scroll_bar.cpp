// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/scroll_bar.h"

#include "ui/units.h"

#include <QKeyEvent>

HScrollBar::HScrollBar(QWidget *parent, int maximum, int left, int top, int width, int height,
                       const char *name)
    : QScrollBar(Qt::Horizontal, parent)
{
    if (name)
        setObjectName(QLatin1String(name));
    setGeometry(twipRect(left, top, width, height));
    setRange(0, maximum);
    setSingleStep(1);
    setPageStep(1);
    // Qt's own menu here would be English.
    setContextMenuPolicy(Qt::NoContextMenu);
    // Reached with Tab and moved with the arrow keys; a mouse click leaves the focus
    // where it was.
    setFocusPolicy(Qt::TabFocus);
}

void HScrollBar::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Right) {
            triggerAction(SliderSingleStepAdd);
            return;
        }
        if (event->key() == Qt::Key_Left) {
            triggerAction(SliderSingleStepSub);
            return;
        }
    }
    QScrollBar::keyPressEvent(event);
}
