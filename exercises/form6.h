#pragma once

#include "core/kontext.h"
#include "ui/screen_window.h"

// "Zeitspannen": the span between two times.
class Form6 : public ScreenWindow {
    Q_OBJECT
public:
    explicit Form6(Kontext k);

    // What the main window's menu button does after hiding everything.
    void vomHauptfenster();

protected:
    void activated() override;
    void closeRequested() override;

private:
    Kontext m_k;
};
