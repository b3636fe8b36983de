#pragma once

#include "core/kontext.h"
#include "ui/screen_window.h"

// "Uhr ablesen": read a random clock.
class Form3 : public ScreenWindow {
    Q_OBJECT
public:
    explicit Form3(Kontext k);

    // What the main window's menu button does after hiding everything.
    void vomHauptfenster();

protected:
    void activated() override;
    void closeRequested() override;

private:
    Kontext m_k;
};
