#pragma once

#include "core/kontext.h"
#include "ui/screen_window.h"

// "Arbeitsblatt": worksheets on the screen and on paper.
class Form7 : public ScreenWindow {
    Q_OBJECT
public:
    explicit Form7(Kontext k);

    // What the main window's menu button does after hiding everything.
    void vomHauptfenster();

protected:
    void activated() override;
    void closeRequested() override;

private:
    Kontext m_k;
};
