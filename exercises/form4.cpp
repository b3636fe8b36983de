#include "exercises/form4.h"

#include "core/navigation.h"

Form4::Form4(Kontext k)
    : ScreenWindow("Zeitgrößen", 6510, 3405, 0xFFFFC0)
    , m_k(k)
{
}

void Form4::vomHauptfenster()
{
    show();
}

void Form4::activated()
{
    move(m_k.navigation.hauptfenster().pos());
}

void Form4::closeRequested()
{
    m_k.navigation.zurueckZumHauptfenster(*this);
}
