#pragma once

#include "core/kontext.h"
#include "ui/screen_window.h"

// "Memospiel": the memory game of hour cards.
class memo : public ScreenWindow {
    Q_OBJECT
public:
    explicit memo(Kontext k);

    // What the main window's menu button does after hiding everything.
    void vomHauptfenster();

protected:
    void activated() override;
    void closeRequested() override;

private:
    Kontext m_k;
};
