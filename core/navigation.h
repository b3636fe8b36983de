#pragma once

class QWidget;

// What a screen needs from the main window: where to open, and the way back.
class Navigation {
public:
    virtual ~Navigation() = default;
    // The main window, hidden or not; screens open at its frame's top-left corner.
    virtual QWidget &hauptfenster() = 0;
    // Hide `screen` and show the main window again (whose activation redraws its clock).
    virtual void zurueckZumHauptfenster(QWidget &screen) = 0;
};
