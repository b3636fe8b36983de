#pragma once

#include "core/kontext.h"
#include "ui/screen_window.h"

// "Zeitgrößen": fractions of an hour, minutes as hours and minutes, time to midnight.
class Form4 : public ScreenWindow {
    Q_OBJECT
public:
    explicit Form4(Kontext k);

    // What the main window's menu button does after hiding everything.
    void vomHauptfenster();

protected:
    void activated() override;
    void closeRequested() override;

private:
    Kontext m_k;
};
