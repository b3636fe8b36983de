#include "worksheets/form7.h"

#include "core/navigation.h"

Form7::Form7(Kontext k)
    : ScreenWindow("Arbeitsblatt", 6510, 7725, 0xFFFFC0)
    , m_k(k)
{
}

void Form7::vomHauptfenster()
{
    show();
}

void Form7::activated()
{
    move(m_k.navigation.hauptfenster().pos());
}

void Form7::closeRequested()
{
    m_k.navigation.zurueckZumHauptfenster(*this);
}
