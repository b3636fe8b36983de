// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QScrollBar>

// A horizontal scroll bar from 0 to `maximum`, one step per arrow or track click.
// valueChanged is the change notification (also for values set by the program, never
// for the value it already has); sliderMoved comes for every step of a thumb drag.
class HScrollBar : public QScrollBar {
    Q_OBJECT
public:
    // Position and size in twips; `name` the object name.
    HScrollBar(QWidget *parent, int maximum, int left, int top, int width, int height,
               const char *name = nullptr);

protected:
    // The right arrow key counts up, the left one down. Qt's scroll bars turn the arrow
    // keys round along with the mouse wheel; the wheel is left as it is.
    void keyPressEvent(QKeyEvent *event) override;
};
