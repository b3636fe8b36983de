#include "exercises/form8.h"

#include "core/navigation.h"

Form8::Form8(Kontext k)
    : ScreenWindow("Uhr stellen", 6510, 8295, 0xFFFFC0)
    , m_k(k)
{
}

void Form8::vomHauptfenster()
{
    show();
}

void Form8::activated()
{
    move(m_k.navigation.hauptfenster().pos());
}

void Form8::closeRequested()
{
    m_k.navigation.zurueckZumHauptfenster(*this);
}
